/*
 * Fills the shared ledger list with one year's payments and adds two buttons that print a period.
 * Reading and deletion pass through the base class, which calls back rows and deleteRow; these
 * take the posting year and the number format from the program state at each call. Printing goes
 * its own way: it asks for a period, remembers its text for the next time and hands a report file
 * name with a function that reads the rows.
 */
#include "ledgers/partnerpaymentlistwindow.h"

#include "core/numberformat.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "ledgers/partnerreport.h"
#include "reports/limits/reportperioddialog.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QPushButton>
#include <QSqlRecord>

namespace velto::ledgers {

namespace {

QString whosePayments(Partneri partneri)
{
    return partneri == Partneri::Kupci ? QStringLiteral("Uplate kupaca") : QStringLiteral("Uplate dobavljačima");
}

} // namespace

PartnerPaymentListWindow::PartnerPaymentListWindow(Partneri partneri, QWidget *parent)
    : PartnerLedgerListWindow(partneri, "Command3", parent)
    , totalButton(kit::button(this, "Command1", "Ukupno", "Kliknite ovdje za prikaz izvještaja"))
    , byDayButton(kit::button(this, "Command2", "Po danima", "Kliknite ovdje za prikaz izvještaja"))
{
    setObjectName(QStringLiteral("Form105"));
    setWindowTitle(whosePayments(partneri));
    (new kit::Proportions(this))
        ->place(grid, 0, 0, 1, 0.9)
        .place(deleteButton, 0.55, 0.94, 0.1)
        .place(byDayButton, 0.7, 0.94, 0.1)
        .place(totalButton, 0.85, 0.94, 0.1);
    // The order of the columns must match the orders in uplateGodine, since the number of the
    // clicked header is used as the index there. Sifra is read but not shown.
    grid->setColumns({ kit::nameColumn("Partner", "Partner"), kit::dateColumn("Datum", "Datum"),
        kit::textColumn("Opis", "Opis"), kit::amountColumn("Iznos", "Iznos:") });
    connect(totalButton, &QPushButton::clicked, this, [this] { print(false); });
    connect(byDayButton, &QPushButton::clicked, this, [this] { print(true); });
    // Column 1 is the date. The call works here because the object already has this class's
    // overrides, and it comes after setColumns so the grid knows its columns when the rows arrive.
    sortBy(1);
}

int PartnerPaymentListWindow::sortableColumns() const
{
    return stupciUplata;
}

QSqlQuery PartnerPaymentListWindow::rows(db::Database &db, int column)
{
    return uplateGodine(db, partneri, state().GodinaKnjizenja, column);
}

void PartnerPaymentListWindow::deleteRow(db::Database &db, const QSqlRecord &row)
{
    ObrisiUplatuPartnera(db, partneri, row.value(QStringLiteral("Sifra")).toLongLong(), state().FormatBrojeva);
}

void PartnerPaymentListWindow::print(bool poDanima)
{
    db::Database *db = database();
    if (!db)
        return;
    const QString perDay = poDanima ? QStringLiteral(" zbrojene po danima") : QString();
    // Builds the text anew at each call from m_od and m_do: the first call gives the period
    // printed last, the later ones the period just chosen. Before the first printing both are
    // empty.
    const auto period = [&] {
        return whosePayments(partneri) + QStringLiteral(" od ") + m_od + QStringLiteral(" do ") + m_do + perDay;
    };
    // While the period is asked the status still shows the last one.
    kit::setStatusText(QStringLiteral(" ") + period());
    const std::optional<reports::Razdoblje> razdoblje = reports::ReportPeriodDialog::ask(this);
    // A cancelled question leaves m_od and m_do as they were, so they keep the last period that
    // was accepted.
    if (!razdoblje)
        return;
    m_od = razdoblje->odTekst;
    m_do = razdoblje->doTekst;
    const QDate od = razdoblje->od;
    const QDate doDana = razdoblje->doDana;
    const bool kupci = partneri == Partneri::Kupci;
    // The four names are uplate.rpt and uplate_dan.rpt for customers, uplate_ura.rpt and
    // uplate_ura_dan.rpt for suppliers.
    const QString file = QStringLiteral("uplate%1%2.rpt")
                             .arg(kupci ? QString() : QStringLiteral("_ura"), poDanima ? QStringLiteral("_dan") : QString());
    // The function captures db, od and doDana by reference, so it has to be run before print
    // returns.
    prikaziIzvjestajPartnera(file, period(), period(), [&] {
        return poDanima ? uplateRazdobljaPoDanima(*db, partneri, od, doDana) : uplateRazdoblja(*db, partneri, od, doDana);
    });
}

void otvoriUplatePartnera(Partneri partneri)
{
    // The constructor already reads the list, so the busy cursor is set before the window is made.
    kit::BusyCursor busy;
    kit::setStatusText(QStringLiteral(" ") + whosePayments(partneri));
    showChildWindow(new PartnerPaymentListWindow(partneri));
}

} // namespace velto::ledgers
