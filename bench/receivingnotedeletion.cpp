// Deleting a posted receiving note of 500 articles on the large company,
// as the list of notes deletes it (the later-use search, the goods off
// their lots, the trade-book row and the balances after it, the lines and
// the header, in one transaction), beside the raw SQLite statements that
// read and write the same rows of a note posted for each of their rounds,
// and commit them.

#include "company.h"
#include "measure.h"

#include "db/database.h"
#include "db/transaction.h"
#include "purchasing/receivingnotedeletion.h"
#include "stock/engine/stocklots.h"


#include <benchmark/benchmark.h>

using namespace velto;

namespace notedeletion {

constexpr int linesPerNote = 500;
// The key of this bench's rows in STAVKE_PRIMKE_PRIVREMENO. postNote() enters the lines with it,
// hands it to the posting and clears them by it, so the three uses must agree.
constexpr int multiuser = 902;

const QString methods[] = { stock::metodaFifo, stock::metodaProsjecnaCijena };

int articleOf(int line, int articles)
{
    return 1 + int(qint64(line) * 7919 % articles);
}

// A note of 500 articles posted as "Proknjiži" posts it; its number.
int postNote(db::Database &db, const QString &metoda, int articles)
{
    for (int line = 0; line < linesPerNote; ++line) {
        const double nabavna = 1.0 + line % 50;
        db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKE_PRIVREMENO (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, "
                               "SIFRA, KOLICINA, FAKTURNA_CIJENA, FAKTURNA_VRIJEDNOST, NETTO_FAKTURNA_VRIJEDNOST, "
                               "NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, MALOPRODAJNA_MARZA, "
                               "RBR_STAVKE, Multiuser_sifra) VALUES (1, 2026, 0, 'ART', ?, 5, ?, ?, ?, ?, ?, ?, ?, "
                               "20, ?, ?)"),
            { articleOf(line, articles), nabavna, 5 * nabavna, 5 * nabavna, nabavna, 5 * nabavna, nabavna * 1.25,
                5 * nabavna * 1.25, line + 1, multiuser });
    }
    const int broj = purchasing::postReceivingNote(db, bench::purchaseNote(metoda, multiuser), {}, false);
    // The next round enters the same line numbers under the same key, so this round's rows are
    // cleared first.
    db.exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { multiuser });
    return broj;
}

// The line tables a later use is looked for in, with their article column.
const std::pair<const char *, const char *> useTables[] = {
    { "STAVKE_RACUNA", "SIFRA" }, { "STAVKE_INVENTURA", "SIFRA_ARTIKLA" },
    { "STAVKE_MEDUSKLADISNICA", "SIFRA_ARTIKLA" }, { "STAVKE_RADNIH_NALOGA", "SIFRA_ARTIKLA" },
    { "STAVKE_IZMJENA_CIJENA", "ARTIKAL" }, { "STAVKE_SPECIFIKACIJA", "SIFRA_ARTIKLA" },
    { "STAVKE_POVRATNICA_DOBAVLJACIMA", "SIFRA_ARTIKLA" }, { "STAVKE_RASHODA", "SIFRA_ARTIKLA" },
    { "STAVKE_ODJAVA", "SIFRA_ARTIKLA" }, { "STAVKE_OTPREMNICA", "SIFRA" }, { "STAVKE_IZDATNICA", "SIFRA_ARTIKLA" },
    { "STAVKE_POVRATNICA", "SIFRA_ARTIKLA" }, { "STAVKE_RADNIH_NALOGA_DORADA", "SIFRA_ARTIKLA" },
    { "STAVKE_MALOPRODAJNE_MEDUSKLADISNICE", "SIFRA_ARTIKLA" },
};

// Deleting uses up the note, so each side posts a new one for itself in its untimed part and then
// deletes that one. Both come from postNote(), so the two sides meet the same lines, prices and
// stock method.
void DeleteReceivingNote(benchmark::State &state)
{
    const int articles = int(state.range(0));
    const QString &metoda = methods[state.range(1)];
    const bool fifo = metoda == stock::metodaFifo;
    const bench::Size size = bench::sizeOf(state, 3);
    bench::BenchCompany files(size);
    const QString company = state.range(2) ? bench::serverCompany(size) : files.path();
    db::Database db(company);
    bench::Raw raw(company);

    bench::compareRounds(
        state,
        [&](bench::Untimed &untimed) {
            int posted = 0;
            untimed([&] { posted = postNote(db, metoda, articles); });
            // Opened after the posting, so it holds the deletion alone; its commit belongs to the
            // measured work.
            db::Transaction transaction(db);
            purchasing::ObrisiPrimku(db, 1, 2026, posted, false);
            transaction.commit();
        },
        [&](bench::Untimed &untimed) {
            QString broj;
            QString rbr;
            // Posted through the program's connection before the raw one begins its transaction.
            // The trade-book number is read here, while the header that holds it still exists;
            // both trade-book statements below need it.
            untimed([&] {
                broj = QString::number(postNote(db, metoda, articles));
                rbr = db.scalar(QStringLiteral("SELECT RBR_TK FROM PRIMKE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                               "AND \"BROJ PRIMKE\" = ?"),
                            { broj })
                          .toString();
            });
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(QStringLiteral("SELECT SkladisnaMetoda, RBR_TK, IZMJENA_CIJENA FROM PRIMKE WHERE SKLADISTE = 1 "
                                   "AND GODINA = 2026 AND \"BROJ PRIMKE\" = ?"),
                { broj });
            raw.run(QStringLiteral("SELECT SIFRA, KOLICINA, CIJENA FROM STAVKE_PRIMKI WHERE SKLADISTE = 1 "
                                   "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND TIP_STAVKE = 'ART'"),
                { broj });
            // A FIFO lot carries the number of its note, so one search a table covers the whole
            // note: 14 reads.
            if (fifo)
                for (const auto &[table, article] : useTables)
                    raw.run(QStringLiteral("SELECT 1 FROM %1 WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = ? "
                                           "LIMIT 1")
                                .arg(QLatin1String(table)),
                        { broj });
            for (int line = 0; line < linesPerNote; ++line) {
                const QString sifra = QString::number(articleOf(line, articles));
                // Under the average price the goods lie in lot 0, which doesn't tell one note from
                // another, so the search goes by article: 14 tables for 500 lines make 7000 reads.
                // Table and column names can't be bound as values and are put into the text.
                if (!fifo)
                    for (const auto &[table, article] : useTables)
                        raw.run(QStringLiteral("SELECT 1 FROM %1 WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                               "AND BROJ_PRIMKE = 0 AND %2 = ? LIMIT 1")
                                    .arg(QLatin1String(table), QLatin1String(article)),
                            { sifra });
                const QString lot = fifo ? broj : QStringLiteral("0");
                raw.run(QStringLiteral("SELECT KOLICINA, \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = 1 "
                                       "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    { lot, sifra });
                // The FIFO lot is this note's own and is deleted with it. Lot 0 is shared between
                // notes, so only the 5 pieces the line brought are taken off and the row stays.
                if (fifo)
                    raw.run(QStringLiteral("DELETE FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                           "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                        { lot, sifra });
                else
                    raw.run(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA - 5, "
                                           "KOLICINA_PRIVREMENO = KOLICINA_PRIVREMENO - 5 WHERE SKLADISTE = 1 "
                                           "AND GODINA = 2026 AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ?"),
                        { sifra });
            }
            raw.run(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND RBR = ?"),
                { rbr });
            raw.run(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET STANJE_ROBE = STANJE_ROBE - 100 "
                                   "WHERE SKLADISTE = 1 AND GODINA = 2026 AND RBR > ?"),
                { rbr });
            raw.run(QStringLiteral("DELETE FROM STAVKE_PRIMKI WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = ?"),
                { broj });
            raw.run(QStringLiteral("DELETE FROM PRIMKE WHERE SKLADISTE = 1 AND GODINA = 2026 AND \"BROJ PRIMKE\" = ?"),
                { broj });
            raw.run(QStringLiteral("COMMIT"));
        });
}

// Articles of the company, the stock method (0 FIFO, 1 average price),
// 1 for the company on a server (when a server is named), and 1 for the
// full year.
void methodsAndEngines(benchmark::internal::Benchmark *b)
{
    // The names follow the order in which DeleteReceivingNote() reads its ranges, 0 to 3. The
    // product makes four runs on a file, and four more when a server is named.
    b->ArgNames({ "articles", "method", "server", "year" });
    b->ArgsProduct({ { 10000 }, { 0, 1 }, { 0 }, { 0, 1 } });
    if (bench::serverNamed())
        b->ArgsProduct({ { 10000 }, { 0, 1 }, { 1 }, { 0, 1 } });
}

} // namespace notedeletion

// Wall-clock time, because waiting for the disk or the server would not show in CPU time.
BENCHMARK(notedeletion::DeleteReceivingNote)
    ->Apply(notedeletion::methodsAndEngines)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
