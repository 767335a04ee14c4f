// A price change typed by hand: the lots of a thousand articles (ten
// thousand lots) raised by a percentage and posted, beside the raw
// statements that write the same rows.

#include "company.h"
#include "measure.h"

#include "db/database.h"
#include "db/transaction.h"
#include "stock/pricechanges/pricechangelines.h"
#include "stock/pricechanges/pricechangeposting.h"

#include <benchmark/benchmark.h>

#include <QDate>

#include <optional>

namespace velto::bench::pricechange {

namespace {

// The first thousand of the company's ten thousand articles; both sides reprice these same ones.
constexpr int articles = 1000;
constexpr int multiuser = 77;

// The raw side: the marks, the lines, the book row, the header, each lot
// read, compared and priced with its posted line, the tax groups.
void rawPosting(Raw &raw)
{
    // Marks left from before are cleared first, since the insert below takes the lots of every
    // marked article. The condition spares rewriting rows that are already 0.
    raw.run(QStringLiteral("UPDATE ARTIKLI SET IZABRAN = 0 WHERE IZABRAN <> 0"));
    for (int a = 1; a <= articles; ++a)
        raw.run(QStringLiteral("UPDATE ARTIKLI SET IZABRAN = -1 WHERE SIFRA = ?"), { QString::number(a) });
    // Stages each lot in stock of the marked articles with its old price and the price raised by
    // 10 %, so 100 becomes 110. Empty lots are left out.
    raw.run(QStringLiteral("INSERT INTO STAVKE_IZMJENA_CIJENA_PRIVREMENO (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, "
                           "BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA, Multiuser_sifra) "
                           "SELECT N.SKLADISTE, N.GODINA, 1, N.BROJ_PRIMKE, N.SIFRA_ARTIKLA, N.KOLICINA, "
                           "N.\"VELEPRODAJNA CIJENA\", N.\"VELEPRODAJNA CIJENA\" * 1.1, ? FROM NABAVE N "
                           "JOIN ARTIKLI A ON A.SIFRA = N.SIFRA_ARTIKLA WHERE N.SKLADISTE = 1 AND N.GODINA = 2026 "
                           "AND N.KOLICINA <> 0 AND A.IZABRAN <> 0"),
        { QString::number(multiuser) });
    raw.run(QStringLiteral("SELECT SKLADISTE, GODINA, BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA "
                           "FROM STAVKE_IZMJENA_CIJENA_PRIVREMENO WHERE Multiuser_sifra = ?"),
        { QString::number(multiuser) });
    raw.run(QStringLiteral("SELECT RBR, STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 "
                           "AND GODINA = 2026 ORDER BY RBR DESC LIMIT 1"));
    // The number is fixed at 999999, which works over and over only because the caller rolls the
    // rows back after each posting.
    raw.run(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                           "BROJ_DOKUMENTA, OPIS, NABAVA_VRIJEDNOST, STANJE_ROBE) "
                           "VALUES (1, 2026, 999999, 'IZMJENA CIJENA', 1, 'IZMJENA CIJENA 1', 1, 1)"));
    raw.run(QStringLiteral("INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, DATUM, RBR_TK) "
                           "VALUES (1, 2026, 999999, '2026-06-01', 999999)"));
    for (int a = 1; a <= articles; ++a) {
        for (int lot = 0; lot < Size::lotsPerArticle; ++lot) {
            const QString artikal = QString::number(a);
            // Finds the receipt note that holds the lot. The lots are numbered through the
            // company, one round of all articles after another: article 3 with lot 2 has index
            // 20002, which is divided by the lines per note and counted from 1. The 10000 is the
            // article count given to BenchCompany below and must change with it.
            const QString primka = QString::number(1 + (a - 1 + lot * 10000) / Size::linesPerNote);
            raw.run(QStringLiteral("SELECT KOLICINA, \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = 1 "
                                   "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                { primka, artikal });
            // The price is raised from its stored value, so running this twice without a rollback
            // would raise it twice.
            raw.run(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = \"VELEPRODAJNA CIJENA\" * 1.1 "
                                   "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                { primka, artikal });
            raw.run(QStringLiteral("INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, "
                                   "BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA) "
                                   "VALUES (1, 2026, 999999, ?, ?, 1, 1, 1.1)"),
                { primka, artikal });
        }
    }
    raw.run(QStringLiteral("DELETE FROM STAVKE_IZMJENA_CIJENA_PRIVREMENO WHERE Multiuser_sifra = ?"),
        { QString::number(multiuser) });
    // Only lines still without a tax group are filled, which spares those of earlier price
    // changes. An article with no matching group leaves its line null.
    raw.run(QStringLiteral("UPDATE STAVKE_IZMJENA_CIJENA SET GRUPA_POREZA = (SELECT g.NAZIV FROM ARTIKLI a "
                           "JOIN GRUPE_POREZA g ON g.SIFRA = a.GRUPA_P WHERE a.SIFRA = STAVKE_IZMJENA_CIJENA.ARTIKAL) "
                           "WHERE GRUPA_POREZA IS NULL"));
}

// Each run posts inside a transaction that is rolled back, so that every
// iteration finds the same lots; only the posting is timed.
void PostPriceChangeOfTenThousandLots(benchmark::State &state)
{
    BenchCompany files(Size { 10000 });
    // Both connections open the same file, and SQLite lets only one of them write at a time. Each
    // side must therefore end its transaction before the other begins.
    db::Database db(files.path());
    Raw raw(files.path());
    QList<int> chosen;
    for (int a = 1; a <= articles; ++a)
        chosen << a;
    compare(
        state,
        [&](Untimed &untimed) {
            // Declared outside the untimed part so that the transaction stays open through the
            // posting and can be ended in a second untimed part.
            std::optional<db::Transaction> transaction;
            untimed([&] { transaction.emplace(db); });
            // First the lines are staged under the code with a rise of 10 %, then the posting
            // takes them up by the same warehouse, year, number and code; the order cannot be
            // turned round.
            stock::dodajUPostotku(db, { 1, 2026, 1, multiuser }, chosen, 10, false);
            stock::KnjiziIzmjenuCijena(db, 1, 2026, 1, QDate(2026, 6, 1), multiuser, false);
            // Dropping the transaction uncommitted undoes the posting. If it were kept, a price of
            // 100 would be 110 after one iteration and 121 after the next.
            untimed([&] { transaction.reset(); });
        },
        [&] {
            // rawPosting opens no transaction itself, so it relies on this one, and the rollback
            // also frees number 999999 for the next iteration.
            raw.run(QStringLiteral("BEGIN"));
            rawPosting(raw);
            raw.run(QStringLiteral("ROLLBACK"));
        });
}

} // namespace

BENCHMARK(PostPriceChangeOfTenThousandLots)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace velto::bench::pricechange
