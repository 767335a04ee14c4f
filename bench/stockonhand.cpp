// The stock on hand of the warehouse ("Stanje na skladištu → abecedno")
// over the large company's million lots: summed per article by the report
// engine, laid out on pages with the tax by rate, beside the raw statements
// reading the same sums in the same order.

#include "stockreport.h"

#include "db/croatian.h"
#include "reports/catalogue/reportcatalogue.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

// Prints the stock report through the report engine and, as the other side of the comparison, runs
// two raw statements for the same warehouse and year. One StockReport lives through the whole run:
// its constructor names the company in the program state before the catalogue and the selection
// are used, and its printer callback fills the page count read below.
void StockOnHand(benchmark::State &state)
{
    bench::StockReport report(state);
    reports::LimitValues limits;
    // These two limits must stay equal to the values bound to the raw statements, or the two sides
    // sum different lots.
    limits.setNumber(QStringLiteral("skladiste"), 1);
    limits.setNumber(QStringLiteral("godina"), 2026);
    const reports::CatalogueRow &row = *reports::menuReport(QStringLiteral("Stanje1"), 1);
    const QString selection = reports::prepareRun(row, limits).selection;
    const QString from = QStringLiteral(" FROM NABAVE INNER JOIN ARTIKLI ON ARTIKLI.SIFRA = NABAVE.SIFRA_ARTIKLA");
    const QString where = QStringLiteral(" WHERE NABAVE.SKLADISTE = ? AND NABAVE.GODINA = ?");
    // Bound in the order of the two marks in the WHERE clause. Both raw statements contain that
    // clause once, so one list serves both.
    const QStringList values{QStringLiteral("1"), QStringLiteral("2026")};
    bench::compare(
        state,
        [&](bench::Untimed &) {
            report.print(QStringLiteral("NASLOV= ''"), selection, row.layout, row.subreport);
            if (report.pages == 0)
                state.SkipWithError("the stock on hand has no pages");
        },
        [&] {
            // Rounding drops articles whose lots cancel out: 0.1 + 0.2 - 0.3 leaves about
            // 0.00000000000000006 in binary, which is 0 at ten places. The article code in the
            // ORDER BY settles the order of equal names.
            report.raw.run(QStringLiteral("SELECT ARTIKLI.OPIS, ARTIKLI.NAZIV, ARTIKLI.JED_M, SUM(NABAVE.KOLICINA),"
                                   " SUM(NABAVE.KOLICINA * NABAVE.\"NABAVNA CIJENA\"),"
                                   " SUM(NABAVE.KOLICINA * NABAVE.\"VELEPRODAJNA CIJENA\")")
                        + from + where
                        + QStringLiteral(" GROUP BY ARTIKLI.SIFRA, ARTIKLI.OPIS, ARTIKLI.NAZIV, ARTIKLI.JED_M"
                                         " HAVING ROUND(CAST(SUM(NABAVE.KOLICINA) AS NUMERIC), 10) <> 0"
                                         " ORDER BY %1, ARTIKLI.SIFRA")
                              .arg(db::croatianKey(QStringLiteral("ARTIKLI.NAZIV"))),
                    values);
            // The left join keeps lots whose article has no tax group; their rate reads as 0
            // instead of NULL.
            report.raw.run(QStringLiteral("SELECT COALESCE(GRUPE_POREZA.STOPA, 0),"
                                   " SUM(NABAVE.KOLICINA * NABAVE.\"VELEPRODAJNA CIJENA\")")
                        + from + QStringLiteral(" LEFT JOIN GRUPE_POREZA ON GRUPE_POREZA.SIFRA = ARTIKLI.GRUPA_P")
                        + where
                        + QStringLiteral(" GROUP BY GRUPE_POREZA.STOPA ORDER BY COALESCE(GRUPE_POREZA.STOPA, 0)"),
                    values);
        });
    state.counters["pages"] = double(report.pages);
    report.firstPage.state(state, "first_page");
}

} // namespace

// The arguments set by Apply are what StockReport reads as range(0), the articles, and range(1),
// the engine.
BENCHMARK(StockOnHand)->Apply(bench::sizesAndEngines)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
