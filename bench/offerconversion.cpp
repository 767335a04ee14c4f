// A posted 200-line offer turned into a new invoice on the large company:
// the offer's header and book read, each article line placed on its lot
// (the article's lots read, the line written, its goods held), the other
// lines copied, in one transaction, beside the raw statements doing the
// same straight away.

#include "openedcompany.h"

#include "db/database.h"
#include "sales/offers/offerintoinvoice.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace offerconversion {
namespace {

constexpr int offerLines = 200;
constexpr int offerNumber = 7001;
// Raised before each use, so the program's first round takes 9101. The raw side counts from 90001,
// which keeps the temporary lines of the two sides under different codes.
constexpr int firstCode = 9100;

// The offer is written once, before anything is timed, and both sides then read that same offer in
// every round; only the code of the temporary invoice lines changes.
void ConvertAnOffer(benchmark::State &state)
{
    bench::OpenedCompany opened(state, 2);
    db::Database &db = opened.db;
    bench::Raw &raw = opened.raw;

    // The offer in book 1, which takes goods off stock: one unit of an
    // article a line, on the article's first lot at its prices.
    db.exec(QStringLiteral("INSERT INTO PONUDE (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\", "
                           "\"UVJET PRODAJE\") VALUES (1, 1, 2026, ?, '2026-03-10', 1, 2)"),
        { offerNumber });
    // Filled along with the offer's lines, so the raw side works on the same lots in the same
    // order.
    QList<std::pair<int, int>> lots; // receiving note, article
    for (int l = 1; l <= offerLines; ++l) {
        const int artikal = 1 + (l * 7919) % opened.size.articles;
        lots << std::pair { bench::BenchCompany::firstLot(artikal), artikal };
        // The prices are copied from the lot's own row in NABAVE. If that row did not exist, the
        // SELECT would give nothing and the offer would be one line short, without an error.
        db.exec(
            QStringLiteral("INSERT INTO STAVKE_PONUDA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                           "BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA_BEZ_RABATA, "
                           "VRIJEDNOST_BEZ_RABATA, CIJENA_, VRIJEDNOST_, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, "
                           "TIP_OPOREZIVANJA, RBR_STAVKE) SELECT 1, 1, 2026, ?, 'ART', SIFRA_ARTIKLA, BROJ_PRIMKE, "
                           "1, \"NABAVNA CIJENA\", \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                           "\"VELEPRODAJNA CIJENA\", \"VELEPRODAJNA CIJENA\", \"VELEPRODAJNA CIJENA\", 25, 0, 0, 10, "
                           "? FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = ? "
                           "AND SIFRA_ARTIKLA = ?"),
            { offerNumber, l, lots.last().first, artikal });
    }

    int code = firstCode;
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            ++code;
            benchmark::DoNotOptimize(sales::PrenesiURacun(
                db, core::SalesDocument::Ponuda, { 1, 1, 2026, offerNumber }, { 1, 1, 2026, 1, code }, 1, false));
            // Removes the lines written under this round's code outside the measured time, so the
            // program's lines do not pile up in the table from one round to the next.
            untimed([&] {
                db.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"), { code });
            });
        },
        [&] {
            // Static, so the codes go on rising when the benchmark runs again with other
            // arguments. These statements do not delete their lines, and a fresh code keeps the
            // rounds apart.
            static int rawCode = 90000;
            const QString kod = QString::number(++rawCode);
            const QString broj = QString::number(offerNumber);
            // The transaction covers the reads as well as the writes, up to the COMMIT at the end.
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(
                QStringLiteral("SELECT \"SIFRA PARTNERA\", \"UVJET PRODAJE\", STORNO FROM PONUDE WHERE SKLADISTE = 1 "
                               "AND IRA = 1 AND GODINA = 2026 AND \"BROJ RACUNA\" = ?"),
                { broj });
            raw.run(QStringLiteral("SELECT * FROM STAVKE_PONUDA WHERE SKLADISTE = 1 AND IRA = 1 AND GODINA = 2026 "
                                   "AND BROJ_RACUNA = ? AND TIP_STAVKE = 'ART' ORDER BY RBR_STAVKE"),
                { broj });
            raw.run(QStringLiteral("SELECT SKIDA FROM KNJIGE_IRA WHERE SIFRA = 1"));
            int rbr = 0;
            // Three statements a line, so 600 for the 200 lines: the article's lots read, the line
            // inserted, one unit taken off KOLICINA_PRIVREMENO. Raw prepares each text once and
            // only binds new values after that.
            for (const auto &[primka, artikal] : lots) {
                // Receiving note first, then article, which is the order the UPDATE's parameters
                // need. The INSERT names the article first and so takes key[1] before key[0].
                const QStringList key { QString::number(primka), QString::number(artikal) };
                raw.run(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\" "
                                       "FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026 AND SIFRA_ARTIKLA = ? "
                                       "ORDER BY BROJ_PRIMKE"),
                    { key[1] });
                raw.run(
                    QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                   "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, \"POREZ_%\", "
                                   "TIP_OPOREZIVANJA, RBR_STAVKE, Multiuser_sifra) VALUES (1, 1, 2026, 1, 'ART', ?, ?, "
                                   "1, 3, 3, 25, 10, ?, ?)"),
                    { key[1], key[0], QString::number(++rbr), kod });
                raw.run(
                    QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = KOLICINA_PRIVREMENO - 1 "
                                   "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    key);
            }
            // Copies the lines of other kinds in one statement. The lines written above are all
            // 'ART', so none of them is copied here, but the search is still paid for. The CAST
            // makes the code an integer, since Raw passes its values as text.
            raw.run(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                   "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, Multiuser_sifra) SELECT 1, 1, 2026, 1, "
                                   "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, CAST(? AS INTEGER) FROM STAVKE_PONUDA "
                                   "WHERE SKLADISTE = 1 "
                                   "AND IRA = 1 AND GODINA = 2026 AND BROJ_RACUNA = ? AND TIP_STAVKE <> 'ART'"),
                { kod, broj });
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace
} // namespace offerconversion

// With a fixed count the library need not call the function repeatedly to find one, so the offer
// is written once for a set of arguments and the program's codes run from 9101 to 9110.
BENCHMARK(offerconversion::ConvertAnOffer)
    ->Apply(bench::sizesEnginesAndYears)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
