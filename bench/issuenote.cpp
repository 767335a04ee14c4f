// Posting an issue note of 100 lines on the large company: the number
// settled, the trade-book row of the lines' value, the header, each lot
// tested and lowered, the lines moved by three statements and the tax
// group filled in, in one transaction, beside the raw SQLite statements
// that do the same work.

#include "company.h"
#include "measure.h"

#include "stock/notes/stocknotes.h"

#include "db/database.h"

#include <QDate>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

constexpr int noteCode = 905;
constexpr int noteLines = 100;

void PostAnIssueNote(benchmark::State &state)
{
    const bench::Size size = bench::sizeOf(state, 2);
    const int articles = size.articles;
    bench::BenchCompany files(size);
    const QString company = state.range(1) ? bench::serverCompany(size) : files.path();
    db::Database db(company);
    bench::Raw raw(company);

    qint64 lot = 0;
    const auto nextLot = [&] { return (lot++ * 7919 + 29) % size.lots(); };
    stock::NewStockNote note { 1, 2026, noteCode, 0, QDate(2026, 3, 10), QStringLiteral("Reprezentacija"), 0, false };
    int broj = 0;
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            // The dialog's lines, each one unit of a lot, given back to the
            // lot first so that the lots keep their stock over the run.
            note.broj = ++broj;
            untimed([&] {
                for (int l = 0; l < noteLines; ++l) {
                    const qint64 i = nextLot();
                    const int primka = int(1 + i / bench::Size::linesPerNote);
                    const int sifra = int(1 + i % articles);
                    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA + 1 WHERE SKLADISTE = 1 "
                                           "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                        { primka, sifra });
                    stock::upisiStavkuNote(db, stock::StockNote::Izdatnica, { 1, 2026, 0, sifra, primka, 1, noteCode });
                }
            });
            stock::proknjiziNotu(db, stock::StockNote::Izdatnica, note);
        },
        [&] {
            static int rawBroj = 1000000;
            const QString number = QString::number(++rawBroj);
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(QStringLiteral("SELECT 1 FROM IZDATNICE WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ = ?"),
                { number });
            raw.run(QStringLiteral("SELECT RBR, STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 "
                                   "AND GODINA = 2026 ORDER BY RBR DESC LIMIT 1"));
            raw.run(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                                   "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, PRODAJA_POREZ, "
                                   "PRODAJA_UKUPNO, STANJE_ROBE) VALUES (1, 2026, ?, 'IZDATNICA', ?, '2026-03-10', "
                                   "'IZDATNICA', -100, 0, 0, 0, -100)"),
                { number, number });
            raw.run(QStringLiteral("INSERT INTO IZDATNICE (SKLADISTE, GODINA, BROJ, DATUM, OPIS, RBR_TK) "
                                   "VALUES (1, 2026, ?, '2026-03-10', 'Reprezentacija', ?)"),
                { number, number });
            for (int l = 0; l < noteLines; ++l) {
                const qint64 i = nextLot();
                const QString primka = QString::number(1 + i / bench::Size::linesPerNote);
                const QString sifra = QString::number(1 + i % articles);
                // The goods leave the lot's quantity and its free quantity,
                // as the posting writes them.
                raw.run(QStringLiteral("SELECT KOLICINA, \"VELEPRODAJNA CIJENA\", KOLICINA_PRIVREMENO FROM NABAVE "
                                       "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    { primka, sifra });
                raw.run(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA - 1, KOLICINA_PRIVREMENO = "
                                       "KOLICINA_PRIVREMENO - 1 WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                       "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    { primka, sifra });
                raw.run(
                    QStringLiteral("INSERT INTO STAVKE_IZDATNICA (SKLADISTE, GODINA, BROJ, SIFRA_ARTIKLA, BROJ_PRIMKE, "
                                   "KOLICINA, CIJENA, VRIJEDNOST) VALUES (1, 2026, ?, ?, ?, 1, 3, 3)"),
                    { number, sifra, primka });
            }
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace

BENCHMARK(PostAnIssueNote)->Apply(bench::sizesEnginesAndYears)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
