#pragma once

#include "core/receivingnotecorrection.h"

#include <QDialog>
#include <QHash>
#include <QString>

#include <memory>
#include <utility>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QStandardItemModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::purchasing {

class ReceivingNoteWindow;

// "Zbirni podaci primke": the header costs of a receiving note, opened
// modally for one receiving-note window. "Prihvati" checks that the
// currency has a rate on the rate date and that the invoice value is not
// 0, then writes the currency, the rate, the amounts with their
// percentages and the named dependent costs into that window; closing the
// dialog any other way writes nothing into it.
class HeaderCostsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HeaderCostsDialog(ReceivingNoteWindow &window, QWidget *parent = nullptr);
    ~HeaderCostsDialog() override;

    // A note being entered: the window's currency, rate and amounts.
    void fillFromWindow();
    // A posted note: the sums of its lines, the invoice part locked; its
    // currency and rate stay the note's on acceptance, and a sum left as
    // shown comes back exactly as it was.
    void fillPostedSums(const core::HeaderCosts &sums);

    kit::BoundCombo *const currencyCombo;  // DBCombo1 "Valuta :"
    QPushButton *const newCurrencyButton;  // Command2 "..."
    QLineEdit *const rateDateEdit;         // Text9 "Datum tečaja :"
    QLineEdit *const rateEdit;             // Text5 "Tečaj :"
    QLineEdit *const currencyInvoiceEdit;  // Text6 "Fakturna vrijednost (u valuti) :"
    QLineEdit *const currencyDiscountEdit; // Text4 "Rabat iznos (u valuti) :"
    QLineEdit *const invoiceEdit;          // Text1 "Fakturna vrijednost :"
    QLineEdit *const discountEdit;         // Text2 "Rabat iznos :"
    QLineEdit *const customsEdit;          // Text7 "Carina iznos :"
    QLineEdit *const forwardingEdit;       // Text8 "Špedicija iznos :"
    kit::BoundGrid *const costGrid;        // DataGrid1 "Zavisni troškovi"
    QLineEdit *const otherCostsEdit;       // Text3 "Zavisni troškovi :"
    QCheckBox *const customsFromArticlesCheck; // Check1
    QPushButton *const acceptButton;       // Command1 "Prihvati"

private:
    void layOut();
    void readCurrencies();
    void lookUpRate();
    void leaveRateDate();
    void convertCurrencyAmounts();
    void sumNamedCosts();
    void addCurrency();
    void showSum(QLineEdit *box, double sum);
    double amountIn(const QLineEdit *box, const QString &caption) const;
    void accept() override;

    ReceivingNoteWindow &m_window;
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const currencies;
    QStandardItemModel *const namedCosts;
    bool m_posted = false;
    // The posted sums behind the text each box was given.
    QHash<const QLineEdit *, std::pair<QString, double>> m_sums;
    bool m_lookingUp = false;
};

} // namespace velto::purchasing
