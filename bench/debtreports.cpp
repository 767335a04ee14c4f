// The customers' debt reports of "Dugovi" over the full year's 100 000
// invoices and their 30 000 collections: every debtor marked as the menu
// item marks them, printed from its menu row into a new preview to its
// first paint, beside the raw statement reading the same unpaid invoices
// with their totals and collections in the report's order.

#include "firstpaint.h"
#include "fullyear.h"
#include "openedcompany.h"

#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/limits/reportpickers.h"
#include "reports/limits/reportpicks.h"
#include "state/programfolder.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace debtreports {
namespace {

// The unpaid invoices with their totals and collections: the invoices
// joined to their lines and grouped by their key, then each joined to its
// collections' grouped sum and its customer; `where` narrows the invoices.
QString unpaidInvoices(const QString &where)
{
    return QStringLiteral(
        "SELECT P.NAZIV, I.BROJ, I.DATUM, I.DOSPIJECE, I.UKUPNO, COALESCE(N.NAPLACENO, 0),"
        " I.UKUPNO - COALESCE(N.NAPLACENO, 0)"
        " FROM (SELECT R.SKLADISTE, R.IRA, R.GODINA, R.\"BROJ RACUNA\" AS BROJ, R.DATUM,"
        " R.\"DOSPIJECE RACUNA\" AS DOSPIJECE, R.\"SIFRA PARTNERA\" AS PARTNER, SUM(L.UKUPNO_) AS UKUPNO"
        " FROM RACUNI R JOIN STAVKE_RACUNA L ON L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA"
        " AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R.\"BROJ RACUNA\""
        " WHERE R.STORNO = 0%1"
        " GROUP BY R.SKLADISTE, R.IRA, R.GODINA, R.\"BROJ RACUNA\", R.DATUM, R.\"DOSPIJECE RACUNA\","
        " R.\"SIFRA PARTNERA\") I"
        " LEFT JOIN (SELECT \"Skladište\", IRA, Godina, \"Broj računa\", SUM(Iznos) AS NAPLACENO FROM NAPLATA"
        " GROUP BY \"Skladište\", IRA, Godina, \"Broj računa\") N ON N.\"Skladište\" = I.SKLADISTE"
        " AND N.IRA = I.IRA AND N.Godina = I.GODINA AND N.\"Broj računa\" = I.BROJ"
        " JOIN PARTNERI P ON P.SIFRA = I.PARTNER"
        " WHERE ROUND(CAST(I.UKUPNO - COALESCE(N.NAPLACENO, 0) AS NUMERIC), 2) > 0"
        " ORDER BY P.NAZIV, I.DATUM, I.BROJ")
        .arg(where);
}

// The menu item's row over every debtor (and the year as its period, when
// it asks one) to its preview's first paint.
void printDebts(benchmark::State &state, const char *item, const QString &dateColumn)
{
    bench::OpenedCompany opened(state, 2);
    setProgramFolder(QStringLiteral(VELTO_PROGRAM_DIR));
    bench::logOnToMainWarehouse(opened.path, bench::FullYear::year);
    const reports::CatalogueRow &row = *reports::menuReport(QLatin1String(item));
    reports::LimitValues limits;
    reports::Izbor every;
    every.svi = true;
    limits.oznake = { { reports::Oznake::IzabraniPartneri, reports::izborDuznika(every) } };
    const QDate od(bench::FullYear::year, 1, 1);
    const QDate doDana(bench::FullYear::year, 12, 31);
    if (!dateColumn.isEmpty())
        limits.setPeriod({ od.toString(u"d.M.yyyy"), doDana.toString(u"d.M.yyyy"), od, doDana });
    const QString godina = QString::number(bench::FullYear::year);
    const QString where = dateColumn.isEmpty()
        ? QString()
        : QStringLiteral(" AND R.%1 >= ? AND R.%1 <= ?").arg(dateColumn);
    const QStringList values = dateColumn.isEmpty()
        ? QStringList()
        : QStringList { godina + QStringLiteral("-01-01"), godina + QStringLiteral("-12-31") };
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            bench::openToFirstPaint(state, untimed, QStringLiteral("Form33"), [&] {
                if (!reports::runOverLimits(row, nullptr, limits))
                    state.SkipWithError("the report failed");
            });
        },
        [&] { opened.raw.run(unpaidInvoices(where), values); });
}

void AllDebts(benchmark::State &state)
{
    printDebts(state, "Dugovi_svi", {});
}

void DebtsByDueDate(benchmark::State &state)
{
    printDebts(state, "Dugovi_dospijece", QStringLiteral("\"DOSPIJECE RACUNA\""));
}

void DebtsByInvoiceDate(benchmark::State &state)
{
    printDebts(state, "Dugovi_datum", QStringLiteral("DATUM"));
}

void DebtsBySalesCondition(benchmark::State &state)
{
    printDebts(state, "Dugovi_uvjet_prodaje", QStringLiteral("DATUM"));
}

} // namespace
} // namespace debtreports

BENCHMARK(debtreports::AllDebts)->Apply(bench::fullYearOnFileAndServer)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(debtreports::DebtsByDueDate)->Apply(bench::fullYearOnFileAndServer)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(debtreports::DebtsByInvoiceDate)->Apply(bench::fullYearOnFileAndServer)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(debtreports::DebtsBySalesCondition)->Apply(bench::fullYearOnFileAndServer)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
