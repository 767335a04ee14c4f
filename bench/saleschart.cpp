// The monthly sales chart of all articles by turnover over the full year
// (100 000 invoices, 300 000 lines, 2 000 of them cancelled), drawn by
// "Prihvati" of its window; beside the raw statement that sums the same
// lines per month.

#include "fullyear.h"
#include "openedcompany.h"

#include "reports/charts/monthlychartwindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace velto;

namespace saleschart {
namespace {

using bench::FullYear;

void rawMonths(bench::Raw &raw)
{
    raw.run(QStringLiteral("SELECT SUBSTR(R.DATUM, 6, 2), SUM(S.VRIJEDNOST_) FROM RACUNI R INNER JOIN STAVKE_RACUNA S"
                           " ON S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA AND S.GODINA = R.GODINA"
                           " AND S.BROJ_RACUNA = R.\"BROJ RACUNA\" WHERE R.SKLADISTE = 1 AND R.GODINA = ?"
                           " AND R.DATUM >= ? AND R.DATUM < ? AND R.STORNO = 0 AND S.TIP_STAVKE = 'ART'"
                           " GROUP BY SUBSTR(R.DATUM, 6, 2)"),
        { QString::number(FullYear::year), QStringLiteral("%1-01-01").arg(FullYear::year),
            QStringLiteral("%1-01-01").arg(FullYear::year + 1) });
}

void MonthlySalesChart(benchmark::State &state)
{
    bench::OpenedCompany opened(state, 2);
    bench::logOnToMainWarehouse(opened.path, FullYear::year);
    reports::MonthlyChartWindow window(reports::SalesSubject::Articles);
    window.kind = QStringLiteral("GRAFIKON_MJESECI_PROMET");
    bench::compare(
        state, [&](bench::Untimed &) { window.prihvati(); }, [&] { rawMonths(opened.raw); });
}

} // namespace
} // namespace saleschart

BENCHMARK(saleschart::MonthlySalesChart)->Apply(bench::fullYearOnFileAndServer)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
