// Posting a 30-line till receipt on the large company: the number, the
// trade-book row, the header, the lines moved and each taken off its lot,
// in one transaction, beside the raw SQLite statements that write the same
// rows straight away.

#include "company.h"
#include "measure.h"

#include "core/numbering.h"
#include "db/database.h"
#include "db/transaction.h"
#include "pos/receiptposting.h"

#include <QDate>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

// Written as Multiuser_sifra on the waiting lines and handed over as posting.multiuser; the two
// have to agree for the lines to belong to the posting.
constexpr int postingTillCode = 903;
constexpr int receiptLines = 30;

// Each program round first puts 30 waiting lines into STAVKE_RACUNA_PRIVREMENO untimed, then times
// their posting. The raw side has no waiting lines and writes its rows directly, through a
// connection of its own to the same company.
void PostATillReceipt(benchmark::State &state)
{
    const bench::Size size = bench::sizeOf(state, 2);
    const int articles = size.articles;
    bench::BenchCompany files(size);
    // A nonzero second argument chooses the server's company of this size, zero the file's.
    const QString company = state.range(1) ? bench::serverCompany(size) : files.path();
    db::Database db(company);
    bench::Raw raw(company);

    // These values hold for every round; only brojRacuna is set anew, once the round has its
    // number.
    pos::ReceiptPosting posting;
    posting.skladiste = 1;
    posting.godina = 2026;
    posting.skladisteZaliha = 1;
    posting.multiuser = postingTillCode;
    posting.datum = QDate(2026, 3, 10);
    posting.kupac = 1;
    posting.korisnik = QStringLiteral("admin");
    posting.skladisnaMetoda = QStringLiteral("FIFO");

    qint64 lot = 0;
    // Both sides draw from this one counter, so they move through the lots together: successive
    // calls give 0, 7919 and 15838, each modulo the number of lots. As 7919 is a prime, every lot
    // comes up once before one repeats, unless the number of lots is a multiple of it.
    const auto nextLot = [&] { return (lot++ * 7919) % size.lots(); };
    int broj = 0;
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            // The till's lines, each one unit of a lot that has it, sold at
            // the lot's own price, under the number the till takes: the
            // year may hold the book's numbers already.
            untimed([&] {
                broj = core::NoviBrojMaloprodajnogRacuna(db, 1, 2026, 1);
                posting.brojRacuna = broj;
                for (int l = 1; l <= receiptLines; ++l) {
                    const qint64 i = nextLot();
                    // The lot's index gives both halves of its key: index 0 is note 1 with article
                    // 1, and the note goes up by one every linesPerNote lots while the article
                    // starts again after the last one. The pair has to name a lot that exists, or
                    // the INSERT below selects nothing and the receipt is a line short.
                    const qint64 primka = 1 + i / bench::Size::linesPerNote;
                    const qint64 sifra = 1 + i % articles;
                    // Adds the unit that the line is about to sell, so a lot used up by earlier
                    // rounds can still supply it.
                    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA + 1 WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                           "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                        { primka, sifra });
                    // Price and value both come from the lot's wholesale price, which agree
                    // because the quantity is 1. The first three values bound fill the selected
                    // columns, the last two find the lot.
                    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                           "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, \"POREZ_%\", "
                                           "POREZ_IZNOS, UKUPNO_, RBR_STAVKE, Multiuser_sifra) SELECT 1, 1, 2026, ?, 'ART', "
                                           "SIFRA_ARTIKLA, BROJ_PRIMKE, 1, \"VELEPRODAJNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                                           "25, 0, 0, ?, ? FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                           "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                        { broj, l, postingTillCode, primka, sifra });
                }
            });
            // Opened after the untimed part, so the transaction covers the posting alone and its
            // commit counts in the measured time.
            db::Transaction transaction(db);
            benchmark::DoNotOptimize(pos::KnjiziRacunBlagajne(db, posting));
            transaction.commit();
        },
        [&] {
            // Static, so the number goes on rising when the benchmark runs again with other
            // arguments in the same process, and a company used twice does not get the same raw
            // number again. The first receipt is 1000001, which also serves as the RBR of its
            // trade-book row.
            static int rawBroj = 1000000;
            const QString number = QString::number(++rawBroj);
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(QStringLiteral("SELECT COUNT(*) FROM RACUNI WHERE SKLADISTE = 1 AND IRA = 1 AND GODINA = 2026 "
                                   "AND \"BROJ RACUNA\" = ?"),
                { number });
            // The row read is not used: the insert after it writes fixed amounts, and the query
            // stands here for its cost.
            raw.run(QStringLiteral("SELECT RBR, STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 "
                                   "AND GODINA = 2026 ORDER BY RBR DESC LIMIT 1"));
            raw.run(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                                   "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, PRODAJA_POREZ, "
                                   "PRODAJA_UKUPNO, STANJE_ROBE) VALUES (1, 2026, ?, '1RAČUN', ?, '2026-03-10', "
                                   "'RAČUN Maloprodaja', 0, 100, 25, 125, -100)"),
                { number, number });
            raw.run(QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, ODGODA FROM PARTNERI WHERE SIFRA = 1"));
            raw.run(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, PLACENO, DATUM, "
                                   "\"SIFRA PARTNERA\", \"UVJET PRODAJE\", OTPREMNICA, \"POZIV NA BROJ\", KORISNIK) "
                                   "VALUES (1, 1, 2026, ?, -1, -1, '2026-03-10', 1, 1, ?, ?, 'admin')"),
                { number, number, number });
            for (int l = 1; l <= receiptLines; ++l) {
                const qint64 i = nextLot();
                const QString primka = QString::number(1 + i / bench::Size::linesPerNote);
                const QString sifra = QString::number(1 + i % articles);
                raw.run(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                       "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    { primka, sifra });
                // Sets the quantity to itself, which still costs a row update but leaves the stock
                // as it was, so the raw side needs no unit added beforehand.
                raw.run(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                       "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    { primka, sifra });
                raw.run(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                       "SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, RBR_STAVKE) "
                                       "VALUES (1, 1, 2026, ?, 'ART', ?, ?, 1, 3, 3, ?)"),
                    { number, sifra, primka, QString::number(l) });
            }
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace

// Real time is wall-clock time, which includes waiting for the disk or for a server working in
// another process; CPU time of this thread would leave that out.
BENCHMARK(PostATillReceipt)->Apply(bench::sizesEnginesAndYears)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();
