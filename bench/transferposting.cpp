// A transfer of 100 lines posted as "Proknjiži" posts it (the source's
// trade-book row, the header, each line off its lot, the receiving note in
// the target warehouse with its row, lines and lots), and "Uč. sklad." of a
// warehouse of 100 000 lots, each beside the raw statements that write the
// same rows: the transfer's from the same window's lines, with their
// prices and tax groups, deleting the window's lines as the posting does.

#include "company.h"
#include "measure.h"

#include "db/database.h"
#include "db/transaction.h"
#include "stock/transfers/transferlines.h"

#include <QDate>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

// Marks the window lines of the program's side; the raw side uses the next code, 906, so each side
// reads and deletes only its own lines.
constexpr int transferCode = 905;
constexpr int transferLines = 100;
// Bound by name on the program's side, but written as a literal 2 in the raw statements, which
// have to change with it.
constexpr int targetWarehouse = 2;

// A line of the transfer window, as its line dialog leaves it: a
// thousandth of the lot, at its prices.
const QString windowLineInsert = QStringLiteral(
    "INSERT INTO STAVKE_MEDUSKLADISNICA_PRIVREMENO (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, SIFRA_ARTIKLA, "
    "BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, ODREDISNA_CIJENA, "
    "ODREDISNA_VRIJEDNOST, MALOPRODAJNA_MARZA, RBR_STAVKE, Multiuser_sifra) "
    "VALUES (1, 2026, ?, ?, ?, 0.001, ?, ?, ?, ?, ?, ?, 20, ?, ?)");

// What both sides need of a lot to build a window line. The note number and the article together
// identify the lot within warehouse 1 and the year.
struct SourceLot
{
    int brojPrimke;
    int artikal;
    // The lot's purchase price.
    double nabavna;
    // The lot's wholesale price, which the lines also use as the price in the target warehouse.
    double prodajna;
};

// Lots with goods, one per article, spread over the company.
QList<SourceLot> lotsWithGoods(db::Database &db, int count)
{
    // Taking only articles divisible by 37 spreads the choice over the company. A lot has to hold
    // at least 1 because every posting takes 0.001 off it for good: a lot of exactly 1 lasts for
    // 1000 postings.
    QSqlQuery q = db.exec(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA_ARTIKLA, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\" "
                                         "FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026 AND KOLICINA >= 1 "
                                         "AND SIFRA_ARTIKLA % 37 = 0"));
    QList<SourceLot> lots;
    QList<int> articles;
    // Stops at count lots, and returns fewer when the warehouse has no more that fit.
    while (q.next() && lots.size() < count) {
        const int artikal = q.value(1).toInt();
        // A second lot of an article already taken is passed over, so every line of the transfer
        // has a different article.
        if (articles.contains(artikal))
            continue;
        articles << artikal;
        lots << SourceLot { q.value(0).toInt(), artikal, q.value(2).toDouble(), q.value(3).toDouble() };
    }
    return lots;
}

// Adds the target warehouse only if it is missing, so it can be run again on a company that
// already has it. The code is bound twice, once for the new row and once for the check.
void addTarget(db::Database &db)
{
    db.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) SELECT ?, 'Dućan' WHERE NOT EXISTS "
                           "(SELECT 1 FROM SKLADISTA WHERE SIFRA = ?)"),
        { targetWarehouse, targetWarehouse });
}

// Both sides commit here, unlike in TakeTheWholeStock, so each round needs a new transfer number
// and leaves the lots a little smaller.
void PostATransfer(benchmark::State &state)
{
    // The 2 is the place of the "year" argument among the three that tenThousandArticles gives;
    // range(1) below is "server".
    const bench::Size size = bench::sizeOf(state, 2);
    bench::BenchCompany files(size);
    const QString company = state.range(1) ? bench::serverCompany(size) : files.path();
    db::Database db(company);
    addTarget(db);
    // The lots are chosen once, before any timing, and both sides post the same ones.
    const QList<SourceLot> lots = lotsWithGoods(db, transferLines);
    bench::Raw raw(company);

    int broj = 0;
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            // A new number for each round, as the transfer of the round before stays in the
            // company under its own.
            ++broj;
            // The window's lines, as the line dialog left them.
            untimed([&] {
                // The lines are numbered from 1 in each transfer.
                int rbr = 0;
                for (const SourceLot &l : lots)
                    db.exec(windowLineInsert,
                        { broj, l.artikal, l.brojPrimke, l.nabavna, l.nabavna * 0.001, l.prodajna, l.prodajna * 0.001,
                            l.prodajna, l.prodajna * 0.001, ++rbr, transferCode });
            });
            stock::TransferPosting p;
            // Warehouse, year, code and number must match those just written into the window
            // lines, as this is how the posting is told which lines are its own.
            p.transfer = { 1, 2026, transferCode, broj };
            p.odrediste = targetWarehouse;
            p.datum = QDate(2026, 3, 10);
            p.skladisnaMetoda = QStringLiteral("FIFO");
            // The transaction is opened by the caller, and its commit is part of the measured
            // time, as the raw side's COMMIT is.
            db::Transaction transaction(db);
            benchmark::DoNotOptimize(stock::KnjiziNovuMeduskladisnicu(db, p));
            transaction.commit();
        },
        [&](bench::Untimed &untimed) {
            // Static, so the numbers go on when the benchmark function is called again; a counter
            // starting over could meet transfers already committed to the same company. The first
            // round posts transfer 1000001 with receiving note 1100001.
            static int rawBroj = 1000000;
            const QString number = QString::number(++rawBroj);
            const QString note = QString::number(rawBroj + 100000);
            const QString code = QString::number(transferCode + 1);
            // The window's lines, as the program's side has them.
            untimed([&] {
                // The same lines as on the program's side, but under the raw side's own code and
                // number.
                int rbr = 0;
                for (const SourceLot &l : lots)
                    raw.run(windowLineInsert,
                        { number, QString::number(l.artikal), QString::number(l.brojPrimke), QString::number(l.nabavna),
                            QString::number(l.nabavna * 0.001), QString::number(l.prodajna),
                            QString::number(l.prodajna * 0.001), QString::number(l.prodajna),
                            QString::number(l.prodajna * 0.001), QString::number(++rbr), code });
            });
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            // This reads the lines as a posting has to; the values written further down come from
            // the lots in memory.
            raw.run(QStringLiteral("SELECT SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, CIJENA, "
                                   "MALOPRODAJNA_MARZA, ODREDISNA_CIJENA, RBR_STAVKE FROM "
                                   "STAVKE_MEDUSKLADISNICA_PRIVREMENO WHERE Multiuser_sifra = ? ORDER BY RBR_STAVKE"),
                { code });
            raw.run(QStringLiteral("SELECT 1 FROM MEDUSKLADISNICE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND BROJ_MEDUSKLADISNICE = ?"),
                { number });
            raw.run(QStringLiteral("SELECT MAX(RBR) FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND GODINA = 2026"));
            // The transfer number serves as the book row's number as well. It only has to be free
            // in the book, and a number above a million that rises each round stays clear of the
            // rows counted from 1.
            raw.run(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                                   "BROJ_DOKUMENTA, DATUM, NABAVA_VRIJEDNOST) VALUES (1, 2026, ?, 'MEĐUSKLADIŠNICA', ?, "
                                   "'2026-03-10', -1)"),
                { number, number });
            // The header points to both other documents: the receiving note in warehouse 2 and the
            // row in the trade book, which was written under the same number.
            raw.run(QStringLiteral("INSERT INTO MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                                   "ODREDISNO_SKLADISTE, BROJ_ODREDISNE_PRIMKE, DATUM, RBR_TK) "
                                   "VALUES (1, 2026, ?, 2, ?, '2026-03-10', ?)"),
                { number, note, number });
            raw.run(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, TIP_PRIMKE) "
                                   "VALUES (2, 2026, ?, '2026-03-10', 2)"),
                { note });
            // The target's book gets the opposite sign to the source's: 1 in, where warehouse 1
            // had -1. The row number can be the same, as each warehouse has its own rows.
            raw.run(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                                   "BROJ_DOKUMENTA, DATUM, NABAVA_VRIJEDNOST) VALUES (2, 2026, ?, 'PRIMKA', ?, "
                                   "'2026-03-10', 1)"),
                { number, note });
            // Each line with its prices and its article's tax group.
            const QString group = QStringLiteral("(SELECT g.%1 FROM ARTIKLI a JOIN GRUPE_POREZA g ON g.SIFRA = a.GRUPA_P "
                                                 "WHERE a.SIFRA = ?)");
            // Counts the lines of this transfer again from 1, apart from the counter used for the
            // window lines.
            int rbr = 0;
            for (const SourceLot &l : lots) {
                // The order is note, then article, as the two statements on NABAVE below bind
                // them. The inserts name the article first or alone, so they pick by index: lot[1]
                // is the article, lot[0] the note.
                const QStringList lot { QString::number(l.brojPrimke), QString::number(l.artikal) };
                // QString::number keeps six significant digits, so a price of 12.345678 is bound
                // as 12.3457.
                const QString nabavna = QString::number(l.nabavna);
                const QString prodajna = QString::number(l.prodajna);
                raw.run(QStringLiteral("SELECT KOLICINA, \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = 1 "
                                       "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    lot);
                // Only KOLICINA goes down here. It is lowered by a difference and not set to a
                // value, so repeated rounds each take their own thousandth.
                raw.run(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA - 0.001 WHERE SKLADISTE = 1 "
                                       "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    lot);
                // The tax group's name and rate are two subqueries put into the text through arg.
                // Each brings a placeholder of its own, which is why the article is bound twice
                // more at the end of the list. An article without a matching group gets NULL in
                // both columns.
                raw.run(QStringLiteral("INSERT INTO STAVKE_MEDUSKLADISNICA (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                                       "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, "
                                       "VRIJEDNOST, ODREDISNA_CIJENA, ODREDISNA_VRIJEDNOST, MALOPRODAJNA_MARZA, RBR_STAVKE, "
                                       "GRUPA_POREZA, \"POREZ_%\") VALUES (1, 2026, ?, ?, ?, 0.001, ?, ?, ?, ?, ?, ?, 20, "
                                       "?, %1, %2)")
                            .arg(group.arg(QStringLiteral("NAZIV")), group.arg(QStringLiteral("STOPA"))),
                    { number, lot[1], lot[0], nabavna, nabavna, prodajna, prodajna, prodajna, prodajna,
                        QString::number(++rbr), lot[1], lot[1] });
                // The line number is not raised again, so the receiving note's line has the same
                // number as the transfer's line it came from.
                raw.run(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                                       "KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, "
                                       "MALOPRODAJNA_MARZA, RBR_STAVKE, GRUPA_POREZA, \"POREZ_%\") VALUES (2, 2026, ?, "
                                       "'ART', ?, 0.001, ?, ?, ?, ?, 20, ?, %1, %2)")
                            .arg(group.arg(QStringLiteral("NAZIV")), group.arg(QStringLiteral("STOPA"))),
                    { note, lot[1], nabavna, nabavna, prodajna, prodajna, QString::number(rbr), lot[1], lot[1] });
                // The goods become a new lot under the new note's number, so they never add to a
                // lot of an earlier round. Both quantities are 0.001, as nothing of it is taken
                // yet.
                raw.run(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                       "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                                       "MALOPRODAJNA_MARZA) VALUES (2, 2026, ?, ?, 0.001, 0.001, ?, ?, 20)"),
                    { note, lot[1], nabavna, prodajna });
            }
            // The window's lines are the goods that left.
            raw.run(QStringLiteral("DELETE FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO WHERE Multiuser_sifra = ?"), { code });
            // Stock, books, documents and window lines become final together; stopped before this
            // point, the goods would not have left warehouse 1 either.
            raw.run(QStringLiteral("COMMIT"));
        });
}

// Both sides roll back what they wrote, so that every round finds the
// warehouse as it was.
void TakeTheWholeStock(benchmark::State &state)
{
    // Taken the same way as for the posting, so the "year" argument chooses the company here too.
    const bench::Size size = bench::sizeOf(state, 2);
    bench::BenchCompany files(size);
    const QString company = state.range(1) ? bench::serverCompany(size) : files.path();
    db::Database db(company);
    bench::Raw raw(company);
    bench::compare(
        state,
        [&](bench::Untimed &) {
            // Never committed: leaving the lambda destroys the transaction and rolls it back. That
            // happens inside the measured time, as does the raw side's ROLLBACK.
            db::Transaction transaction(db);
            benchmark::DoNotOptimize(stock::UcitajSkladisteUMeduskladisnicu(db, { 1, 2026, transferCode, 1 }));
        },
        [&] {
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            // One statement turns every lot into a window line. The test is <> 0 and not > 0, so a
            // lot with a negative quantity is taken as well, with negative values.
            raw.run(QStringLiteral("INSERT INTO STAVKE_MEDUSKLADISNICA_PRIVREMENO (SKLADISTE, GODINA, "
                                   "BROJ_MEDUSKLADISNICE, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
                                   "NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, ODREDISNA_CIJENA, ODREDISNA_VRIJEDNOST, "
                                   "MALOPRODAJNA_MARZA, Multiuser_sifra) SELECT 1, 2026, 1, SIFRA_ARTIKLA, BROJ_PRIMKE, "
                                   "KOLICINA, \"NABAVNA CIJENA\", KOLICINA * \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                                   "KOLICINA * \"VELEPRODAJNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                                   "KOLICINA * \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA, 906 FROM NABAVE "
                                   "WHERE SKLADISTE = 1 AND GODINA = 2026 AND KOLICINA <> 0"));
            // The whole quantity of each lot is taken off its free quantity, while KOLICINA itself
            // stays: a lot of 5 with 5 free ends with 0 free. The condition must be the same as in
            // the insert, or lots would be reserved without a line.
            raw.run(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = KOLICINA_PRIVREMENO - KOLICINA "
                                   "WHERE SKLADISTE = 1 AND GODINA = 2026 AND KOLICINA <> 0"));
            raw.run(QStringLiteral("ROLLBACK"));
        });
}

// Gives two runs on the file, without and with "year", and two more on the server if one is named.
void tenThousandArticles(benchmark::internal::Benchmark *b)
{
    b->ArgNames({ "articles", "server", "year" })->Args({ 10000, 0, 0 })->Args({ 10000, 0, 1 });
    if (bench::serverNamed())
        b->Args({ 10000, 1, 0 })->Args({ 10000, 1, 1 });
}

} // namespace

// Thirty rounds take 0.03 off each lot on either side, far less than the 1 that each chosen lot
// holds at least.
BENCHMARK(PostATransfer)->Apply(tenThousandArticles)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();
// Each round handles the whole warehouse, so three are enough for a time.
BENCHMARK(TakeTheWholeStock)->Apply(tenThousandArticles)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
