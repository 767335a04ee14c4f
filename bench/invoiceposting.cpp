// Posting a 30-line invoice over stock lots on the large company: the
// price comparison with the lots, the trade-book row, the header, the
// lines moved and each taken off the lot it names, in one transaction,
// beside the raw SQLite statements that write the same rows straight away.

#include "company.h"
#include "measure.h"
#include "wholesaleinvoice.h"

#include "db/database.h"
#include "db/transaction.h"
#include "sales/posting/salesstockposting.h"

#include <QDate>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

// The temporary lines are stamped with this in Multiuser_sifra, and the posting is built with the
// same value; the two must agree.
constexpr int invoiceCode = 904;
constexpr int invoiceLines = 30;

void PostAnInvoiceOverLots(benchmark::State &state)
{
    // The size fixes the number of articles and lots, from which the keys of both sides are worked
    // out below.
    const bench::Size size = bench::sizeOf(state, 2);
    const int articles = size.articles;
    // Declared before the two connections so that it is destroyed after them: they are closed
    // before the files they may have open go away.
    bench::BenchCompany files(size);
    // The second benchmark argument picks the engine: zero takes the company's file, anything else
    // the server.
    const QString company = state.range(1) ? bench::serverCompany(size) : files.path();
    db::Database db(company);
    // This is a second connection to the same data, so each side must have committed before the
    // other starts to write.
    bench::Raw raw(company);

    // Filled in once; only its number changes from one iteration to the next.
    sales::SalesStockPosting posting = bench::wholesaleInvoice(db, invoiceCode);

    qint64 lot = 0;
    // Both sides draw from this one counter. The first lots are 13, 7932 and 15851, when there are
    // more lots than that. As 7919 is prime, no lot comes twice until all have been used, unless
    // the number of lots is a multiple of 7919.
    const auto nextLot = [&] { return (lot++ * 7919 + 13) % size.lots(); };
    int broj = 0;
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            posting.broj = ++broj;
            // The window's lines, each one unit of a lot that has it, sold
            // at the lot's own price.
            untimed([&] {
                for (int l = 1; l <= invoiceLines; ++l) {
                    const qint64 i = nextLot();
                    // Integer division gives the note and the remainder gives the article, both
                    // counted from 1. If a note had 100 lines and there were 1000 articles, lot
                    // 7932 would be note 80, article 933.
                    const qint64 primka = 1 + i / bench::Size::linesPerNote;
                    const qint64 sifra = 1 + i % articles;
                    // The unit that the posting will take off is added first, so repeated runs do
                    // not empty the lots.
                    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA + 1 WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                           "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                        { primka, sifra });
                    // The price is copied from the lot, so the comparison made by the posting
                    // finds them equal. A lot that does not exist would add no line and raise no
                    // error, as the SELECT would be empty.
                    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                           "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, \"POREZ_%\", "
                                           "POREZ_IZNOS, UKUPNO_, RBR_STAVKE, Multiuser_sifra) SELECT 1, 2, 2026, ?, 'ART', "
                                           "SIFRA_ARTIKLA, BROJ_PRIMKE, 1, \"VELEPRODAJNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                                           "25, 0, 0, ?, ? FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                           "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                        { broj, l, invoiceCode, primka, sifra });
                }
            });
            // Opened after the untimed part, so the entry of the lines is not in this transaction
            // and only the posting and the header are.
            db::Transaction transaction(db);
            const sales::SalesStockDocuments d = sales::postSalesStock(db, posting);
            // The header comes after the posting because it stores the two document numbers that
            // the posting returns.
            db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, DATUM, RBR_TK, "
                                   "IZMJENA_CIJENA) VALUES (1, 2, 2026, ?, -1, '2026-03-10', ?, ?)"),
                { posting.broj, d.rbrTk, d.brojIzmjeneCijena });
            transaction.commit();
        },
        [&] {
            // Static, so the numbers go on from one run of the benchmark to the next and do not
            // start again. The first is 1000001, far above the program's, which count from 1.
            static int rawBroj = 1000000;
            const QString number = QString::number(++rawBroj);
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(QStringLiteral("SELECT SKIDA FROM KNJIGE_IRA WHERE SIFRA = 2"));
            raw.run(QStringLiteral("SELECT RBR, STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 "
                                   "AND GODINA = 2026 ORDER BY RBR DESC LIMIT 1"));
            // The one number is bound twice, as the row's RBR and as the document's number; the
            // header below binds it as RBR_TK too and so points to this row.
            raw.run(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                                   "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, PRODAJA_POREZ, "
                                   "PRODAJA_UKUPNO, STANJE_ROBE) VALUES (1, 2026, ?, '2RAČUN', ?, '2026-03-10', "
                                   "'RAČUN Kupac d.o.o.', 0, 100, 25, 125, -100)"),
                { number, number });
            raw.run(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, DATUM, RBR_TK, "
                                   "IZMJENA_CIJENA) VALUES (1, 2, 2026, ?, -1, '2026-03-10', ?, 0)"),
                { number, number });
            // Four statements for each line, 120 for the invoice.
            for (int l = 1; l <= invoiceLines; ++l) {
                const qint64 i = nextLot();
                const QString primka = QString::number(1 + i / bench::Size::linesPerNote);
                const QString sifra = QString::number(1 + i % articles);
                // The price beside the lot's, then the lot's quantity.
                raw.run(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                       "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    { primka, sifra });
                raw.run(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                       "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    { primka, sifra });
                // The quantity is set to itself: the row is written, but the stock stays the same,
                // so this side needs no goods added beforehand.
                raw.run(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                       "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    { primka, sifra });
                // SIFRA stands before BROJ_PRIMKE here, the reverse of the statements above, and
                // the values are bound in that order.
                raw.run(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                       "SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, RBR_STAVKE) "
                                       "VALUES (1, 2, 2026, ?, 'ART', ?, ?, 1, 3, 3, ?)"),
                    { number, sifra, primka, QString::number(l) });
            }
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace

// Fifty iterations of 30 lines draw 1500 lots for each side.
BENCHMARK(PostAnInvoiceOverLots)->Apply(bench::sizesEnginesAndYears)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();
