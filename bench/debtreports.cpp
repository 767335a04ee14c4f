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

// The unpaid invoices with their totals and collections, each invoice's
// lines and collections summed, then grouped once by the invoice's key and
// joined to the invoices, the customer named; `where` narrows the invoices.
QString unpaidInvoices(const QString &where)
{
    return QStringLiteral(
        "SELECT P.NAZIV, R.\"BROJ RACUNA\", R.DATUM, R.\"DOSPIJECE RACUNA\", S.UKUPNO, S.NAPLACENO,"
        " S.UKUPNO - S.NAPLACENO FROM RACUNI R"
        " JOIN (SELECT SKLADISTE, IRA, GODINA, BROJ, SUM(UKUPNO) AS UKUPNO, COALESCE(SUM(NAPLACENO), 0) AS NAPLACENO"
        " FROM (SELECT SKLADISTE, IRA, GODINA, BROJ_RACUNA AS BROJ, SUM(UKUPNO_) AS UKUPNO,"
        " CAST(NULL AS REAL) AS NAPLACENO, 1 AS STAVAKA FROM STAVKE_RACUNA GROUP BY SKLADISTE, IRA, GODINA, BROJ_RACUNA"
        " UNION ALL SELECT \"Skladište\", IRA, Godina, \"Broj računa\", NULL, SUM(Iznos), 0 FROM NAPLATA"
        " GROUP BY \"Skladište\", IRA, Godina, \"Broj računa\") X"
        " GROUP BY SKLADISTE, IRA, GODINA, BROJ HAVING SUM(STAVAKA) > 0) S ON S.SKLADISTE = R.SKLADISTE"
        " AND S.IRA = R.IRA AND S.GODINA = R.GODINA AND S.BROJ = R.\"BROJ RACUNA\""
        " JOIN PARTNERI P ON P.SIFRA = R.\"SIFRA PARTNERA\""
        " WHERE R.STORNO = 0%1 AND ROUND(CAST(S.UKUPNO - S.NAPLACENO AS NUMERIC), 2) > 0"
        " ORDER BY P.NAZIV, R.DATUM, R.\"BROJ RACUNA\"")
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
    const kit::PagedList debtors = reports::popisDuznika();
    reports::Izbor every;
    every.svi = true;
    every.sviSql = QStringLiteral("SELECT SIFRA FROM %1 WHERE %2").arg(debtors.table, debtors.condition);
    every.sviValues = debtors.values;
    limits.oznake = { { reports::Oznake::IzabraniPartneri, every } };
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
