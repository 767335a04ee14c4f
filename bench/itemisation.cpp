// A 500-line specifikacija of the large company posted, cancelled and
// deleted as the specifikacija window and the list of specifikacije do it,
// every tenth line at a price above its lot's so that the posting levels
// them in a price change of 50 rows: beside the raw statements reading and
// writing the same rows, committed as the program commits them, each round
// under a number of its own or on a specifikacija of its own.

#include "wholesaleinvoice.h"

#include "db/database.h"
#include "db/transaction.h"
#include "sales/itemisations/itemisationcancellation.h"
#include "sales/itemisations/itemisationdeletion.h"
#include "sales/itemisations/itemisationposting.h"
#include "stock/engine/linetaxgroups.h"

#include <QDate>

#include <benchmark/benchmark.h>

using namespace velto;

namespace itemisation {
namespace {

// enter() stamps the temporary lines with this and post() hands it to the posting, so both must
// use the one constant.
constexpr int multiuser = 908;
// The raw statements of the posting have 7001 written into their text, so a change here must be
// made there as well.
constexpr int racun = 7001; // of book 2, which takes goods off stock
// Passed to spreadLots as the number of lots wanted, one for each line.
constexpr int lines = 500;
// The raw statements repeat this date and the next as text, '2026-03-10' and '2026-03-11'.
const QDate datum(2026, 3, 10);
const QDate datumStorna(2026, 3, 11);

// Lines are counted from 0, so 0, 10, 20 and on to 490 are levelled, 50 of the 500. Each loop that
// asks this must walk the lots in the same order and count every one of them, or the prices
// entered and the prices put back would belong to different lots.
bool levelled(int line)
{
    return line % 10 == 0;
}

// The specifikacije of one benchmark: its lots, the invoice they go with,
// and the lines entered as the line dialog enters them (outside the
// timing), a unit off each lot.
class Itemisations
{
public:
    // The connection is kept by reference and must outlive this object. The lots are chosen once,
    // so every round works on the same ones in the same order.
    Itemisations(db::Database &db, const bench::Size &size)
        : m_db(db)
        , m_lots(bench::spreadLots(size, lines))
    {
        bench::wholesaleInvoice(db, multiuser);
        // The header is written only if it is missing, since the three benchmarks here all use
        // this invoice and may meet a company where it already exists.
        if (!db.select(QStringLiteral("SELECT 1 FROM RACUNI WHERE SKLADISTE = 1 AND IRA = 2 AND GODINA = 2026 "
                                      "AND \"BROJ RACUNA\" = ?"),
                   { racun })
                 .next())
            db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, DATUM, "
                                   "STORNO) VALUES (1, 2, 2026, ?, -1, '2026-03-10', 0)"),
                { racun });
    }

    // Must be run before each post(), which uses up the lines entered here. The unit added to each
    // lot is the one that the posting takes off again, so the stock holds over many rounds.
    void enter()
    {
        // The two statements for each of the 500 lots are committed once, not a thousand times.
        db::Transaction transaction(m_db);
        int line = 0;
        for (const auto &[primka, sifra] : m_lots) {
            m_db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA + 1 WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                     "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                { primka, sifra });
            m_db.exec(QStringLiteral("INSERT INTO STAVKE_SPECIFIKACIJA_PRIVREMENO (SKLADISTE, GODINA, "
                                     "BROJ_SPECIFIKACIJE, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
                                     "NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, Multiuser_sifra) SELECT 1, 2026, 0, "
                                     "SIFRA_ARTIKLA, BROJ_PRIMKE, 1, \"NABAVNA CIJENA\", \"NABAVNA CIJENA\", "
                                     "\"VELEPRODAJNA CIJENA\" + ?, \"VELEPRODAJNA CIJENA\" + ?, ? FROM NABAVE "
                                     "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                { levelled(line) ? 1 : 0, levelled(line) ? 1 : 0, multiuser, primka, sifra });
            // Raised only after the insert, which asks about the line twice.
            ++line;
        }
        transaction.commit();
    }

    // Posts the lines that enter() left under the shared code. The number and the price change it
    // was given come back in the result.
    sales::PostedItemisation post()
    {
        sales::NewItemisation s;
        s.skladiste = 1;
        s.godina = 2026;
        // The same number is asked for in every round, so callers take the number from the result
        // and do not count on 1.
        s.broj = 1;
        s.datum = datum;
        s.ira = 2;
        s.brojRacuna = racun;
        s.multiuser = multiuser;
        return sales::ProknjiziSpecifikaciju(m_db, s);
    }

    // For callers that need the price change as well as the number; posted() passes on the number
    // alone.
    sales::PostedItemisation enterAndPost()
    {
        enter();
        return post();
    }

    // One posted outside the timing: its number.
    int posted(bench::Untimed &untimed)
    {
        int broj = 0;
        // The number is carried out through a captured variable, as the work has to run inside the
        // function handed to untimed.
        untimed([&] { broj = enterAndPost().broj; });
        return broj;
    }

    // A reference into this object, valid while the object lives.
    const QList<std::pair<qint64, qint64>> &lots() const { return m_lots; }

private:
    db::Database &m_db;
    QList<std::pair<qint64, qint64>> m_lots;
};

// The order follows the statements that ask for BROJ_PRIMKE first and SIFRA_ARTIKLA second; an
// insert that names the article first cannot use this.
QStringList key(qint64 primka, qint64 sifra)
{
    return { QString::number(primka), QString::number(sifra) };
}

// Each lot's prices read and its quantity written: a unit taken off
// (`unit` -1) or given back (1).
void throughTheLots(bench::Raw &raw, const QList<std::pair<qint64, qint64>> &lots, int unit)
{
    // Used in both directions, by the posting with -1 and by goodsBack with 1. Each lot takes a
    // read and a write, 1000 statements in all.
    for (const auto &[primka, sifra] : lots) {
        raw.run(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\", \"NABAVNA CIJENA\", KOLICINA FROM NABAVE "
                               "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            key(primka, sifra));
        // The unit is bound twice, once for each quantity, and comes ahead of the lot's key.
        raw.run(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA + ?, KOLICINA_PRIVREMENO = "
                               "KOLICINA_PRIVREMENO + ? WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = ? "
                               "AND SIFRA_ARTIKLA = ?"),
            QStringList { QString::number(unit), QString::number(unit) } + key(primka, sifra));
    }
}

// The book's row of a document appended, the rows' running value after it.
void bookRow(bench::Raw &raw, const QString &tip, const QString &opis)
{
    // The number is taken from the book itself, and inside a transaction a second call sees the
    // row of the first: after row 120, two calls give 121 and 122. The amounts are fixed at 0, as
    // only the write is wanted.
    raw.run(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                           "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, STANJE_ROBE) "
                           "SELECT 1, 2026, MAX(RBR) + 1, ?, 99999, '2026-03-11', ?, 0, 0, 0 "
                           "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND GODINA = 2026"),
        { tip, opis });
}

// What the reversal of a specifikacija reads before goods move: its header,
// its lines in their order and each line's latest stock-taking; then each
// line's levelled price, lot and goods back.
void goodsBack(bench::Raw &raw, const sales::PostedItemisation &s, const QList<std::pair<qint64, qint64>> &lots)
{
    // The specifikacija must be posted already, as its own number and that of its price change are
    // both used below.
    const QStringList broj { QString::number(s.broj) };
    raw.run(QStringLiteral("SELECT DATUM, IRA, BROJ_RACUNA, RBR_TK, IZMJENA_CIJENA, STORNO FROM SPECIFIKACIJE "
                           "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_SPECIFIKACIJE = ?"),
        broj);
    raw.run(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA_ARTIKLA, CIJENA, NABAVNA_CIJENA, KOLICINA FROM "
                           "STAVKE_SPECIFIKACIJA WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_SPECIFIKACIJE = ? "
                           "ORDER BY SIFRA_ARTIKLA, BROJ_PRIMKE"),
        broj);
    // A pass of its own over all the lots, ended before the first quantity is changed. The invoice
    // deletion benchmark makes the same read lot by lot, between its updates.
    for (const auto &[primka, sifra] : lots)
        raw.run(QStringLiteral("SELECT MAX(BROJ_INVENTURE) FROM STAVKE_INVENTURA WHERE SKLADISTE = 1 "
                               "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            key(primka, sifra));
    // Asked for every line, though only the levelled ones were entered at another price; for the
    // others the search itself is the cost.
    for (const auto &[primka, sifra] : lots)
        raw.run(QStringLiteral("SELECT STARA_CIJENA FROM STAVKE_IZMJENA_CIJENA WHERE SKLADISTE = 1 AND GODINA = 2026 "
                               "AND BROJ_IZMJENE_CIJENA = ? AND BROJ_PRIMKE = ? AND ARTIKAL = ?"),
            QStringList { QString::number(s.izmjenaCijena) } + key(primka, sifra));
    // Comes last, so that all the reads above see the lots as the posting left them.
    throughTheLots(raw, lots, 1);
}

// The lots of the levelled lines given their old selling price, a unit
// below the one the levelling set.
void oldPrices(bench::Raw &raw, const QList<std::pair<qint64, qint64>> &lots)
{
    // The counter moves on for every lot, levelled or not, because the increment is in the
    // condition. With 500 lots, 50 are updated.
    int line = 0;
    for (const auto &[primka, sifra] : lots)
        if (levelled(line++))
            raw.run(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = \"VELEPRODAJNA CIJENA\" - 1 WHERE "
                                   "SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                key(primka, sifra));
}

// Only the program's side enters lines first. The raw side writes finished rows under numbers from
// 90001 up, apart from those the program gives out.
void PostAnItemisation(benchmark::State &state)
{
    bench::OpenedCompany opened(state, 2);
    Itemisations itemisations(opened.db, opened.size);
    QString fill;
    // The program's own statement is reused so that both sides fill in the tax groups alike. The
    // space at the end of the prefix matters: without it, a statement on
    // STAVKE_SPECIFIKACIJA_PRIVREMENO would match too. If several match, the last is kept.
    for (const QString &statement : stock::upitiDopunePoreznihGrupa())
        if (statement.startsWith(QStringLiteral("UPDATE STAVKE_SPECIFIKACIJA ")))
            fill = statement;
    int rawNumber = 90000;
    bench::compareRounds(
        state,
        [&](bench::Untimed &untimed) {
            // Entering the lines is kept out of the time; the posting on the next line is what is
            // measured.
            untimed([&] { itemisations.enter(); });
            itemisations.post();
        },
        [&](bench::Untimed &) {
            bench::Raw &raw = opened.raw;
            const QStringList broj { QString::number(++rawNumber) };
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(QStringLiteral("SELECT STORNO FROM RACUNI WHERE SKLADISTE = 1 AND IRA = 2 AND GODINA = 2026 "
                                   "AND \"BROJ RACUNA\" = 7001"));
            raw.run(QStringLiteral("SELECT SKIDA FROM KNJIGE_IRA WHERE SIFRA = 2"));
            raw.run(QStringLiteral("SELECT 1 FROM SPECIFIKACIJE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND BROJ_SPECIFIKACIJE = ?"),
                broj);
            // Adding two lists joins them, so broj + broj is a list of two values, 90001 and 90001
            // in the first round: the price change and the specifikacija share a number.
            raw.run(QStringLiteral("INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, "
                                   "BROJ_SPECIFIKACIJE, DATUM) VALUES (1, 2026, ?, ?, '2026-03-10')"),
                broj + broj);
            // Counted from 0, as in enter(), so the same 50 lots get a price change row.
            int line = 0;
            for (const auto &[primka, sifra] : itemisations.lots())
                if (levelled(line++))
                    raw.run(QStringLiteral("INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, "
                                           "BROJ_IZMJENE_CIJENA, BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, "
                                           "NOVA_CIJENA) VALUES (1, 2026, ?, ?, ?, 1, 10, 11)"),
                        broj + key(primka, sifra));
            // The row of the price change is appended before that of the specifikacija, so it has
            // the lower number.
            bookRow(raw, QStringLiteral("IZMJENA CIJENA"), QStringLiteral("IZMJENA CIJENA (NIVELACIJA)"));
            bookRow(raw, QStringLiteral("SPECIFIKACIJA"), QStringLiteral("SPECIFIKACIJA"));
            raw.run(QStringLiteral("INSERT INTO SPECIFIKACIJE (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, DATUM, IRA, "
                                   "GODINA_RACUNA, BROJ_RACUNA, RBR_TK, IZMJENA_CIJENA) VALUES (1, 2026, ?, "
                                   "'2026-03-10', 2, 2026, 7001, 0, ?)"),
                broj + broj);
            // The raw side takes the unit off each lot, which goodsBack returns when a
            // specifikacija is undone.
            throughTheLots(raw, itemisations.lots(), -1);
            // The article is bound before the note here, so the list is built by hand and not by
            // key().
            for (const auto &[primka, sifra] : itemisations.lots())
                raw.run(QStringLiteral("INSERT INTO STAVKE_SPECIFIKACIJA (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, "
                                       "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, "
                                       "CIJENA, VRIJEDNOST) VALUES (1, 2026, ?, ?, ?, 1, 6, 6, 10, 10)"),
                    broj + QStringList { QString::number(sifra), QString::number(primka) });
            // Run after the inserts so that the new lines are there to be filled in, and before
            // the commit so that it belongs to the same transaction.
            raw.run(fill);
            raw.run(QStringLiteral("COMMIT"));
        });
}

// Undoing a specifikacija posted for each round outside the timing: `undo`
// takes the program's connection and its number. The raw statements,
// begun and committed around `rawWork`, work on one posted the same way
// for each of their rounds: its goods back onto their lots and its
// levelled lots at their old prices first.
template <typename Undo, typename RawWork> void compareUndoing(benchmark::State &state, Undo undo, RawWork rawWork)
{
    // Each benchmark opens its own company and prepares its own lots, then both sides work through
    // the same Itemisations object.
    bench::OpenedCompany opened(state, 2);
    Itemisations itemisations(opened.db, opened.size);
    // The arguments are worked out before undo is called, so the specifikacija is posted, outside
    // the time, before the undoing starts.
    bench::compareRounds(
        state, [&](bench::Untimed &untimed) { undo(opened.db, itemisations.posted(untimed)); },
        [&](bench::Untimed &untimed) {
            sales::PostedItemisation posted;
            // Done on the program's connection and finished before the raw one begins its
            // transaction, so the raw side finds the posted rows and does not compete for the
            // write lock. The whole result is kept because the price change's number is needed
            // too.
            untimed([&] { posted = itemisations.enterAndPost(); });
            opened.raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            goodsBack(opened.raw, posted, itemisations.lots());
            oldPrices(opened.raw, itemisations.lots());
            // The two numbers are passed apart, the specifikacija's first. Both are lists of one
            // value, ready to be bound alone or joined.
            rawWork(opened.raw, QStringList { QString::number(posted.broj) },
                QStringList { QString::number(posted.izmjenaCijena) });
            opened.raw.run(QStringLiteral("COMMIT"));
        });
}

// Both documents stay in their tables, marked with STORNO -1 and a date, and each has a row of its
// own added to the book.
void CancelAnItemisation(benchmark::State &state)
{
    compareUndoing(
        state,
        [](db::Database &db, int broj) {
            sales::StornirajSpecifikaciju(db, { 1, 2026, broj, datumStorna, false });
        },
        [](bench::Raw &raw, const QStringList &broj, const QStringList &izmjena) {
            // The price change is reversed first and the specifikacija second, the order in which
            // the posting wrote their rows.
            bookRow(raw, QStringLiteral("STORNO IZMJENE CIJENA"), QStringLiteral("Storno izmjene cijena"));
            raw.run(QStringLiteral("UPDATE IZMJENE_CIJENA SET STORNO = -1, DATUM_STORNA = '2026-03-11' "
                                   "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_IZMJENE_CIJENA = ?"),
                izmjena);
            bookRow(raw, QStringLiteral("STORNO SPECIFIKACIJE"), QStringLiteral("Storno specifikacije"));
            // Bound to broj, where the update of IZMJENE_CIJENA above takes izmjena; the two
            // numbers need not be equal.
            raw.run(QStringLiteral("UPDATE SPECIFIKACIJE SET STORNO = -1, DATUM_STORNA = '2026-03-11' "
                                   "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_SPECIFIKACIJE = ?"),
                broj);
        });
}

// Nothing is added to the book here: the rows of both documents are removed, then the documents
// themselves.
void DeleteAnItemisation(benchmark::State &state)
{
    compareUndoing(
        state,
        [](db::Database &db, int broj) {
            sales::ObrisiSpecifikaciju(db, { 1, 2026, broj, false });
        },
        [](bench::Raw &raw, const QStringList &broj, const QStringList &izmjena) {
            // Its two rows go, and the rows after them take their value back.
            raw.run(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND RBR IN (SELECT RBR_TK FROM SPECIFIKACIJE WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND BROJ_SPECIFIKACIJE = ? UNION SELECT RBR_TK FROM IZMJENE_CIJENA WHERE "
                                   "SKLADISTE = 1 AND GODINA = 2026 AND BROJ_IZMJENE_CIJENA = ?)"),
                broj + izmjena);
            // Still reads RBR_TK from the header, so it must run before the loops below. If the
            // specifikacija's row was 122, the rows from 123 on are changed; the row itself is
            // already gone, but its number is still in the header.
            raw.run(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET STANJE_ROBE = STANJE_ROBE + 1 "
                                   "WHERE SKLADISTE = 1 AND GODINA = 2026 AND RBR > (SELECT RBR_TK FROM SPECIFIKACIJE "
                                   "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_SPECIFIKACIJE = ?)"),
                broj);
            // A table's name cannot be bound as a value, so it is put into the text, while the
            // number stays a parameter. The rows of the price change go before their header.
            for (const char *table : { "STAVKE_IZMJENA_CIJENA", "IZMJENE_CIJENA" })
                raw.run(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                       "AND BROJ_IZMJENE_CIJENA = ?")
                            .arg(QLatin1String(table)),
                    izmjena);
            // The lines go first and the header last, by which time no statement needs its RBR_TK
            // any more.
            for (const char *table : { "STAVKE_SPECIFIKACIJA", "SPECIFIKACIJE" })
                raw.run(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                       "AND BROJ_SPECIFIKACIJE = ?")
                            .arg(QLatin1String(table)),
                    broj);
        });
}

} // namespace
} // namespace itemisation

// Five rounds, fixed, because each one enters 500 lines outside the time that the library sees,
// and a count chosen by the library could make the run very long.
BENCHMARK(itemisation::PostAnItemisation)
    ->Apply(bench::sizesEnginesAndYears)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Wall-clock time is reported, so time spent waiting for the disk or for a server process is
// included.
BENCHMARK(itemisation::CancelAnItemisation)
    ->Apply(bench::sizesEnginesAndYears)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The same arguments and count as the two above, so the three results can be set side by side.
BENCHMARK(itemisation::DeleteAnItemisation)
    ->Apply(bench::sizesEnginesAndYears)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
