// Posting a receiving note of 30 articles on the large company, under each
// stock method, beside the raw SQLite statements that write the same rows:
// the number taken, the header, the trade-book row, the window's lines
// copied into the note's and the lots, in one transaction.

#include "company.h"
#include "measure.h"

#include "db/database.h"
#include "purchasing/receivingnoteposting.h"
#include "stock/engine/stocklots.h"


#include <benchmark/benchmark.h>

using namespace velto;

namespace {

constexpr int linesPerNote = 30;
constexpr int multiuser = 901;

const QString methods[] = { stock::metodaFifo, stock::metodaProsjecnaCijena, stock::metodaZadnjaCijena };

// The articles of the n-th note: 30 different ones, spread over the list.
int articleOf(int note, int line, int articles)
{
    return 1 + int((qint64(note) * linesPerNote + line) * 7919 % articles);
}

// The lines as the item entry leaves them in the temporary table.
void enterLines(db::Database &db, int note, int articles)
{
    for (int line = 0; line < linesPerNote; ++line) {
        const double nabavna = 1.0 + (note + line) % 50;
        const double cijena = nabavna * (1.2 + note % 3 * 0.1); // the selling price moves from note to note
        db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKE_PRIVREMENO (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, "
                               "SIFRA, KOLICINA, FAKTURNA_CIJENA, FAKTURNA_VRIJEDNOST, NETTO_FAKTURNA_VRIJEDNOST, "
                               "NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, MALOPRODAJNA_MARZA, "
                               "RBR_STAVKE, Multiuser_sifra) VALUES (1, 2026, 0, 'ART', ?, 5, ?, ?, ?, ?, ?, ?, ?, "
                               "20, ?, ?)"),
            { articleOf(note, line, articles), nabavna, 5 * nabavna, 5 * nabavna, nabavna, 5 * nabavna, cijena,
                5 * cijena, line + 1, multiuser });
    }
}

void PostReceivingNote(benchmark::State &state)
{
    const int articles = int(state.range(0));
    const QString &metoda = methods[state.range(1)];
    const bench::Size size = bench::sizeOf(state, 3);
    bench::BenchCompany files(size);
    const QString company = state.range(2) ? bench::serverCompany(size) : files.path();
    db::Database db(company);
    bench::Raw raw(company);
    int note = 0;

    purchasing::NewReceivingNote n = bench::purchaseNote(metoda, multiuser);

    int rawNote = 900000;
    const bool fifo = metoda == stock::metodaFifo;
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            untimed([&] { enterLines(db, ++note, articles); });
            n.typedNumber = 0; // the next free number, asked inside the transaction
            benchmark::DoNotOptimize(purchasing::postReceivingNote(db, n, {}, false));
            untimed([&] {
                db.exec(
                    QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { multiuser });
            });
        },
        [&](bench::Untimed &untimed) {
            const QString broj = QString::number(++rawNote);
            const QString code = QString::number(multiuser + 1);
            // The window's lines, as the program's side has them.
            untimed([&] {
                raw.run(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { code });
                for (int line = 0; line < linesPerNote; ++line)
                    raw.run(QStringLiteral("INSERT INTO STAVKE_PRIMKE_PRIVREMENO (SKLADISTE, GODINA, BROJ_PRIMKE, "
                                           "TIP_STAVKE, SIFRA, KOLICINA, NABAVNA_CIJENA, CIJENA, RBR_STAVKE, "
                                           "Multiuser_sifra) VALUES (1, 2026, 0, 'ART', ?, 5, 2, 3, ?, ?)"),
                        { QString::number(articleOf(rawNote, line, articles)), QString::number(line + 1), code });
            });
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            // The next free number, taken at saving.
            raw.run(QStringLiteral("SELECT MAX(\"BROJ PRIMKE\") FROM PRIMKE WHERE SKLADISTE = 1 AND GODINA = 2026"));
            raw.run(
                QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, \"SIFRA DOBAVLJACA\", "
                               "\"DOKUMENT DOBAVLJACA\", RBR_TK, SkladisnaMetoda, VALUTA, TIP_PRIMKE) "
                               "SELECT 1, 2026, ?, '2026-03-10', 1001, 'R-1', COALESCE(MAX(RBR), 0) + 1, ?, 1, 1 "
                               "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND GODINA = 2026"),
                { broj, metoda });
            raw.run(
                QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                               "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, STANJE_ROBE) "
                               "SELECT 1, 2026, COALESCE(MAX(RBR), 0) + 1, 'PRIMKA', ?, '2026-03-10', 'PRIMKA', 100, "
                               "100 FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND GODINA = 2026"),
                { broj });
            // The window's lines become the note's, and each its lot.
            raw.run(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                                   "KOLICINA, NABAVNA_CIJENA, CIJENA, RBR_STAVKE, GRUPA_POREZA, \"POREZ_%\") "
                                   "SELECT SKLADISTE, GODINA, ?, TIP_STAVKE, SIFRA, KOLICINA, NABAVNA_CIJENA, CIJENA, "
                                   "RBR_STAVKE, 'PDV', 25 FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"),
                { broj, code });
            raw.run(QStringLiteral("SELECT SIFRA, KOLICINA, NABAVNA_CIJENA, CIJENA FROM STAVKE_PRIMKE_PRIVREMENO "
                                   "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART' ORDER BY RBR_STAVKE"),
                { code });
            for (int line = 0; line < linesPerNote; ++line) {
                const QString sifra = QString::number(articleOf(rawNote, line, articles));
                if (fifo)
                    raw.run(
                        QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                       "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                       "VALUES (1, 2026, ?, ?, 5, 5, 2, 3)"),
                        { broj, sifra });
                else
                    raw.run(
                        QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                       "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                       "VALUES (1, 2026, 0, ?, 5, 5, 2, 3) "
                                       "ON CONFLICT (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA) DO UPDATE "
                                       "SET KOLICINA = KOLICINA + 5, KOLICINA_PRIVREMENO = KOLICINA_PRIVREMENO + 5, "
                                       "\"VELEPRODAJNA CIJENA\" = 3"),
                        { sifra });
            }
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace

// Articles of the company, the stock method (0 FIFO, 1 average price, 2
// last price), 1 for the company on a server (FIFO, 10 000 articles, when
// a server is named), and 1 for the full year (100 000 articles on a file).
void sizesMethodsAndEngines(benchmark::internal::Benchmark *b)
{
    b->ArgNames({ "articles", "method", "server", "year" });
    b->ArgsProduct({ { 10000, 100000 }, { 0, 1, 2 }, { 0 }, { 0 } });
    b->ArgsProduct({ { 100000 }, { 0, 1, 2 }, { 0 }, { 1 } });
    if (bench::serverNamed())
        b->Args({ 10000, 0, 1, 0 })->Args({ 10000, 0, 1, 1 });
}

BENCHMARK(PostReceivingNote)
    ->Apply(sizesMethodsAndEngines)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
