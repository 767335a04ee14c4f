// "Stanje na skladištu → sortirano po primkama" over the large company's
// million lots, a line per lot under its receiving note, to its first page
// as the preview shows it (the rest built as they are scrolled to), beside
// the raw statement reading the same rows in the same order; also the
// process's peak memory (run it alone: the peak is the process's).

#include "measure.h"
#include "stockreport.h"

#include "db/croatian.h"
#include "reports/catalogue/reportcatalogue.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

void StockByReceivingNotes(benchmark::State &state)
{
    bench::StockReport report(state);
    report.control->setPrinterOutput([&report](const reports::Report &made) {
        report.pages = made.pages.size();
        if (report.pages > 0)
            benchmark::DoNotOptimize(made.pages.first().lines.size());
        report.firstPage.stop();
    });
    reports::LimitValues limits;
    limits.setNumber(QStringLiteral("skladiste"), 1);
    limits.setNumber(QStringLiteral("godina"), 2026);
    const reports::CatalogueRow &row = *reports::menuReport(QStringLiteral("Stanje2"));
    const QString selection = reports::prepareRun(row, limits).selection;
    bench::compare(
        state,
        [&](bench::Untimed &) {
            report.print(QStringLiteral("NASLOV= ''"), selection, row.layout, row.subreport);
            if (report.pages == 0)
                state.SkipWithError("the stock by receiving notes has no pages");
        },
        [&] {
            report.raw.run(QStringLiteral("SELECT 'Primka ' || CAST(NABAVE.BROJ_PRIMKE AS TEXT), ARTIKLI.OPIS,"
                                          " ARTIKLI.NAZIV, ARTIKLI.JED_M, NABAVE.KOLICINA, NABAVE.\"NABAVNA CIJENA\","
                                          " NABAVE.\"VELEPRODAJNA CIJENA\", NABAVE.KOLICINA * NABAVE.\"NABAVNA CIJENA\","
                                          " NABAVE.KOLICINA * NABAVE.\"VELEPRODAJNA CIJENA\""
                                          " FROM NABAVE INNER JOIN ARTIKLI ON ARTIKLI.SIFRA = NABAVE.SIFRA_ARTIKLA"
                                          " WHERE NABAVE.SKLADISTE = ? AND NABAVE.GODINA = ?"
                                          " AND ROUND(CAST(NABAVE.KOLICINA AS NUMERIC), 10) <> 0"
                                          " ORDER BY NABAVE.BROJ_PRIMKE, %1, ARTIKLI.SIFRA")
                               .arg(db::croatianKey(QStringLiteral("ARTIKLI.NAZIV"))),
                {QStringLiteral("1"), QStringLiteral("2026")});
        });
    state.counters["pages"] = double(report.pages);
    state.counters["peak_MB"] = bench::peakMemoryMb();
    report.firstPage.state(state, "first_page");
}

} // namespace

BENCHMARK(StockByReceivingNotes)->Apply(bench::sizesAndEngines)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
