// The book of receipts and expenditures over a year of 20 000 entries: the
// book window opened from its menu item to its first paint, and the year
// renumbered by date, on the large company's file and on the server when
// one is named; each beside the raw statements doing the same work.

#include "firstpaint.h"
#include "openedcompany.h"

#include "books/kpibook.h"
#include "books/kpibookwindow.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace kpibook {
namespace {

constexpr int year = 2026;
constexpr int entries = 20000;

// The year's entries, their dates running against their numbers so that a
// renumbering moves every one.
bench::BenchRows yearOfEntries(db::Database &db)
{
    return { db, QStringLiteral("KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"),
        QStringLiteral("WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) "
                       "INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, \"REDNI BROJ\", "
                       "\"NADNEVAK PRIMITKA / IZDATKA\", \"BROJ TEMELJNICE\", \"OPIS ISPRAVA\", "
                       "\"PRIMICI U GOTOVINI\", \"PDV U PRIMICIMA\", \"UKUPNI PRIMICI\", TIP_UPISA) "
                       "SELECT ?, I, '2026-' || CASE WHEN 12 - I % 12 < 10 THEN '0' ELSE '' END || (12 - I % 12) "
                       "|| '-' || CASE WHEN 1 + (%1 - I) % 28 < 10 THEN '0' ELSE '' END "
                       "|| (1 + (%1 - I) % 28), 'T-' || I, 'Uplata ' || I, I % 997, "
                       "(I % 997) * 0.2, (I % 997) * 0.8, 1 FROM N")
            .arg(entries),
        { year }, QStringLiteral("DELETE FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS WHERE GODINA = ?"), { year } };
}

void OpenKpiBook(benchmark::State &state)
{
    bench::OpenedCompany opened(state);
    const bench::BenchRows written = yearOfEntries(opened.db);
    bench::logOnToMainWarehouse(opened.path, year);
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            bench::openToFirstPaint(state, untimed, QStringLiteral("Form90"), &books::KpiBookWindow::open);
        },
        [&] {
            opened.raw.run(QStringLiteral("SELECT * FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS WHERE GODINA = ? "
                                          "ORDER BY \"REDNI BROJ\""),
                { QString::number(year) });
        });
}

// Renumbering by date, against the raw statements that move every number
// past the highest and number the entries in date order.
void RenumberKpiBook(benchmark::State &state)
{
    bench::OpenedCompany opened(state);
    const bench::BenchRows written = yearOfEntries(opened.db);
    bench::compare(
        state, [&](bench::Untimed &) { books::RenumerirajKnjiguKPI(opened.db, year); },
        [&] {
            const QString y = QString::number(year);
            opened.raw.run(QStringLiteral("UPDATE KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS SET \"REDNI BROJ\" = \"REDNI BROJ\" + "
                                          "%1 WHERE GODINA = ?")
                               .arg(entries),
                { y });
            opened.raw.run(QStringLiteral("UPDATE KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS SET \"REDNI BROJ\" = n.novi FROM ("
                                          "SELECT \"REDNI BROJ\" AS stari, ROW_NUMBER() OVER (ORDER BY "
                                          "\"NADNEVAK PRIMITKA / IZDATKA\", \"REDNI BROJ\") AS novi FROM "
                                          "KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS WHERE GODINA = ?) n WHERE "
                                          "KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS.GODINA = ? AND "
                                          "KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS.\"REDNI BROJ\" = n.stari"),
                { y, y });
        });
}

void onEveryCompany(benchmark::internal::Benchmark *b)
{
    b->Apply(velto::bench::sizesAndEngines)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace
} // namespace kpibook

BENCHMARK(kpibook::OpenKpiBook)->Apply(kpibook::onEveryCompany);
BENCHMARK(kpibook::RenumberKpiBook)->Apply(kpibook::onEveryCompany);
