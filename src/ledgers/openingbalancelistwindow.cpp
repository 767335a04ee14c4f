/*
 * Shows the opening balances of customers or suppliers as a partner ledger list and prints them as
 * a report. The base class drives the list, while the overrides here answer it by passing the
 * partner kind on to free functions. Both the list and the report take the posting year from the
 * program state at the moment they read.
 */
#include "ledgers/openingbalancelistwindow.h"

#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "ledgers/partnerreport.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QPushButton>
#include <QSqlRecord>

namespace velto::ledgers {

namespace {

QString whoseBalances(Partneri partneri)
{
    return partneri == Partneri::Kupci ? QStringLiteral("Početna stanja kupaca")
                                       : QStringLiteral("Početna stanja dobavljača");
}

} // namespace

OpeningBalanceListWindow::OpeningBalanceListWindow(Partneri partneri, QWidget *parent)
    : PartnerLedgerListWindow(partneri, "Command2", parent)
    , printButton(kit::button(this, "Command1", "Izvještaj", "Kliknite ovdje za prikaz izvještaja"))
{
    setObjectName(QStringLiteral("Form110"));
    setWindowTitle(whoseBalances(partneri));
    (new kit::Proportions(this))
        ->place(grid, 0, 0, 1, 0.9)
        .place(deleteButton, 0.7, 0.94, 0.1)
        .place(printButton, 0.85, 0.94, 0.1);
    QList<kit::GridColumn> columns { kit::nameColumn("Partner", "Partner"), kit::dateColumn("Datum", "Datum"),
        kit::textColumn("Opis", "Opis"), kit::amountColumn("Duguje", "Duguje:"),
        kit::amountColumn("Potrazuje", "Potražuje:") };
    // The customers' list has six columns, Skladiste at 0 and Partner at 1, where the suppliers'
    // has five with Partner at 0. A column's position therefore has a meaning only together with
    // the partner kind.
    if (partneri == Partneri::Kupci)
        columns.prepend(kit::textColumn("Skladiste", "Skladište"));
    grid->setColumns(columns);
    connect(printButton, &QPushButton::clicked, this, &OpeningBalanceListWindow::print);
    // The base constructor has finished by now, so virtual calls made during the sort reach the
    // overrides of this class.
    sortBy(pocetniStupacPocetnihStanja(partneri));
}

int OpeningBalanceListWindow::sortableColumns() const
{
    return stupciPocetnihStanja(partneri);
}

QSqlQuery OpeningBalanceListWindow::rows(db::Database &db, int column)
{
    return pocetnaStanja(db, partneri, state().GodinaKnjizenja, column);
}

void OpeningBalanceListWindow::deleteRow(db::Database &db, const QSqlRecord &row)
{
    ObrisiPocetnoStanje(db, partneri, row);
}

void OpeningBalanceListWindow::print()
{
    db::Database *db = database();
    if (!db)
        return;
    const QString title = whoseBalances(partneri);
    kit::setStatusText(QStringLiteral(" ") + title);
    const QString file = partneri == Partneri::Kupci ? QStringLiteral("poc_stanja.rpt") : QStringLiteral("poc_stanja_ura.rpt");
    // The lambda borrows the local pointer db, so it must not be kept beyond this call.
    prikaziIzvjestajPartnera(file, title, title, [&] { return pocetnaStanjaZaIspis(*db, partneri, state().GodinaKnjizenja); });
}

void otvoriPocetnaStanjaPartnera(Partneri partneri)
{
    // Lasts until the function returns, so it covers the constructor and its first sort.
    kit::BusyCursor busy;
    kit::setStatusText(QStringLiteral(" ") + whoseBalances(partneri));
    showChildWindow(new OpeningBalanceListWindow(partneri));
}

} // namespace velto::ledgers
