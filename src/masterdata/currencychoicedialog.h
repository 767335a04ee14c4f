#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

#include <memory>

class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundList;
}

namespace velto::masterdata {

// What a window that prints a document in a foreign currency keeps for
// the currency choice: the chosen currency's name and its rate. A window
// takes it as a base (or a member) and hands itself to CurrencyChoiceDialog.
struct ValutaITecaj
{
    QString Valuta;
    double Tecaj = 0.0;
};

// "Izbor valute": the currencies that have a rate on the document's day;
// "Prihvati" (or a double-click) writes the chosen name and rate into the
// calling window, "Odustani" writes nothing.
class CurrencyChoiceDialog : public QDialog
{
    Q_OBJECT
public:
    CurrencyChoiceDialog(const QDate &datum, ValutaITecaj &prozor, QWidget *parent = nullptr);
    ~CurrencyChoiceDialog() override;

    // As the openers ask: the window's Valuta emptied, the dialog shown
    // modal. Valuta is still empty afterwards when the user cancelled.
    static void choose(const QDate &datum, ValutaITecaj &prozor, QWidget *parent = nullptr);

    kit::BoundList *const currencyList;
    QPushButton *const acceptButton; // "Prihvati"
    QPushButton *const cancelButton; // "Odustani"
    QSqlQueryModel *const currencies;

private:
    void acceptChoice();

    ValutaITecaj &Prozor;
    std::unique_ptr<db::Database> m_db;
};

} // namespace velto::masterdata
