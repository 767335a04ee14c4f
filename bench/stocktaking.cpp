// The stock-taking on the large companies, beside the raw SQLite
// statements that do the same work: beginning the count of a warehouse
// (its header, the number of its lots and its totals), one barcode scan into the count (the article by its
// barcode, its lots, the lot's quantity, the row's new count) and posting
// a count of which 10 000 lots differ from the book.

#include "company.h"
#include "measure.h"

#include "db/database.h"
#include "stock/articles/articlelookups.h"
#include "stock/stocktaking/stocktaking.h"

#include <QDate>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

// All three benchmarks work under this Multiuser_sifra, the key that keeps one user's unposted
// count apart from others in the PRIVREMENO tables. The posting also uses 904, one above it, for a
// second count that must outlive the rounds.
constexpr int counter = 903;
// The count begun: its header, then its lines' number and totals read
// from the lots.
const QString beginSql = QStringLiteral("INSERT INTO INVENTURE_PRIVREMENO (Multiuser_sifra, SKLADISTE, GODINA, "
                                        "BROJ_INVENTURE) VALUES (?, 1, 2026, 1)");
// COUNT and SUM without GROUP BY give exactly one row, even for a warehouse without lots, where
// the count is 0 and the sums are NULL.
const QString sumsSql = QStringLiteral(
    "SELECT COUNT(*), SUM(KOLICINA * \"NABAVNA CIJENA\"), SUM(KOLICINA * \"VELEPRODAJNA CIJENA\") FROM NABAVE "
    "WHERE SKLADISTE = 1 AND GODINA = 2026");
const QString clearSql = QStringLiteral("DELETE FROM STAVKE_INVENTURA_PRIVREMENO WHERE Multiuser_sifra = ?");
const QString clearHeaderSql = QStringLiteral("DELETE FROM INVENTURE_PRIVREMENO WHERE Multiuser_sifra = ?");

// Both sides begin the same count, number 1 under the same counter, again in each round. The raw
// side therefore deletes the counter's lines and header before it inserts the header, so that
// nothing of an earlier round stays beside the new one.
void PrepareStocktaking(benchmark::State &state)
{
    const int articles = int(state.range(0));
    bench::BenchCompany files(bench::Size { articles });
    db::Database db(files.path());
    bench::Raw raw(files.path());
    const QString code = QString::number(counter);
    bench::compare(
        state,
        [&](bench::Untimed &) {
            benchmark::DoNotOptimize(stock::PripremiInventuru(db, 1, 2026, 1, counter, std::nullopt));
        },
        [&] {
            // The write lock is taken here and not at the first DELETE, so the whole replacement
            // of the count runs under one lock and is committed once.
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(clearSql, { code });
            raw.run(clearHeaderSql, { code });
            raw.run(beginSql, { code });
            raw.run(sumsSql);
            // The 1 and 2 stand in the place of the totals. The sums read just before are not
            // carried over, so the statement costs a header update but leaves no meaningful
            // values.
            raw.run(QStringLiteral("UPDATE INVENTURE_PRIVREMENO SET NABAVNA_VRIJEDNOST = 1, PRODAJNA_VRIJEDNOST = 2 "
                                   "WHERE Multiuser_sifra = ?"),
                { code });
            raw.run(QStringLiteral("COMMIT"));
        });
}

// One count is begun before the timing and both sides add to it under the same counter. A round is
// one scan: the program's calls on one side, and on the other the lookups followed by a
// transaction that changes the line and the header.
void ScanIntoCount(benchmark::State &state)
{
    const int articles = int(state.range(0));
    bench::BenchCompany files(bench::Size { articles });
    db::Database db(files.path());
    bench::Raw raw(files.path());
    stock::PripremiInventuru(db, 1, 2026, 1, counter, 0.0);
    const QString code = QString::number(counter);
    int i = 0;
    // Spreads the scans over the articles and stays within 1 to articles. With 100 000 articles
    // the first calls give 1, 7920 and 15839, and the fourteenth wraps to 2948, since 13 * 7919 =
    // 102 947. 7919 shares no factor with 100 000, so no article comes twice before all have come.
    // Both sides advance the same i, and the int product holds up to i = 271 181.
    const auto next = [&] { return 1 + (i++ * 7919) % articles; };
    bench::compare(
        state,
        [&](bench::Untimed &) {
            const int artikal
                = stock::nadjiArtikal(db, stock::StupacArtikla::Barkod, bench::BenchCompany::barcode(next())).toInt();
            const QList<int> lots = stock::lotoviArtikla(db, 1, 2026, artikal, true);
            // Needs at least one lot of the article in warehouse 1 for 2026, because first() may
            // not be called on an empty list.
            const stock::CountedLot lot { lots.first(), artikal };
            benchmark::DoNotOptimize(stock::KolicinaLota(db, 1, 2026, lot));
            benchmark::DoNotOptimize(
                stock::UpisiPrebrojanuKolicinu(db, 1, 2026, 1, counter, lot, 1, stock::Brojanje::Dodaj));
        },
        [&] {
            // Called once and kept, since each call of next() moves on to another article and all
            // the statements below must speak of the same one.
            const int artikal = next();
            const QString sifra = QString::number(artikal);
            // The lot number is computed and not taken from the lot query below, whose rows are
            // not used here.
            const QString lot = QString::number(bench::BenchCompany::firstLot(artikal));
            raw.run(stock::upitArtiklaPo(stock::StupacArtikla::Barkod), { bench::BenchCompany::barcode(artikal) });
            raw.run(QStringLiteral("SELECT BROJ_PRIMKE FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND SIFRA_ARTIKLA = ? ORDER BY BROJ_PRIMKE"),
                { sifra });
            raw.run(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                { lot, sifra });
            // The old count is read inside the write transaction, so no other writer can change
            // the line between the SELECT and the UPDATE.
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(QStringLiteral("SELECT STVARNO_KOLICINA, V_CIJENA FROM STAVKE_INVENTURA_PRIVREMENO "
                                   "WHERE Multiuser_sifra = ? AND SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND BROJ_INVENTURE = 1 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                { code, lot, sifra });
            // Expressions in SET see the row as it was before the update, so the value has to add
            // the 1 again. A line of 4 pieces at 2.5 becomes 5 pieces and (4 + 1) * 2.5 = 12.5;
            // without the second + 1 the value would stay at 10.
            raw.run(QStringLiteral("UPDATE STAVKE_INVENTURA_PRIVREMENO SET STVARNO_KOLICINA = STVARNO_KOLICINA + 1, "
                                   "STVARNO_VRIJEDNOST = (STVARNO_KOLICINA + 1) * V_CIJENA WHERE Multiuser_sifra = ? "
                                   "AND SKLADISTE = 1 AND GODINA = 2026 AND BROJ_INVENTURE = 1 AND BROJ_PRIMKE = ? "
                                   "AND SIFRA_ARTIKLA = ?"),
                { code, lot, sifra });
            // The header totals move by a fixed 1 and not by the lot's prices; only the work of
            // the update is matched.
            raw.run(QStringLiteral("UPDATE INVENTURE_PRIVREMENO SET NABAVNA_VRIJEDNOST = NABAVNA_VRIJEDNOST + 1, "
                                   "PRODAJNA_VRIJEDNOST = PRODAJNA_VRIJEDNOST + 1 WHERE Multiuser_sifra = ?"),
                { code });
            raw.run(QStringLiteral("COMMIT"));
        });
}

// 10 000 lots counted one more than the book; the rest as the book.
const QString countSql = QStringLiteral(
    "INSERT INTO STAVKE_INVENTURA_PRIVREMENO (SKLADISTE, GODINA, BROJ_INVENTURE, BROJ_PRIMKE, SIFRA_ARTIKLA, "
    "N_CIJENA, V_CIJENA, KNJIZNO_KOLICINA, KNJIZNO_VRIJEDNOST, STVARNO_KOLICINA, STVARNO_VRIJEDNOST, "
    "Multiuser_sifra) SELECT SKLADISTE, GODINA, 1, BROJ_PRIMKE, SIFRA_ARTIKLA, \"NABAVNA CIJENA\", "
    "\"VELEPRODAJNA CIJENA\", KOLICINA, \"VELEPRODAJNA CIJENA\" * KOLICINA, KOLICINA + 1, "
    "\"VELEPRODAJNA CIJENA\" * (KOLICINA + 1), ? FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026 "
    "AND SIFRA_ARTIKLA <= 10000 AND BROJ_PRIMKE = (SELECT MIN(BROJ_PRIMKE) FROM NABAVE N WHERE N.SKLADISTE = 1 "
    "AND N.GODINA = 2026 AND N.SIFRA_ARTIKLA = NABAVE.SIFRA_ARTIKLA)");

// The program's side posts the count of counter, which is filled again before each round. The raw
// side posts the count of counter + 1, filled once here, and leaves its rows in place. The two
// codes keep the refilling of one from touching the other.
void PostCountedLines(benchmark::State &state)
{
    const int articles = int(state.range(0));
    bench::BenchCompany files(bench::Size { articles });
    db::Database db(files.path());
    bench::Raw raw(files.path());
    const QString code = QString::number(counter);
    // The raw posting's count, kept: it moves its rows into the posted
    // lines under a new number each time instead of deleting them.
    const QString rawCode = QString::number(counter + 1);
    stock::PripremiInventuru(db, 1, 2026, 1, counter + 1, std::nullopt);
    // The single mark in countSql is the Multiuser_sifra of the new rows. The statement takes one
    // lot for each article up to 10 000, the one with the lowest BROJ_PRIMKE.
    db.exec(countSql, { counter + 1 });
    // Quantity, note, article: the order of the marks in the raw UPDATE of NABAVE, which is why
    // the columns are taken as 2, 0, 1. The quantities are fixed here, so each raw round writes
    // the same values and nothing adds up.
    QList<QStringList> changedLots;
    QSqlQuery changed = db.select(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA_ARTIKLA, STVARNO_KOLICINA FROM "
                                                 "STAVKE_INVENTURA_PRIVREMENO WHERE Multiuser_sifra = ? "
                                                 "AND STVARNO_KOLICINA <> KNJIZNO_KOLICINA"),
        { counter + 1 });
    while (changed.next())
        changedLots << QStringList { changed.value(2).toString(), changed.value(0).toString(), changed.value(1).toString() };
    // Raised before use, so the first raw document is 900001. A new number each round keeps its
    // header and lines apart from those inserted by the rounds before.
    int rawNumber = 900000;
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            // The count has to be begun before its lines are inserted under the same counter. Both
            // steps stay outside the time, which covers the posting alone.
            untimed([&] {
                stock::PripremiInventuru(db, 1, 2026, 1, counter, std::nullopt);
                db.exec(countSql, { counter });
            });
            benchmark::DoNotOptimize(stock::ProknjiziInventuru(db, 1, 2026, counter, QDate(2026, 6, 30), false));
        },
        [&] {
            const QString broj = QString::number(++rawNumber);
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(QStringLiteral("UPDATE STAVKE_INVENTURA_PRIVREMENO SET STVARNO_VRIJEDNOST = STVARNO_KOLICINA * "
                                   "V_CIJENA WHERE Multiuser_sifra = ?"),
                { rawCode });
            raw.run(QStringLiteral("SELECT SUM(STVARNO_VRIJEDNOST - KNJIZNO_VRIJEDNOST) FROM "
                                   "STAVKE_INVENTURE_U_RADU WHERE Multiuser_sifra = ?"),
                { rawCode });
            // MAX over no rows still gives one row with NULL, so an empty book gets number 1, and
            // a book ending at 41 gets 42.
            raw.run(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                                   "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, STANJE_ROBE) "
                                   "SELECT 1, 2026, COALESCE(MAX(RBR), 0) + 1, 'INVENTURA', ?, '2026-06-30', "
                                   "'INVENTURA', 0, 0 FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 "
                                   "AND GODINA = 2026"),
                { broj });
            raw.run(QStringLiteral("INSERT INTO INVENTURE (SKLADISTE, GODINA, BROJ_INVENTURE, DATUM, RBR_TK) "
                                   "VALUES (1, 2026, ?, '2026-06-30', 0)"),
                { broj });
            // The left join keeps a counted line whose lot is no longer in NABAVE; the columns of
            // N are then NULL.
            raw.run(QStringLiteral("SELECT P.SIFRA_ARTIKLA, P.KNJIZNO_KOLICINA, P.STVARNO_KOLICINA, P.V_CIJENA, "
                                   "N.KOLICINA, N.\"VELEPRODAJNA CIJENA\", N.SIFRA_ARTIKLA, P.BROJ_PRIMKE "
                                   "FROM STAVKE_INVENTURA_PRIVREMENO P LEFT JOIN NABAVE N ON N.SKLADISTE = 1 "
                                   "AND N.GODINA = 2026 AND N.BROJ_PRIMKE = P.BROJ_PRIMKE "
                                   "AND N.SIFRA_ARTIKLA = P.SIFRA_ARTIKLA WHERE P.Multiuser_sifra = ?"),
                { rawCode });
            // One statement for each changed lot, all inside the open transaction, so thousands of
            // updates share a single commit.
            for (const QStringList &lot : changedLots)
                raw.run(QStringLiteral("UPDATE NABAVE SET KOLICINA = ? WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                       "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    lot);
            raw.run(QStringLiteral("INSERT INTO STAVKE_INVENTURA (SKLADISTE, GODINA, BROJ_INVENTURE, BROJ_PRIMKE, "
                                   "SIFRA_ARTIKLA, N_CIJENA, V_CIJENA, KNJIZNO_KOLICINA, KNJIZNO_VRIJEDNOST, "
                                   "STVARNO_KOLICINA, STVARNO_VRIJEDNOST) SELECT SKLADISTE, GODINA, ?, BROJ_PRIMKE, "
                                   "SIFRA_ARTIKLA, N_CIJENA, V_CIJENA, KNJIZNO_KOLICINA, KNJIZNO_VRIJEDNOST, "
                                   "STVARNO_KOLICINA, STVARNO_VRIJEDNOST FROM STAVKE_INVENTURE_U_RADU "
                                   "WHERE Multiuser_sifra = ?"),
                { broj, rawCode });
            // The lines inserted just above name no tax group. Lines of earlier rounds already
            // carry 'PDV' from this statement and are passed over, although the filter names no
            // document.
            raw.run(QStringLiteral("UPDATE STAVKE_INVENTURA SET GRUPA_POREZA = 'PDV', \"POREZ_%\" = 25 "
                                   "WHERE (GRUPA_POREZA IS NULL OR GRUPA_POREZA = '') AND SKLADISTE = 1"));
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace

// The one argument is the number of articles; unlike the stock report, these benchmarks take no
// argument for the engine.
BENCHMARK(PrepareStocktaking)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
// A scan touches single rows, so it gets many more rounds than the two benchmarks that work on a
// whole warehouse.
BENCHMARK(ScanIntoCount)->Arg(100000)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();
// 10 000 articles is also the limit inside countSql: a smaller company gives a shorter count, a
// larger one still no more than 10 000 lines.
BENCHMARK(PostCountedLines)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
