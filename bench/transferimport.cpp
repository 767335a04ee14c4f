// Bringing in a transfer package of 100 receiving packageNotes of 30 lines each
// on the large company, FIFO, beside the raw SQLite statements that do the
// same work: the package's packageNotes and lines read, each line's article found
// by name, and the header, trade-book row, lines and lots written, in one
// transaction.

#include "company.h"
#include "measure.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/transaction.h"
#include "exchange/packageimport.h"
#include "exchange/packagemaking.h"
#include "state/programfolder.h"
#include "stock/engine/stocklots.h"

#include <QDir>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

// With 30 lines a note this makes 3000 lines in a package, and as many lots in each round.
constexpr int packageNotes = 100;
constexpr int packageLinesPerNote = 30;

int packageArticleOf(int note, int line, int articles)
{
    // The product is taken in qint64, so larger packages do not overflow int before the remainder
    // brings it back into range.
    return 1 + int((qint64(note) * packageLinesPerNote + line) * 7919 % articles);
}

// A package of the company's own code lists and articles holding the
// packageNotes, as another installation of the same articles would send it.
void makePackage(db::Database &company, const QString &path, int articles)
{
    // An empty range: the code lists, the warehouses, no note.
    exchange::PripremiPaket(company, { exchange::PackageKind::ReceivingNotes, 1, 1, 0 }, path);
    // The package is opened as a database of its own and filled in one transaction, which saves a
    // commit for each of its thousands of inserts.
    db::Database package(path, db::Database::Kind::Standalone);
    db::Transaction transaction(package);
    // The benchmark later tells the senders apart by updating this row. Without a row that UPDATE
    // would change nothing, so one is added when the table is empty.
    if (!package.scalar(QStringLiteral("SELECT 1 FROM PODACI_FIRME")).isValid())
        package.exec(QStringLiteral("INSERT INTO PODACI_FIRME (NAZIV) VALUES ('Pošiljatelj d.o.o.')"));
    // Collects the articles the lines use, so that only these are copied into the package.
    QList<int> taken;
    for (int note = 1; note <= packageNotes; ++note) {
        package.exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, "
                                    "\"DOKUMENT DOBAVLJACA\", TIP_PRIMKE) VALUES (1, 2026, ?, '2026-03-10', 'R-1', 1)"),
                     { note });
        for (int line = 0; line < packageLinesPerNote; ++line) {
            const int sifra = packageArticleOf(note, line, articles);
            const double nabavna = 1.0 + (note + line) % 50;
            package.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                                        "KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, "
                                        "MALOPRODAJNA_MARZA, RBR_STAVKE) VALUES (1, 2026, ?, 'ART', ?, 5, ?, ?, ?, ?, "
                                        "20, ?)"),
                         { note, sifra, nabavna, 5 * nabavna, nabavna * 1.3, 5 * nabavna * 1.3, line + 1 });
            // Each article is kept once, which holds the list to the number of different articles;
            // the loop below searches it for every article of the company.
            if (!taken.contains(sifra))
                taken << sifra;
        }
    }
    // The articles are copied from the company itself, with their names unchanged, so that the
    // import finds each one by name.
    QSqlQuery a = company.exec(QStringLiteral("SELECT SIFRA, OPIS, NAZIV, GRUPA_A, GRUPA_P FROM ARTIKLI WHERE SIFRA <= ?"),
                               { articles });
    while (a.next())
        if (taken.contains(a.value(0).toInt()))
            package.exec(QStringLiteral("INSERT INTO ARTIKLI (SIFRA, OPIS, NAZIV, GRUPA_A, GRUPA_P) VALUES (?, ?, ?, ?, ?)"),
                         { a.value(0), a.value(1), a.value(2), a.value(3), a.value(4) });
    // The commit has to come before the package is read through other connections, which would not
    // see the rows until then.
    transaction.commit();
}

void ImportReceivingNotePackage(benchmark::State &state)
{
    setProgramFolder(QStringLiteral(VELTO_PROGRAM_DIR));
    const int articles = int(state.range(0));
    bench::BenchCompany files(bench::Size { articles });
    db::Database db(files.path());
    // A company cached before the record of brought-in notes gets it here.
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS DONESENI_DOKUMENTI (VRSTA TEXT NOT NULL, POSILJATELJ TEXT NOT NULL, "
                           "SKLADISTE_POSILJATELJA TEXT NOT NULL, GODINA INTEGER NOT NULL, BROJ_POSILJATELJA INTEGER "
                           "NOT NULL, SKLADISTE INTEGER NOT NULL, BROJ INTEGER NOT NULL, PRIMARY KEY (VRSTA, "
                           "POSILJATELJ, SKLADISTE_POSILJATELJA, GODINA, BROJ_POSILJATELJA))"));
    // The package lies in the same folder as the company's file.
    const QString path = QDir(QFileInfo(files.path()).absolutePath()).filePath(QStringLiteral("primke.vlt"));
    makePackage(db, path, articles);
    // makePackage has closed its own connection by now; this one stays open over the rounds to
    // change the sender.
    db::Database package(path, db::Database::Kind::Standalone);
    // Warehouse 1, 2026 and FIFO are also what the raw inserts write, so both sides fill the same
    // part of the tables.
    exchange::ImportContext ctx;
    ctx.skladiste = 1;
    ctx.godina = 2026;
    ctx.skladisnaMetoda = stock::metodaFifo;
    // Every day's rates are there: nothing is asked.
    ctx.askRate = [](const QString &) { return std::optional<QString>(QStringLiteral("1")); };
    // Raised before use, so the rounds send as 1, 2, 3 and so on.
    int sender = 0;

    // Two raw connections, as the notes are read from one file and written to the other.
    bench::Raw raw(files.path());
    bench::Raw rawPackage(path);
    // The raw rounds commit, so their note numbers must not repeat. The counter lives outside the
    // round and goes on: the first round writes 900001 to 900100, the second starts at 900101.
    int rawNote = 900000;
    // The same key expression is put around the column and the bound name, so both are compared in
    // the same form.
    const QString byName = QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE ") + db::croatianKey(QStringLiteral("NAZIV"))
        + QStringLiteral(" = ") + db::croatianKey(QStringLiteral("?"));
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            // Each package comes from another sender: none is refused as
            // brought in before.
            untimed([&] { package.exec(QStringLiteral("UPDATE PODACI_FIRME SET OIB = ?"), { QString::number(++sender) }); });
            // The import is given the path, not the open connection, so the new sender must
            // already be written to the file.
            benchmark::DoNotOptimize(exchange::DonesiPaket(db, exchange::PackageKind::ReceivingNotes, path, ctx));
        },
        [&] {
            // IMMEDIATE takes the write lock at the start, not at the first insert.
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            rawPackage.run(QStringLiteral("SELECT * FROM PRIMKE WHERE SKLADISTE = 1 AND GODINA = 2026"));
            for (int note = 1; note <= packageNotes; ++note) {
                const QString broj = QString::number(++rawNote);
                // The header takes the number of the book row that the next statement writes, and
                // both compute it as MAX + 1. With 40 rows in the book the header gets 41 and the
                // row then gets 41 too; in the other order the header would get 42. COALESCE makes
                // the first number 1 when the book is empty.
                raw.run(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, RBR_TK, "
                                       "SkladisnaMetoda, VALUTA, TIP_PRIMKE) SELECT 1, 2026, ?, '2026-03-10', "
                                       "COALESCE(MAX(RBR), 0) + 1, 'FIFO', 1, 1 FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                       "WHERE SKLADISTE = 1 AND GODINA = 2026"),
                        { broj });
                raw.run(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                                       "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, STANJE_ROBE) "
                                       "SELECT 1, 2026, COALESCE(MAX(RBR), 0) + 1, 'PRIMKA', ?, '2026-03-10', 'PRIMKA', "
                                       "100, 100 FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND GODINA = 2026"),
                        { broj });
                // The package knows its notes by their own numbers, 1 to 100, so this reads by
                // note and not by broj.
                rawPackage.run(QStringLiteral("SELECT * FROM STAVKE_PRIMKI WHERE SKLADISTE = 1 AND GODINA = 2026 AND "
                                              "BROJ_PRIMKE = ?"),
                               { QString::number(note) });
                for (int line = 0; line < packageLinesPerNote; ++line) {
                    const int article = packageArticleOf(note, line, articles);
                    const QString sifra = QString::number(article);
                    // The search is run for its cost; the article's number is already known from
                    // packageArticleOf and goes straight into the inserts.
                    raw.run(byName, { bench::BenchCompany::name(article) });
                    raw.run(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                                           "KOLICINA, NABAVNA_CIJENA, CIJENA, RBR_STAVKE, GRUPA_POREZA, \"POREZ_%\") "
                                           "VALUES (1, 2026, ?, 'ART', ?, 5, 2, 3, ?, 'PDV', 25)"),
                            { broj, sifra, QString::number(line + 1) });
                    // A new lot is wholly free, so both quantities start at the 5 received.
                    raw.run(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                           "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                           "VALUES (1, 2026, ?, ?, 5, 5, 2, 3)"),
                            { broj, sifra });
                }
            }
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace

// Each iteration leaves its notes in the company, so later ones import into slightly fuller
// tables; three keep that growth small.
BENCHMARK(ImportReceivingNotePackage)
    ->ArgNames({ "articles" })
    ->Arg(100000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
