// A composite article of 50 components accepted on an invoice and at the
// till (its components priced from their lots and written as one line
// each with its packaging, held on their lots, in one transaction), and
// the purchase cost of a 50-part bill over the large company's lots, each
// beside the raw statements doing the same reads and writes.

#include "openedcompany.h"

#include "production/productioncost.h"
#include "sales/lines/compositeline.h"

#include <QDate>

#include <benchmark/benchmark.h>

using namespace velto;

// Named, as the benchmarks are compiled in one batch.
namespace compositesale {

constexpr int parts = 50;
// Multiuser code of the program's own lines. The raw statements in AcceptACompositeArticle write
// under 907 instead, so neither side deletes or finds the other's lines. The raw work order query
// in PurchaseCostOfABill spells 906 out in its text, so the two must change together.
constexpr int windowCode = 906;

// The articles of a bill: every 97th from `first`, so that they stand
// apart in every index.
QList<int> partsFrom(int first, int articles)
{
    // Codes run from 1 to `articles`. From 11 over 9999 articles they are 12, 109, 206 and so on
    // to 4765. The 50 steps span 4753, so the codes stay distinct as long as `articles` is larger
    // than that.
    QList<int> codes;
    for (int p = 0; p < parts; ++p)
        codes << 1 + (first + p * 97) % articles;
    return codes;
}

// A bill of the article with one of each part.
int addBill(db::Database &db, int product, const QList<int> &codes)
{
    db::Transaction transaction(db);
    // The key this insert returns ties the part lines to their bill, so the head has to be written
    // first.
    const int bill = int(db.insert(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), { product }));
    for (int code : codes)
        db.exec(QStringLiteral("INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA) "
                               "VALUES (?, ?, 1)"),
            { bill, code });
    transaction.commit();
    return bill;
}

void removeBill(db::Database &db, int bill)
{
    // Lines go before their head, in one transaction, so no part line is left pointing at a
    // deleted bill.
    db::Transaction transaction(db);
    db.exec(QStringLiteral("DELETE FROM STAVKE_SASTAVNICA WHERE SIFRA_SASTAVNICE = ?"), { bill });
    db.exec(QStringLiteral("DELETE FROM SASTAVNICE WHERE SIFRA_SASTAVNICE = ?"), { bill });
    transaction.commit();
}

// range(2): 0 on an invoice of warehouse 1, 1 at the shop's till, which
// sells from warehouse 1.
void AcceptACompositeArticle(benchmark::State &state)
{
    // 3 is the place of the year in the arguments set by sizesEnginesAndPlaces, after articles,
    // server and till.
    bench::OpenedCompany c(state, 3);
    const bool till = state.range(2) != 0;
    // The product is the last article, and the parts are drawn from one article fewer: with 10000
    // articles no part code exceeds 9999, so the product is never a component of itself.
    const int product = c.size.articles;
    const QList<int> codes = partsFrom(11, c.size.articles - 1);
    const int bill = addBill(c.db, product, codes);
    // The components are sold as a company under the average price keeps
    // them: one lot of receiving note 0 each, which the lines hold.
    {
        // Generated stock numbers its notes from 1, so note 0 sorts first and the lot queries
        // ordered by BROJ_PRIMKE pick these lots. The quantity is large because each raw run takes
        // 2 from every lot and does not add them back.
        db::Transaction transaction(c.db);
        for (int code : codes)
            c.db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                     "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                     "VALUES (1, 2026, 0, ?, 1000000, 1000000, 4, 5)"),
                { code });
        transaction.commit();
    }
    // At the till the lines are written under warehouse 2, while `context` and `stock` keep
    // warehouse 1 as the source of prices and lots in both cases.
    const stock::DocumentLines document { till ? bench::Size::shop : 1, 1, 2026, 1, windowCode };
    sales::LineContext context;
    context.skladiste = 1;
    context.godina = 2026;
    context.godinaCijene = 2026;
    context.kupac = 1;
    context.datum = QDate(2026, 3, 10);
    context.uvjetProdaje = till ? 1 : 2;
    const sales::ComponentStock stock { 1, 2026, true };
    // Loaded once, before the comparison, so reading the bill is not part of the accepting that is
    // measured.
    const QList<sales::SastavniDio> dijelovi = sales::UcitajSastavneDijelove(c.db, product, stock);
    const auto clearLines = [&] {
        c.db.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"), { windowCode });
    };

    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            // Clears the lines of the previous iteration outside the measured time, so each
            // acceptance starts without lines under 906.
            untimed(clearLines);
            sales::UpisiSlozeniArtikal(c.db, document, context, dijelovi, 2, 300, stock, 1);
        },
        [&] {
            const QString shop = QString::number(document.skladiste);
            // Runs before BEGIN, as a statement of its own, and leaves the line check below
            // nothing to find from the previous run.
            c.raw.run(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = 907"));
            // IMMEDIATE takes SQLite's write lock at once, so the reads that follow need no later
            // upgrade from a read lock, which could fail as busy.
            c.raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            // First pass: a price for a single piece of every component, before any line is
            // written. The second pass looks the lot up again for the full quantity of 2.
            for (int code : codes)
                c.raw.run(QStringLiteral("SELECT \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\" FROM NABAVE "
                                         "WHERE SKLADISTE = 1 AND GODINA = 2026 AND SIFRA_ARTIKLA = ? "
                                         "AND KOLICINA >= 1 AND KOLICINA_PRIVREMENO >= 1 ORDER BY BROJ_PRIMKE LIMIT 1"),
                    { QString::number(code) });
            int rbr = 0;
            for (int code : codes) {
                const QString sifra = QString::number(code);
                c.raw.run(QStringLiteral("SELECT \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\" FROM NABAVE "
                                         "WHERE SKLADISTE = 1 AND GODINA = 2026 AND SIFRA_ARTIKLA = ? "
                                         "AND KOLICINA >= 2 AND KOLICINA_PRIVREMENO >= 2 ORDER BY BROJ_PRIMKE LIMIT 1"),
                    { sifra });
                c.raw.run(QStringLiteral("SELECT G.STOPA, G.NAZIV FROM ARTIKLI A LEFT JOIN GRUPE_POREZA G "
                                         "ON G.SIFRA = A.GRUPA_P WHERE A.SIFRA = ?"),
                    { sifra });
                // The article's packaging, which the line carries with it.
                c.raw.run(QStringLiteral("SELECT AMBALAZA.SIFRA, ARTIKLI_AMBALAZA.KOLICINA, AMBALAZA.CIJENA "
                                         "FROM ARTIKLI_AMBALAZA INNER JOIN AMBALAZA "
                                         "ON ARTIKLI_AMBALAZA.AMBALAZA = AMBALAZA.SIFRA "
                                         "WHERE ARTIKLI_AMBALAZA.Artikal = ? ORDER BY AMBALAZA.SIFRA"),
                    { sifra });
                // Looks for a line with the same key before inserting. The part codes are
                // distinct, so each component gets its own line.
                c.raw.run(QStringLiteral("SELECT 1 FROM STAVKE_RACUNA_PRIVREMENO WHERE SKLADISTE = ? AND IRA = 1 "
                                         "AND GODINA = 2026 AND BROJ_RACUNA = 1 AND TIP_STAVKE = 'ART' AND SIFRA = ? "
                                         "AND BROJ_PRIMKE = 0 AND Multiuser_sifra = 907"),
                    { shop, sifra });
                // The figures for one component: 2 pieces at 6 make 12, 25 % tax on that is 3, and
                // the total is 15.
                c.raw.run(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                         "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, CIJENA_, "
                                         "VRIJEDNOST_, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, OPIS, RBR_STAVKE, "
                                         "Multiuser_sifra) VALUES (?, 1, 2026, 1, 'ART', ?, 0, 2, 4, 6, 12, 25, 3, 15, "
                                         "'', ?, 907)"),
                    { shop, sifra, QString::number(++rbr) });
                // Holds the pieces without taking them from stock: KOLICINA stays at 1000000,
                // while KOLICINA_PRIVREMENO drops to 999998 after the first run.
                c.raw.run(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = KOLICINA_PRIVREMENO - 2 "
                                         "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = 0 "
                                         "AND SIFRA_ARTIKLA = ?"),
                    { sifra });
            }
            c.raw.run(QStringLiteral("COMMIT"));
        });

    // Takes out all that the benchmark added: the lines of both codes, the lots of note 0 and the
    // bill. PurchaseCostOfABill builds its bill for the same last article, and its raw query takes
    // whichever bill of that article comes first.
    clearLines();
    c.raw.run(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = 907"));
    c.db.exec(QStringLiteral("DELETE FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = 0"));
    removeBill(c.db, bill);
}

// Three of the product from stock: each part walks its lots of receiving
// notes in order until they cover it, less what a work order holds.
void PurchaseCostOfABill(benchmark::State &state)
{
    bench::OpenedCompany c(state, 2);
    const int product = c.size.articles;
    const QList<int> codes = partsFrom(23, c.size.articles - 1);
    const int bill = addBill(c.db, product, codes);
    bench::compare(
        state,
        [&](bench::Untimed &) {
            // DoNotOptimize keeps the compiler from dropping a calculation whose result is not
            // used otherwise.
            benchmark::DoNotOptimize(
                production::IzracunajProizvodnuCijenu(c.db, product, 3, 1, 2026, { true, windowCode }));
        },
        [&] {
            c.raw.run(QStringLiteral("SELECT SIFRA_SASTAVNICE FROM SASTAVNICE WHERE SIFRA_ARTIKLA = ? LIMIT 1"),
                { QString::number(product) });
            c.raw.run(QStringLiteral("SELECT A.SIFRA, A.NAZIV, P.KOLICINA, P.BROJ_PRIMKE FROM STAVKE_SASTAVNICA P "
                                     "INNER JOIN ARTIKLI A ON A.SIFRA = P.SIFRA_DIJELA WHERE P.SIFRA_SASTAVNICE = ?"),
                { QString::number(bill) });
            for (int code : codes) {
                const QString sifra = QString::number(code);
                // Reads all lots of the part, as one may not cover three pieces. With 10000
                // articles of generated stock, part 24 has 2 pieces in its first lot, on note 1,
                // and 6 in the next, on note 101, so it needs both.
                c.raw.run(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, \"NABAVNA CIJENA\" FROM NABAVE WHERE "
                                         "SKLADISTE = 1 AND GODINA = 2026 AND SIFRA_ARTIKLA = ? ORDER BY BROJ_PRIMKE"),
                    { sifra });
                // Asks for the held quantity of the first lot only, whose note follows from the
                // code: part 121 gives 1 + 120 / 100 = 2.
                c.raw.run(QStringLiteral("SELECT SUM(KOLICINA) FROM STAVKE_RADNIH_NALOGA_PRIVREMENO WHERE "
                                         "SIFRA_ARTIKLA = ? AND BROJ_PRIMKE = ? AND Multiuser_sifra = 906"),
                    { sifra, QString::number(bench::BenchCompany::firstLot(code)) });
            }
        });
    removeBill(c.db, bill);
}

void sizesEnginesAndPlaces(benchmark::internal::Benchmark *b)
{
    // The order is fixed by the readers: AcceptACompositeArticle takes the till from index 2 and
    // the year from index 3.
    b->ArgNames({ "articles", "server", "till", "year" });
    for (int till : { 0, 1 }) {
        b->Args({ 10000, 0, till, 0 })->Args({ 100000, 0, till, 0 })->Args({ 100000, 0, till, 1 });
        // Without a named server these runs are not registered at all, which leaves three file
        // runs for each till value.
        if (bench::serverNamed())
            b->Args({ 10000, 1, till, 0 })->Args({ 10000, 1, till, 1 });
    }
}

} // namespace compositesale

using compositesale::AcceptACompositeArticle;
using compositesale::PurchaseCostOfABill;

// The iteration count is fixed, so the library does not search for one. Real time is reported
// because a server works in another process, whose time this process's CPU clock would miss.
BENCHMARK(AcceptACompositeArticle)
    ->Apply(compositesale::sizesEnginesAndPlaces)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(PurchaseCostOfABill)->Apply(bench::sizesEnginesAndYears)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();
