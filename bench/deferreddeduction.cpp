// The till's deduction at the end of the day on the large company: a day of
// 500 deferred receipts of 10 lines over 1 000 articles, added up per
// article, each article's net quantity taken off its lot and its lines
// priced, the receipts marked; beside the raw SQLite statements doing the
// same on a second such day of another year, which they leave waiting.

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

void DeductDeferredReceipts(benchmark::State &state)
{
    const bench::Size size { int(state.range(0)) };
    bench::BenchCompany files(size);
    db::Database db(files.path());
    bench::Raw raw(files.path());
    lotsOfTheDay(db, programYear);
    lotsOfTheDay(db, rawYear);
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
                raw.run(QStringLiteral("UPDATE STAVKE_RACUNA SET NABAVNA_CIJENA = 2, NABAVNA_VRIJEDNOST = 2 * KOLICINA, "
                                       "\"RUC_%\" = 50, RUC_IZNOS = VRIJEDNOST_ - 2 * KOLICINA WHERE SKLADISTE = 1 "
                                       "AND GODINA = ? AND TIP_STAVKE = 'ART' AND SIFRA = ? AND EXISTS (SELECT 1 FROM "
                                       "RACUNI R WHERE R.SKLADISTE = STAVKE_RACUNA.SKLADISTE AND R.IRA = STAVKE_RACUNA.IRA "
                                       "AND R.GODINA = STAVKE_RACUNA.GODINA AND R.\"BROJ RACUNA\" = "
                                       "STAVKE_RACUNA.BROJ_RACUNA AND R.NAKNADNO_SKIDANJE <> 0)"),
                    { godina, code });
            }
            // The raw day stays waiting, so that every round finds it.
            raw.run(QStringLiteral("UPDATE RACUNI SET SKIDA = -1 WHERE SKLADISTE = 1 AND GODINA = ? "
                                   "AND NAKNADNO_SKIDANJE <> 0"),
                { godina });
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace

BENCHMARK(DeductDeferredReceipts)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
