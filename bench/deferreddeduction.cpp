// The till's deduction at the end of the day on the large company: a day of
// 500 deferred receipts of 10 lines over 1 000 articles, added up per
// article, each article's net quantity taken off its lot, the day's lines
// priced, the receipts marked; beside the raw SQLite statements doing the
// same on a second such day of another year, which they leave waiting.
// The second case has the year's earlier receipts behind the day, already
// deducted, 200 000 lines with one article on each receipt: the day's
// run must not grow with them.

#include "company.h"
#include "measure.h"

#include "db/database.h"
#include "pos/deferreddeduction.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

constexpr int receipts = 500;
constexpr int linesPerReceipt = 10;
constexpr int soldArticles = 1000;
constexpr int programYear = 2026;
constexpr int rawYear = 2025;

// Each article of the day gets its one lot of the average price method.
void lotsOfTheDay(db::Database &db, int godina)
{
    for (int sifra = 1; sifra <= soldArticles; ++sifra)
        db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                               "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                               "VALUES (1, ?, 0, ?, 1000000000, 1000000000, 2, 3)"),
            { godina, sifra });
}

void dayOfReceipts(db::Database &db, int godina, int first)
{
    for (int r = 0; r < receipts; ++r) {
        const int broj = first + r;
        db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, NAKNADNO_SKIDANJE, "
                               "STORNO, DATUM, \"SIFRA PARTNERA\", \"UVJET PRODAJE\") "
                               "VALUES (1, 1, ?, ?, 0, -1, 0, '2026-03-10', 1, 1)"),
            { godina, broj });
        for (int l = 0; l < linesPerReceipt; ++l)
            db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                   "BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, RBR_STAVKE) "
                                   "VALUES (1, 1, ?, ?, 'ART', ?, 0, 1, 3, 3, ?)"),
                { godina, broj, 1 + (r * linesPerReceipt + l) % soldArticles, l + 1 });
    }
}

// The year's receipts before the day, deducted and numbered from a million:
// `lines` lines of 10 a receipt, the first article on each receipt and the
// others spread over the day's articles.
void earlierReceipts(db::Database &db, int godina, int lines)
{
    const int count = lines / linesPerReceipt;
    if (count == 0)
        return;
    db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, NAKNADNO_SKIDANJE, "
                           "STORNO, DATUM, \"SIFRA PARTNERA\", \"UVJET PRODAJE\") "
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "SELECT 1, 1, ?, 1000000 + i, -1, 0, 0, '2026-02-10', 1, 1 FROM n"),
        { count, godina });
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                           "BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, RBR_STAVKE, NABAVNA_CIJENA) "
                           "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "SELECT 1, 1, ?, 1000001 + i / ?, 'ART', CASE WHEN i % ? = 0 THEN 1 ELSE 2 + i % ? END, 0, 1, 3, 3, "
                           "1 + i % ?, 1.5 FROM n"),
        { count * linesPerReceipt - 1, godina, linesPerReceipt, linesPerReceipt, soldArticles - 1, linesPerReceipt });
}

void DeductDeferredReceipts(benchmark::State &state)
{
    const bench::Size size { int(state.range(0)) };
    bench::BenchCompany files(size);
    db::Database db(files.path());
    bench::Raw raw(files.path());
    lotsOfTheDay(db, programYear);
    lotsOfTheDay(db, rawYear);
    for (const int godina : { programYear, rawYear })
        earlierReceipts(db, godina, int(state.range(1)));
    dayOfReceipts(db, rawYear, 1);

    pos::DeferredDeduction run;
    run.posting.skladiste = 1;
    run.posting.godina = programYear;
    run.posting.skladisteZaliha = 1;
    run.posting.skladisnaMetoda = QStringLiteral("Prosječna cijena");
    run.domacaValuta = QStringLiteral("EUR");
    int first = 5000000;
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            untimed([&] {
                dayOfReceipts(db, programYear, first);
                first += receipts;
            });
            if (!pos::NaknadnoSkidanje(db, run).isEmpty())
                state.SkipWithError("the run found problems");
        },
        [&] {
            const QString godina = QString::number(rawYear);
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(QStringLiteral("SELECT S.SIFRA, SUM(S.KOLICINA), SUM(S.VRIJEDNOST_) FROM RACUNI R "
                                   "CROSS JOIN STAVKE_RACUNA S WHERE S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA "
                                   "AND S.GODINA = R.GODINA AND S.BROJ_RACUNA = R.\"BROJ RACUNA\" AND R.SKLADISTE = 1 "
                                   "AND R.GODINA = ? AND R.NAKNADNO_SKIDANJE <> 0 AND S.TIP_STAVKE = 'ART' "
                                   "AND R.STORNO = 0 AND S.BROJ_PRIMKE = 0 GROUP BY S.SIFRA ORDER BY S.SIFRA"),
                { godina });
            for (int sifra = 1; sifra <= soldArticles; ++sifra) {
                const QString code = QString::number(sifra);
                raw.run(QStringLiteral("SELECT KOLICINA, \"VELEPRODAJNA CIJENA\", \"NABAVNA CIJENA\" FROM NABAVE "
                                       "WHERE SKLADISTE = 1 AND GODINA = ? AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ?"),
                    { godina, code });
                raw.run(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA - 5 WHERE SKLADISTE = 1 AND GODINA = ? "
                                       "AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ?"),
                    { godina, code });
            }
            raw.run(QStringLiteral("UPDATE STAVKE_RACUNA SET NABAVNA_CIJENA = 2, NABAVNA_VRIJEDNOST = 2 * KOLICINA, "
                                   "\"RUC_%\" = 50, RUC_IZNOS = VRIJEDNOST_ - 2 * KOLICINA WHERE (SKLADISTE, IRA, "
                                   "GODINA, BROJ_RACUNA) IN (SELECT R.SKLADISTE, R.IRA, R.GODINA, R.\"BROJ RACUNA\" "
                                   "FROM RACUNI R WHERE R.SKLADISTE = 1 AND R.GODINA = ? AND R.NAKNADNO_SKIDANJE <> 0) "
                                   "AND TIP_STAVKE = 'ART' AND (TIP_STAVKE <> 'USL' OR SIFRA = 1)"),
                { godina });
            // The raw day stays waiting, so that every round finds it.
            raw.run(QStringLiteral("UPDATE RACUNI SET SKIDA = -1 WHERE SKLADISTE = 1 AND GODINA = ? "
                                   "AND NAKNADNO_SKIDANJE <> 0"),
                { godina });
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace

BENCHMARK(DeductDeferredReceipts)
    ->ArgNames({ "articles", "earlier_lines" })
    ->Args({ 100000, 0 })
    ->Args({ 100000, 200000 })
    ->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
