// The report engine's own work on a long list, without its reading: the
// rows of the wholesale trade book and of the stock lot by lot over the
// full year, read once into memory, then laid out into their pages as a
// print lays them out (each row's cells made, measured and kept, the
// pages fixed), by the wall clock and the thread's processor time
// (`layout_ms`, `layout_cpu_ms`, and the least processor time of the
// runs, `layout_least_cpu_ms`), beside the rows' count.

#include "fullyear.h"
#include "openedcompany.h"

#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/engine/layoutfolder.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/reportpages.h"
#include "reports/engine/selection.h"
#include "reports/catalogue/limitvalues.h"
#include "state/programfolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace velto;

namespace {

void LayOutList(benchmark::State &state, const char *item)
{
    bench::OpenedCompany opened(state, 2);
    setProgramFolder(QStringLiteral(VELTO_PROGRAM_DIR));
    bench::logOnToMainWarehouse(opened.path, bench::FullYear::year);
    const reports::CatalogueRow &row = *reports::menuReport(QString::fromLatin1(item));
    const reports::ReportLayout layout = reports::readLayout(reports::layoutFileIn(reports::layoutFolder(), row.layout));
    reports::LimitValues limits;
    const QDate od(bench::FullYear::year, 1, 1);
    const QDate doDana(bench::FullYear::year, 12, 31);
    limits.setPeriod({od.toString(u"d.M.yyyy"), doDana.toString(u"d.M.yyyy"), od, doDana});
    limits.setNumber(QStringLiteral("skladiste"), 1);
    limits.setNumber(QStringLiteral("godina"), bench::FullYear::year);
    const reports::SqlCondition selection = reports::parseSelection(reports::prepareRun(row, limits).selection);
    const reports::ReportData data = reports::readReportData(opened.db, layout, selection);
    qsizetype pages = 0;
    bench::PartOfTheWork layingOut;
    // The least of the runs too: a shared machine's load only adds.
    double least = 0;
    for (auto _ : state) {
        const bench::Timing run = bench::timeEach(1, [&](int) {
            layingOut.start();
            pages = reports::layOutPages(layout, QStringLiteral("Naslov"), data).size();
            layingOut.stop();
        });
        least = least == 0 ? run.cpuMs : std::min(least, run.cpuMs);
    }
    layingOut.state(state, "layout");
    state.counters["layout_least_cpu_ms"] = least;
    state.counters["rows"] = double(data.rows.size());
    state.counters["pages"] = double(pages);
}

} // namespace

BENCHMARK_CAPTURE(LayOutList, Trgovacka_knjiga, "Trgovacka_knjiga")
    ->Apply(bench::fullYearOnFileAndServer)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(LayOutList, Stanje2, "Stanje2")
    ->Apply(bench::fullYearOnFileAndServer)
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
