// Posting a write-off of 1 000 lines on the large company: the trade-book
// row, the header, each line tested against its lot and taken off it, the
// lines moved into the posted ones with their tax group and deleted from
// the window's; beside the raw SQLite statements doing the same, each round
// on lines entered outside its time as the program's are.

#include "company.h"
#include "measure.h"

#include "db/database.h"
#include "db/transaction.h"
#include "stock/stocktaking/lotremovals.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

constexpr int lines = 1000;
// The two sides enter their lines in the same table, and these codes keep them apart: each posting
// moves and deletes only the lines under its own code.
constexpr int programCode = 901;
constexpr int rawCode = 902;

// Together with warehouse 1 and year 2026, which the statements here fix, this pair picks out the
// lot in NABAVE.
struct Lot
{
    int brojPrimke;
    int artikal;
};

// The lots of the company's first notes, consecutive articles, given goods
// enough for every round.
QList<Lot> lotsOfTheWriteOff(db::Database &db)
{
    QList<Lot> lots;
    // Integer division puts 100 articles on each note: i = 0 gives note 1, article 1; i = 99 note
    // 1, article 100; i = 100 note 2, article 101; i = 999 note 10, article 1000.
    for (int i = 0; i < lines; ++i)
        lots << Lot { 1 + i / 100, 1 + i };
    // The bound is 1000 / 100 = 10, the last note used above. A line takes one unit, so the lots
    // do not run out over the rounds.
    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 1000000000, KOLICINA_PRIVREMENO = 1000000000 "
                           "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE <= ?"),
        { lines / 100 });
    return lots;
}

// Enters one unit from every lot under the given code, as the window would before posting. Posting
// uses these lines up, so both sides call this again in each round.
void enterLines(db::Database &db, const QList<Lot> &lots, int multiuser, int broj)
{
    // One transaction for all the lines spares a commit for each. It must be committed before the
    // raw side posts, because that side reads the lines through another connection.
    db::Transaction transaction(db);
    for (const Lot &l : lots)
        stock::UpisiStavkuOtpisa(db, stock::rashod(), { 1, 2026, broj, multiuser }, l.artikal, l.brojPrimke, 1);
    transaction.commit();
}

void PostWriteOff(benchmark::State &state)
{
    const bench::Size size = bench::sizeOf(state, 1);
    bench::BenchCompany files(size);
    db::Database db(files.path());
    bench::Raw raw(files.path());
    const QList<Lot> lots = lotsOfTheWriteOff(db);

    // The two counters start far apart, so the write-offs of the two sides do not meet under one
    // number in the same warehouse and year.
    int broj = 1;
    int rawBroj = 1000000;
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            // The lines are entered under the number that the posting then uses; broj moves on
            // only in the call below, so it must not be raised any earlier.
            untimed([&] { enterLines(db, lots, programCode, broj); });
            // The caller owns the transaction around the posting, and its commit is part of the
            // measured time, as COMMIT is on the raw side.
            db::Transaction transaction(db);
            stock::KnjiziOtpis(db, stock::rashod(),
                { { 1, 2026, broj++, programCode }, QDate(2026, 3, 10), QStringLiteral("Lom"), 0, false });
            transaction.commit();
        },
        [&](bench::Untimed &untimed) {
            // The number 0 is enough here: the raw statements find the lines by code alone and
            // give them their real number when they are moved.
            untimed([&] { enterLines(db, lots, rawCode, 0); });
            const QString number = QString::number(rawBroj++);
            // Taking the write lock before the trade book is read keeps another writer from using
            // the same next RBR.
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(QStringLiteral("SELECT SUM(VRIJEDNOST) FROM STAVKE_RASHODA_PRIVREMENO WHERE Multiuser_sifra = ?"),
                { QString::number(rawCode) });
            raw.run(QStringLiteral("SELECT RBR, STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 "
                                   "AND GODINA = 2026 ORDER BY RBR DESC LIMIT 1"));
            // MAX without GROUP BY returns one row even for an empty book, so a row is written in
            // any case: COALESCE turns the NULL into 0 and RBR becomes 1, while a last RBR of 7
            // gives 8.
            raw.run(
                QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                               "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, STANJE_ROBE) "
                               "SELECT 1, 2026, COALESCE(MAX(RBR), 0) + 1, 'RASHOD', ?, '2026-03-10', 'RASHOD', -1, 0, "
                               "0 FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND GODINA = 2026"),
                { number });
            raw.run(QStringLiteral("INSERT INTO RASHODI (SKLADISTE, GODINA, BROJ_RASHODA, DATUM, OPIS, RBR_TK) "
                                   "VALUES (1, 2026, ?, '2026-03-10', 'Lom', 1)"),
                { number });
            // Two statements a line, 2000 in all. The 1 taken off is the quantity enterLines
            // entered.
            for (const Lot &l : lots) {
                // Note first, then article: the order of the question marks in both statements
                // below.
                const QStringList key { QString::number(l.brojPrimke), QString::number(l.artikal) };
                raw.run(QStringLiteral("SELECT KOLICINA, \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = 1 "
                                       "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    key);
                raw.run(
                    QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA - 1 WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    key);
            }
            raw.run(QStringLiteral("INSERT INTO STAVKE_RASHODA (SKLADISTE, GODINA, BROJ_RASHODA, SIFRA_ARTIKLA, "
                                   "BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST) "
                                   "SELECT SKLADISTE, GODINA, ?, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
                                   "NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST FROM STAVKE_RASHODA_PRIVREMENO "
                                   "WHERE Multiuser_sifra = ?"),
                { number, QString::number(rawCode) });
            // Has to follow the move, since the posted lines exist under this number only from
            // then on.
            raw.run(QStringLiteral("UPDATE STAVKE_RASHODA SET GRUPA_POREZA = 'PDV', \"POREZ_%\" = 25 "
                                   "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_RASHODA = ?"),
                { number });
            // Without this the next round would find the old lines under the same code and move
            // 2000 instead of 1000.
            raw.run(QStringLiteral("DELETE FROM STAVKE_RASHODA_PRIVREMENO WHERE Multiuser_sifra = ?"),
                { QString::number(rawCode) });
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace

// Both runs use 100000 articles and differ only in the year argument, which sizeOf is pointed to
// by index 1.
BENCHMARK(PostWriteOff)->ArgNames({ "articles", "year" })->Args({ 100000, 0 })->Args({ 100000, 1 })->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
