// The stock on hand of the warehouse ("Stanje na skladištu → abecedno")
// over the large company's million lots: summed per article by the report
// engine, laid out on pages with the tax by rate, beside the raw statements
// reading the same sums in the same order.

#include "company.h"
#include "measure.h"

#include "db/croatian.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/running/printparts.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportsteps.h"
#include "state/programfolder.h"
#include "state/programstate.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

void StockOnHand(benchmark::State &state)
{
    const bench::Size size{int(state.range(0))};
    bench::BenchCompany files(size);
    const QString company = state.range(1) ? bench::serverCompany(size) : files.path();
    bench::Raw raw(company);
    setProgramFolder(QStringLiteral(VELTO_PROGRAM_DIR));
    velto::state().PutanjaBaze = company;
    reports::ReportControl control;
    qsizetype pages = 0;
    bench::PartOfTheWork firstPage;
    // A print builds its first page, then every other.
    control.setPrinterOutput([&](const reports::Report &report) {
        pages = report.pages.size();
        if (pages == 0)
            return;
        benchmark::DoNotOptimize(report.pages.first().lines.size());
        firstPage.stop();
        for (const reports::ReportPage &page : report.pages)
            benchmark::DoNotOptimize(page.lines.size());
    });
    reports::LimitValues limits;
    limits.setNumber(QStringLiteral("skladiste"), 1);
    limits.setNumber(QStringLiteral("godina"), 2026);
    const reports::CatalogueRow &row = *reports::menuReport(QStringLiteral("Stanje1"), 1);
    const QString selection = reports::prepareRun(row, limits).selection;
    const QString from = QStringLiteral(" FROM NABAVE INNER JOIN ARTIKLI ON ARTIKLI.SIFRA = NABAVE.SIFRA_ARTIKLA");
    const QString where = QStringLiteral(" WHERE NABAVE.SKLADISTE = ? AND NABAVE.GODINA = ?");
    const QStringList values{QStringLiteral("1"), QStringLiteral("2026")};
    bench::compare(
        state,
        [&](bench::Untimed &) {
            firstPage.start();
            reports::handOverDatabase(control);
            control.setFormula(0, QStringLiteral("NASLOV= ''"));
            control.setSelectionFormula(selection);
            control.setReportFileName(reports::reportFile(row.layout));
            control.setDestination(1);
            reports::setSubreport(control, row.subreport, selection);
            control.setAction(1);
            if (pages == 0)
                state.SkipWithError("the stock on hand has no pages");
        },
        [&] {
            raw.run(QStringLiteral("SELECT ARTIKLI.OPIS, ARTIKLI.NAZIV, ARTIKLI.JED_M, SUM(NABAVE.KOLICINA),"
                                   " SUM(NABAVE.KOLICINA * NABAVE.\"NABAVNA CIJENA\"),"
                                   " SUM(NABAVE.KOLICINA * NABAVE.\"VELEPRODAJNA CIJENA\")")
                        + from + where
                        + QStringLiteral(" GROUP BY ARTIKLI.SIFRA, ARTIKLI.OPIS, ARTIKLI.NAZIV, ARTIKLI.JED_M"
                                         " HAVING ROUND(CAST(SUM(NABAVE.KOLICINA) AS NUMERIC), 10) <> 0"
                                         " ORDER BY %1, ARTIKLI.SIFRA")
                              .arg(db::croatianKey(QStringLiteral("ARTIKLI.NAZIV"))),
                    values);
            raw.run(QStringLiteral("SELECT COALESCE(GRUPE_POREZA.STOPA, 0),"
                                   " SUM(NABAVE.KOLICINA * NABAVE.\"VELEPRODAJNA CIJENA\")")
                        + from + QStringLiteral(" LEFT JOIN GRUPE_POREZA ON GRUPE_POREZA.SIFRA = ARTIKLI.GRUPA_P")
                        + where
                        + QStringLiteral(" GROUP BY GRUPE_POREZA.STOPA ORDER BY COALESCE(GRUPE_POREZA.STOPA, 0)"),
                    values);
        });
    state.counters["pages"] = double(pages);
    firstPage.state(state, "first_page");
}

} // namespace

BENCHMARK(StockOnHand)->Apply(bench::sizesAndEngines)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
