// Deleting a posted 500-line invoice on the large company: each line's
// lot checked against later stock-takings and its selling price and given
// its goods back, the trade-book row gone and the book's running value
// written again, closings, lines and header deleted and the day's takings
// posted again, in one transaction, beside the raw SQLite statements that
// do the same straight away.

#include "wholesaleinvoice.h"

#include "sales/invoices/invoicedeletion.h"
#include "db/database.h"
#include "sales/posting/salesstockposting.h"

#include <QDate>

#include <benchmark/benchmark.h>

using namespace velto;

namespace invoicedeletion {
namespace {

// The same value is noteCode in the issue note benchmark; among the benchmarks that undo or post
// invoices it is used here only.
constexpr int invoiceCode = 905;

void DeleteAnInvoice(benchmark::State &state)
{
    // Deleting uses up the invoice, so the number comes from the helper on each call and is not
    // kept between calls.
    bench::compareUndoingAnInvoice(
        state, invoiceCode, 5001,
        [](db::Database &db, int broj) {
            sales::InvoiceDeletion deletion;
            deletion.racun = { 1, 2, 2026, broj, 0 };
            // Every question is answered with yes, whatever its text, so the deletion runs with
            // nobody at the screen and no wait for an answer enters the time.
            deletion.ask = [](const QString &) { return true; };
            deletion.formatBrojeva = QStringLiteral("#,##0.00");
            sales::ObrisiProknjizeniRacun(db, deletion);
        },
        [](bench::Raw &raw, const QList<std::pair<qint64, qint64>> &lots, const QString &broj) {
            const QStringList invoice { broj };
            // The reads, the updates and the deletions share one commit; the statements would
            // otherwise each be committed alone in SQLite.
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(QStringLiteral("SELECT STORNO, SKIDA, RBR_TK, IZMJENA_CIJENA, DATUM FROM RACUNI WHERE SKLADISTE = 1 "
                                   "AND IRA = 2 AND GODINA = 2026 AND \"BROJ RACUNA\" = ?"),
                invoice);
            raw.run(QStringLiteral("SELECT COUNT(*) FROM OTPREMNICE WHERE SKLADISTE_RACUNA = 1 AND IRA_RACUNA = 2 "
                                   "AND GODINA_RACUNA = 2026 AND BROJ_RACUNA = ?"),
                invoice);
            raw.run(QStringLiteral("SELECT 1 FROM SPECIFIKACIJE WHERE SKLADISTE = 1 AND IRA = 2 AND GODINA_RACUNA = 2026 "
                                   "AND BROJ_RACUNA = ?"),
                invoice);
            raw.run(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA, CIJENA_BEZ_RABATA, NABAVNA_CIJENA, KOLICINA FROM "
                                   "STAVKE_RACUNA WHERE SKLADISTE = 1 AND IRA = 2 AND GODINA = 2026 AND BROJ_RACUNA = ? "
                                   "AND TIP_STAVKE = 'ART' ORDER BY RBR_STAVKE"),
                invoice);
            // Three statements for each lot, one more than in the cancellation benchmark: 500
            // lines make 1500.
            for (const auto &[primka, sifra] : lots) {
                const QStringList key { QString::number(primka), QString::number(sifra) };
                // MAX without a GROUP BY returns one row even when the lot was never counted, with
                // NULL in it, so the statement gives a row either way.
                raw.run(QStringLiteral("SELECT MAX(BROJ_INVENTURE) FROM STAVKE_INVENTURA WHERE SKLADISTE = 1 "
                                       "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    key);
                raw.run(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\", \"NABAVNA CIJENA\" FROM NABAVE WHERE SKLADISTE = 1 "
                                       "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    key);
                // The unit goes back to both quantities in one statement, which leaves the
                // difference between them unchanged.
                raw.run(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA + 1, "
                                       "KOLICINA_PRIVREMENO = KOLICINA_PRIVREMENO + 1 WHERE SKLADISTE = 1 "
                                       "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    key);
            }
            // The rows after the invoice's take its value back.
            raw.run(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET STANJE_ROBE = STANJE_ROBE + 1 "
                                   "WHERE SKLADISTE = 1 AND GODINA = 2026 AND RBR > (SELECT RBR_TK FROM RACUNI "
                                   "WHERE SKLADISTE = 1 AND IRA = 2 AND GODINA = 2026 AND \"BROJ RACUNA\" = ?)"),
                invoice);
            // The book row is found through RBR_TK in the invoice's header, as in the update
            // above, so both must run while the header still exists. With RBR_TK 40 in a book of
            // 45 rows, the update touches 41 to 45 and this removes 40; the later rows keep their
            // numbers.
            raw.run(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND RBR = (SELECT RBR_TK FROM RACUNI WHERE SKLADISTE = 1 AND IRA = 2 "
                                   "AND GODINA = 2026 AND \"BROJ RACUNA\" = ?)"),
                invoice);
            raw.run(QString::fromUtf8("DELETE FROM NAPLATA WHERE \"Skladište\" = 1 AND IRA = 2 AND Godina = 2026 "
                                      "AND \"Broj računa\" = ?"),
                invoice);
            // The lines are found by the invoice's own key, not through the header, so this does
            // not depend on the header's row.
            raw.run(QStringLiteral("DELETE FROM STAVKE_RACUNA WHERE SKLADISTE = 1 AND IRA = 2 AND GODINA = 2026 "
                                   "AND BROJ_RACUNA = ?"),
                invoice);
            // The header goes last. Deleted earlier, it would leave the subqueries on RBR_TK with
            // NULL, and the book statements would then match no row and change nothing.
            raw.run(QStringLiteral("DELETE FROM RACUNI WHERE SKLADISTE = 1 AND IRA = 2 AND GODINA = 2026 "
                                   "AND \"BROJ RACUNA\" = ?"),
                invoice);
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace
} // namespace invoicedeletion

// Five iterations delete five invoices, so the count is set by hand and not left to the library,
// which would otherwise repeat until the time is steady.
BENCHMARK(invoicedeletion::DeleteAnInvoice)->Apply(bench::sizesEnginesAndYears)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
