// The stock of the warehouse on a day over every movement of the large
// company's cards (a million lots received on 1 March): summed per article
// by the report engine, laid out on pages with the tax by rate, beside the
// raw statements reading the same sums in the same order.

#include "stockreport.h"

#include "db/croatian.h"
#include "reports/catalogue/reportcatalogue.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

// Prints the stock report for 31 March 2026 through the report engine and compares it with two SQL
// statements, one for the article lines and one for the tax rates. The limits are turned into a
// selection once, before the comparison, so the timed part is the printing alone. Both statements
// are put together from the same source, condition and bound values, which keeps them on the same
// movements. The page count and the first-page time are read from the report object after the
// runs.
void StockOnADay(benchmark::State &state)
{
    bench::StockReport report(state);
    const QDate dan(2026, 3, 31);
    reports::LimitValues limits;
    limits.setNumber(QStringLiteral("skladiste"), 1);
    limits.setNumber(QStringLiteral("godina"), 2026);
    // The day is given here as text and as a date, and again in the bound values and the title;
    // all must change together or the two sides sum different movements.
    limits.set(QStringLiteral("dan"), QStringLiteral("31.03.2026"), dan);
    const QString selection = reports::prepareRun(*reports::menuReport(QStringLiteral("Stanje1"), 2), limits).selection;
    const QString stock = QStringLiteral("\"Query stanje skladišta na dan 1\"");
    // Kept apart from the condition so that the tax statement can put one more join between them.
    // The left join keeps articles that have no group.
    const QString from = QStringLiteral(" FROM %1 Q INNER JOIN ARTIKLI ON ARTIKLI.SIFRA = Q.ARTIKAL"
                                        " LEFT JOIN GRUPE_A ON GRUPE_A.SIFRA = ARTIKLI.GRUPA_A")
                             .arg(stock);
    // The day itself counts. The three placeholders take the values below in this order.
    const QString where = QStringLiteral(" WHERE Q.SKLADISTE = ? AND Q.GODINA = ? AND Q.DATUM <= ?");
    const QStringList values{QStringLiteral("1"), QStringLiteral("2026"), QStringLiteral("2026-03-31")};
    bench::compare(
        state,
        [&](bench::Untimed &) {
            report.print(QStringLiteral("NASLOV= 'Stanje na skladištu na dan : 31.03.2026'"), selection,
                         QStringLiteral("stanje_s_d.rpt"), QStringLiteral("stanje_s_d_porez.rpt"));
            if (report.pages == 0)
                state.SkipWithError("the stock on a day has no pages");
        },
        [&] {
            // An article stays if either rounded sum is not zero: a quantity of 0 with a value of
            // 0.05 is listed, with 0.004 it is dropped. The cast is there because PostgreSQL
            // rounds to a number of places only on NUMERIC. The .arg() fills the last literal
            // alone, and the article number settles the order of equal names.
            report.raw.run(QStringLiteral("SELECT COALESCE(GRUPE_A.NAZIV, ''), ARTIKLI.OPIS, ARTIKLI.NAZIV, ARTIKLI.JED_M,"
                                          " S.KOLICINA, S.NABAVNA_VRIJEDNOST, S.VELEPRODAJNA_VRIJEDNOST"
                                          " FROM (SELECT Q.ARTIKAL, SUM(Q.KOLICINA) AS KOLICINA,"
                                          " SUM(Q.NABAVNA_VRIJEDNOST) AS NABAVNA_VRIJEDNOST,"
                                          " SUM(Q.VELEPRODAJNA_VRIJEDNOST) AS VELEPRODAJNA_VRIJEDNOST")
                               + from + where
                               + QStringLiteral(" GROUP BY Q.ARTIKAL) S INNER JOIN ARTIKLI ON ARTIKLI.SIFRA = S.ARTIKAL"
                                                " LEFT JOIN GRUPE_A ON GRUPE_A.SIFRA = ARTIKLI.GRUPA_A"
                                                " WHERE ROUND(CAST(S.KOLICINA AS NUMERIC), 10) <> 0"
                                                " OR ROUND(CAST(S.VELEPRODAJNA_VRIJEDNOST AS NUMERIC), 2) <> 0"
                                                " ORDER BY %1, %2, ARTIKLI.SIFRA")
                                     .arg(db::croatianKey(QStringLiteral("COALESCE(GRUPE_A.NAZIV, '')")),
                                          db::croatianKey(QStringLiteral("ARTIKLI.NAZIV"))),
                           values);
            // Articles without a tax group, or with no rate in it, are read as rate 0.
            report.raw.run(QStringLiteral("SELECT COALESCE(GRUPE_POREZA.STOPA, 0), SUM(Q.VELEPRODAJNA_VRIJEDNOST)") + from
                        + QStringLiteral(" LEFT JOIN GRUPE_POREZA ON GRUPE_POREZA.SIFRA = ARTIKLI.GRUPA_P") + where
                        + QStringLiteral(" GROUP BY GRUPE_POREZA.STOPA ORDER BY COALESCE(GRUPE_POREZA.STOPA, 0)"),
                    values);
        });
    state.counters["pages"] = double(report.pages);
    report.firstPage.state(state, "first_page");
}

} // namespace

BENCHMARK(StockOnADay)->Apply(bench::sizesAndEngines)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
