// Deleting a posted 300-line delivery note on the large company: each
// line's lot checked against later stock-takings and its selling price and
// given its goods back, the trade-book row gone and the book's running
// value written again, lines and header deleted, in one transaction,
// beside the raw SQLite statements that do the same straight away.

#include "wholesaleinvoice.h"

#include "sales/deliverynotes/deliverynotedeletion.h"
#include "db/database.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace deliverynotedeletion {
namespace {

constexpr int noteCode = 907;

// Both callbacks undo a note in warehouse 1 and year 2026, the program by one call and the raw
// side by the statements it would take at the least. The raw texts spell out that warehouse and
// year, so a change to the key in one callback has to be made in the other too.
void DeleteADeliveryNote(benchmark::State &state)
{
    bench::compareUndoingAnInvoice(
        state, noteCode, 6001,
        [](db::Database &db, int broj) {
            sales::ObrisiProknjizenuOtpremnicu(db, { 1, 2026, broj, false });
        },
        [](bench::Raw &raw, const QList<std::pair<qint64, qint64>> &lots, const QString &broj) {
            const QStringList note { broj };
            // Takes SQLite's write lock at the start and not at the first UPDATE, so that the
            // reads below and the writes that follow them see the same state.
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(QStringLiteral("SELECT BROJ_RACUNA, RBR_TK, IZMJENA_CIJENA FROM OTPREMNICE WHERE SKLADISTE = 1 "
                                   "AND GODINA = 2026 AND BROJ_OTPREMNICE = ?"),
                note);
            raw.run(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA, CIJENA_BEZ_RABATA, NABAVNA_CIJENA, KOLICINA FROM "
                                   "STAVKE_OTPREMNICA WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_OTPREMNICE = ? "
                                   "AND TIP_STAVKE = 'ART'"),
                note);
            // Three statements run for each lot, all on the same pair of receipt and article, so
            // 300 lots make 900 statements. The two reads decide nothing here; they stand for the
            // checks made before goods go back.
            for (const auto &[primka, sifra] : lots) {
                const QStringList key { QString::number(primka), QString::number(sifra) };
                raw.run(QStringLiteral("SELECT MAX(BROJ_INVENTURE) FROM STAVKE_INVENTURA WHERE SKLADISTE = 1 "
                                       "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    key);
                raw.run(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\", \"NABAVNA CIJENA\" FROM NABAVE WHERE "
                                       "SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    key);
                // Gives back a flat 1 and not the line's own KOLICINA, which fits only lines sold
                // in quantity 1. Both quantity columns move together.
                raw.run(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA + 1, "
                                       "KOLICINA_PRIVREMENO = KOLICINA_PRIVREMENO + 1 WHERE SKLADISTE = 1 "
                                       "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    key);
            }
            // The rows after the note's take its value back.
            raw.run(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET STANJE_ROBE = STANJE_ROBE + 1 "
                                   "WHERE SKLADISTE = 1 AND GODINA = 2026 AND RBR > (SELECT RBR_TK FROM OTPREMNICE "
                                   "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_OTPREMNICE = ?)"),
                note);
            raw.run(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND "
                                   "TIP_DOKUMENTA = 'OTPREMNICA' AND GODINA = 2026 AND BROJ_DOKUMENTA = ?"),
                note);
            raw.run(QStringLiteral("DELETE FROM STAVKE_OTPREMNICA WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND BROJ_OTPREMNICE = ?"),
                note);
            // The header has to outlive the trade-book update above, which finds its starting row
            // through the header's RBR_TK. With the header gone the subquery gives NULL, RBR >
            // NULL holds for no row, and the running values stay as they were.
            raw.run(QStringLiteral("DELETE FROM OTPREMNICE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND BROJ_OTPREMNICE = ?"),
                note);
            raw.run(QStringLiteral("COMMIT"));
        },
        300, core::SalesDocument::Otpremnica);
}

} // namespace
} // namespace deliverynotedeletion

// Wall time is what counts here, because work done in a server process does not show in the
// processor time of this one.
BENCHMARK(deliverynotedeletion::DeleteADeliveryNote)
    ->Apply(bench::sizesEnginesAndYears)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
