// Cancelling a posted 500-line invoice on the large company: each line's
// lot checked for its selling price and given its goods back, the
// negating trade-book row and the book's running value written again,
// the invoice marked and the day's takings posted again, in one
// transaction, beside the raw statements that do the same straight away.

#include "wholesaleinvoice.h"

#include "sales/invoices/invoicecancellation.h"
#include "db/database.h"

#include <QDate>

#include <benchmark/benchmark.h>

using namespace velto;

namespace invoicecancellation {
namespace {

// The posting and deletion benchmarks pass 904 and 905 in the same place, so a new benchmark built
// on this helper needs a number of its own.
constexpr int invoiceCode = 906;

void CancelAnInvoice(benchmark::State &state)
{
    // The helper calls the first function with the program's connection and the second with the
    // raw one. Both are told which invoice to undo, so neither may assume a fixed number.
    bench::compareUndoingAnInvoice(
        state, invoiceCode, 6001,
        [](db::Database &db, int broj) {
            sales::InvoiceCancellation c;
            // The first four values name the same invoice that the raw statements find by
            // SKLADISTE 1, IRA 2, GODINA 2026 and the number passed in.
            c.racun = { 1, 2, 2026, broj, 0 };
            // The raw statements below carry this date as the literal '2026-03-11', so the two
            // must be changed together.
            c.datumStorna = QDate(2026, 3, 11);
            c.formatBrojeva = QStringLiteral("#,##0.00");
            // No transaction is opened around this call, whereas the raw side has to open and
            // commit its own.
            sales::StornirajRacun(db, c);
        },
        [](bench::Raw &raw, const QList<std::pair<qint64, qint64>> &lots, const QString &broj) {
            const QStringList invoice { broj };
            // One transaction holds all that follows. Without it SQLite would commit each
            // statement by itself, and the raw time would mostly be that of hundreds of commits.
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            // The rows of this and the next three reads decide nothing here; they are run so that
            // the raw side bears the cost of the same look-ups.
            raw.run(QStringLiteral("SELECT DATUM, STORNO, SKIDA, RBR_TK, IZMJENA_CIJENA FROM RACUNI WHERE SKLADISTE = 1 "
                                   "AND IRA = 2 AND GODINA = 2026 AND \"BROJ RACUNA\" = ?"),
                invoice);
            raw.run(QStringLiteral("SELECT COUNT(*) FROM OTPREMNICE WHERE SKLADISTE_RACUNA = 1 AND IRA_RACUNA = 2 "
                                   "AND GODINA_RACUNA = 2026 AND BROJ_RACUNA = ?"),
                invoice);
            raw.run(
                QStringLiteral("SELECT 1 FROM SPECIFIKACIJE WHERE SKLADISTE = 1 AND IRA = 2 AND GODINA_RACUNA = 2026 "
                               "AND BROJ_RACUNA = ?"),
                invoice);
            raw.run(
                QStringLiteral("SELECT BROJ_PRIMKE, SIFRA, CIJENA_BEZ_RABATA, NABAVNA_CIJENA, KOLICINA FROM "
                               "STAVKE_RACUNA WHERE SKLADISTE = 1 AND IRA = 2 AND GODINA = 2026 AND BROJ_RACUNA = ? "
                               "AND TIP_STAVKE = 'ART' ORDER BY RBR_STAVKE"),
                invoice);
            // Two statements are run for each lot, so 500 lines make 1000 of them. The lots come
            // from the helper, not from the lines just read.
            for (const auto &[primka, sifra] : lots) {
                // The order matters: BROJ_PRIMKE is the first placeholder and SIFRA_ARTIKLA the
                // second in both statements.
                const QStringList key { QString::number(primka), QString::number(sifra) };
                raw.run(
                    QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\", \"NABAVNA CIJENA\" FROM NABAVE WHERE SKLADISTE = 1 "
                                   "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    key);
                // Both quantities rise by the same unit, so the difference between them stays as
                // it was.
                raw.run(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA + 1, "
                                       "KOLICINA_PRIVREMENO = KOLICINA_PRIVREMENO + 1 WHERE SKLADISTE = 1 "
                                       "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    key);
            }
            // The negating row goes last; the rows before it keep their value.
            raw.run(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                                   "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, STANJE_ROBE) "
                                   "SELECT 1, 2026, MAX(RBR) + 1, 'STORNO RAČUNA', ?, '2026-03-11', 'Storno računa', "
                                   "0, 0, 0 FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND GODINA = 2026"),
                invoice);
            // MAX(RBR) now finds the row just inserted: if the book ended at 120, the new row is
            // 121 and only 121 is updated. Run before the insert, this would alter row 120.
            raw.run(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET STANJE_ROBE = STANJE_ROBE + 1 "
                                   "WHERE SKLADISTE = 1 AND GODINA = 2026 AND RBR = (SELECT MAX(RBR) FROM "
                                   "TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND GODINA = 2026)"));
            raw.run(QString::fromUtf8("SELECT N.Iznos FROM NAPLATA N WHERE N.\"Skladište\" = 1 AND N.IRA = 2 "
                                      "AND N.Godina = 2026 AND N.\"Broj računa\" = ?"),
                invoice);
            // The header stays in the table with STORNO at -1, where the deletion benchmark
            // removes it.
            raw.run(QStringLiteral("UPDATE RACUNI SET STORNO = -1, STORNO_RBR_TK = 0, DATUM_STORNA = '2026-03-11', "
                                   "RBR_STORNO_DOKUMENTA = 0 WHERE SKLADISTE = 1 AND IRA = 2 AND GODINA = 2026 "
                                   "AND \"BROJ RACUNA\" = ?"),
                invoice);
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace
} // namespace invoicecancellation

// The count is fixed because every iteration uses up a posted invoice. Real time is reported so
// that waiting for the disk or a server counts, which processor time would leave out.
BENCHMARK(invoicecancellation::CancelAnInvoice)
    ->Apply(bench::sizesEnginesAndYears)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
