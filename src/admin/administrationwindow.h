#pragma once

#include "db/progress.h"

#include <QDialog>

#include <functional>
#include <memory>

class QPlainTextEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundGrid;
}

namespace velto::admin {

// The user who alone may run statements typed by hand.
inline const QString administratorName = QStringLiteral("admin");

// Runs a statement typed by hand on the company database, in a
// transaction of its own: committed when it succeeds, rolled back when the
// engine refuses it. Only the administrator may; anyone else is refused
// with "Slobodni SQL smije izvršavati samo korisnik admin." and nothing runs.
void IzvrsiSlobodniSql(db::Database &db, const QString &korisnik, const QString &sql);

// What "Administracija" starts on the stock and the sales above it, given
// by the program that opens it.
struct AdministrationActions
{
    // "Provjera": the purchase-value check, modal over the window.
    std::function<void(QWidget *parent)> provjeraNabavnihVrijednosti;
    // "Naknadne izmjene cijena": the later levelling of the warehouse's
    // posted invoices of the year, for a user with the right to post
    // invoices; an invoice whose partner is gone is told to `bezPartnera`,
    // how far it has come to `napredak`. Errors leave as velto::Error.
    std::function<void(db::Database &db, int skladiste, int godina,
        const std::function<void(int ira, int brojRacuna)> &bezPartnera, db::Progress &napredak)>
        naknadneIzmjeneCijena;
};

// "Administracija": statements and queries typed by hand (the
// administrator's alone), the purchase-value check and the later levelling
// of the posted invoices of the year being posted. Reached by a
// double-click on the toolbar's logo while a company is open.
class AdministrationWindow : public QDialog
{
    Q_OBJECT
public:
    explicit AdministrationWindow(AdministrationActions actions, QWidget *parent = nullptr);
    ~AdministrationWindow() override;

    // The logo's double-click: the window, modal.
    static void showAdministration(const AdministrationActions &actions);

    QPlainTextEdit *const statementEdit; // Text1
    QPushButton *const executeButton; // Command1 "Execute SQL"
    QPlainTextEdit *const queryEdit; // Text2
    QPushButton *const queryButton; // Command3 "Execute Query"
    kit::BoundGrid *const grid; // DBGrid1
    QPushButton *const checkButton; // Command2 "Provjera"
    QPushButton *const levellingButton; // Command4 "Naknadne izmjene cijena"

private:
    void executeStatement();
    void executeQuery();
    void levelInvoices();

    AdministrationActions m_actions;
    std::unique_ptr<db::Database> m_queryDb; // holds the rows the grid shows
    QSqlQueryModel *const m_rows;
};

} // namespace velto::admin
