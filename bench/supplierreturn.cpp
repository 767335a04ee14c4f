// Posting and deleting a return of 200 lines to a supplier on the large
// company, beside the raw statements doing the same work. The posting: the
// number settled, the trade-book row of the lines' value, the header, each
// lot tested against the line and lowered, the lines moved with their tax
// group and the lots' free quantities counted again. The deletion: the
// guards of later price changes and stock-takings of each lot, the goods
// back on their lots, the trade-book row gone and the book's running value
// written again, lines and header deleted.

#include "openedcompany.h"

#include "db/transaction.h"
#include "stock/stocktaking/lotremovals.h"

#include <QDate>
#include <QSqlQuery>

namespace velto::bench {
namespace {

// Key of the unposted lines the program enters and posts. The raw posting uses the two codes above
// it: 913 holds the lines kept for the whole run, 912 the copy that a round posts and deletes.
constexpr int returnCode = 911;
// Both the program's lines and the kept raw lines come from ReturnLots::enter, so this one number
// sets the size of a return on both sides.
constexpr int returnLines = 200;

// The lots of a return, spread over the company's notes, each given back
// the piece a return takes so that the lots keep their stock over a run.
class ReturnLots
{
public:
    explicit ReturnLots(Size size)
        : m_size(size)
    {
    }

    // Gives the note and article of the next lot by stepping 7919 lots ahead and wrapping at the
    // number of lots. The first call has i = 31 and so article 32; the second has i = 7950,
    // article 7951 in a company of 10 000 articles. The two divisions must follow the way lots are
    // laid out over notes and articles, or the UPDATE in enter finds no row. The product is
    // computed in 64 bits.
    std::pair<int, int> next()
    {
        const qint64 i = (m_lot++ * 7919 + 31) % m_size.lots();
        return { int(1 + i / Size::linesPerNote), int(1 + i % m_size.articles) };
    }

    // The program's lines of one return, one piece of each lot.
    void enter(db::Database &db, int broj)
    {
        // The quantities and lines of the whole return are committed together, one commit instead
        // of one for each statement.
        db::Transaction transaction(db);
        for (int l = 0; l < returnLines; ++l) {
            const auto [primka, sifra] = next();
            // The piece is added before the line is entered: a lot standing at 0 holds 1 when the
            // line asks for 1.
            db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA + 1 WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                { primka, sifra });
            stock::UpisiStavkuOtpisa(db, stock::povratnicaDobavljacu(), { 1, 2026, broj, returnCode }, sifra, primka, 1);
        }
        transaction.commit();
    }

    // Posts the lines that enter has stored under the same broj and returnCode, so enter has to
    // come first. The number returned is the one by which the deletion finds the return
    // afterwards.
    int post(db::Database &db, int broj)
    {
        db::Transaction transaction(db);
        const int posted = stock::KnjiziOtpis(db, stock::povratnicaDobavljacu(),
            { { 1, 2026, broj, returnCode }, QDate(2026, 3, 10), QStringLiteral("Reklamacija"), 0, false, 1 });
        transaction.commit();
        return posted;
    }

    // Reads the posted lines, not the unposted ones, so it is of use only after post; for a number
    // without posted lines the list is empty. The pairs are note and article, in the order next()
    // gives them.
    QList<std::pair<int, int>> lotsOf(db::Database &db, int broj)
    {
        QSqlQuery q = db.exec(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA_ARTIKLA FROM STAVKE_POVRATNICA_DOBAVLJACIMA "
                                             "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_POVRATNICE_DOBAVLJACU = ?"),
            { broj });
        QList<std::pair<int, int>> lots;
        while (q.next())
            lots << std::pair { q.value(0).toInt(), q.value(1).toInt() };
        return lots;
    }

private:
    Size m_size;
    // Never set back, so returns entered one after another go on along the lots instead of taking
    // the same ones again.
    qint64 m_lot = 0;
};

// Each side has its own supply of lines. The program enters a fresh return before each round,
// while the raw side copies one kept return to a working code and posts the copy. Entering and
// copying are left out of the time, so both measurements begin with the lines already waiting.
void PostASupplierReturn(benchmark::State &state)
{
    OpenedCompany company(state, 2);
    ReturnLots lots(company.size);
    // The raw statements read lines that stay for every round.
    lots.enter(company.db, 0);
    // Has to run before the kept lines are moved to returnCode + 2, because it looks for them
    // under returnCode. The lots are the same in each raw round, so they are read once.
    const QList<std::pair<int, int>> rawLots = [&] {
        QList<std::pair<int, int>> read;
        QSqlQuery q = company.db.exec(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA_ARTIKLA FROM "
                                                     "STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO WHERE Multiuser_sifra = ?"),
            { returnCode });
        while (q.next())
            read << std::pair { q.value(0).toInt(), q.value(1).toInt() };
        return read;
    }();
    // They stay under a code of their own; each round copies them to the
    // code the raw statements post and delete, as the window's lines.
    company.db.exec(QStringLiteral("UPDATE STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO SET Multiuser_sifra = ? "
                                   "WHERE Multiuser_sifra = ?"),
        { returnCode + 2, returnCode });
    // Used for both the target and the source of the copy, which keeps the columns in step; arg()
    // fills both places of %1. Multiuser_sifra is left out because it is the one value the copy
    // changes.
    const QString lineColumns = QStringLiteral("SKLADISTE, GODINA, BROJ_POVRATNICE_DOBAVLJACU, SIFRA_ARTIKLA, "
                                               "BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, "
                                               "VRIJEDNOST");
    int broj = 0;
    // The raw numbers begin at 1000001, far from the program's, which count up from 1, so that the
    // two sides do not post under the same number.
    int rawBroj = 1000000;
    compare(
        state,
        [&](Untimed &untimed) {
            // Raised once for the round, so that the lines entered and the return posted carry the
            // same number.
            ++broj;
            untimed([&] { lots.enter(company.db, broj); });
            lots.post(company.db, broj);
        },
        [&](Untimed &untimed) {
            const QString number = QString::number(++rawBroj);
            const QString code = QString::number(returnCode + 1);
            Raw &raw = company.raw;
            // The posting below deletes the lines under this code, so each round needs a new copy;
            // the kept lines are only read.
            untimed([&] {
                raw.run(QStringLiteral("INSERT INTO STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO (%1, Multiuser_sifra) "
                                       "SELECT %1, ? FROM STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO "
                                       "WHERE Multiuser_sifra = ?")
                            .arg(lineColumns),
                    { code, QString::number(returnCode + 2) });
            });
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(QStringLiteral("SELECT 1 FROM POVRATNICE_DOBAVLJACIMA WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND BROJ_POVRATNICE_DOBAVLJACU = ?"),
                { number });
            raw.run(QStringLiteral("SELECT SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, CIJENA FROM "
                                   "STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO WHERE Multiuser_sifra = ?"),
                { code });
            raw.run(QStringLiteral("SELECT RBR, STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 "
                                   "AND GODINA = 2026 ORDER BY RBR DESC LIMIT 1"));
            // The number serves as both the row number and the document number. The balance read
            // before is not used: the amounts are fixed, as only the work of the insert counts.
            raw.run(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                                   "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, PRODAJA_POREZ, "
                                   "PRODAJA_UKUPNO, STANJE_ROBE) VALUES (1, 2026, ?, 'POVRATNICA DOBAVLJAČU', ?, "
                                   "'2026-03-10', 'POVRATNICA DOBAVLJAČU', -200, 0, 0, 0, -200)"),
                { number, number });
            raw.run(QStringLiteral("INSERT INTO POVRATNICE_DOBAVLJACIMA (SKLADISTE, GODINA, BROJ_POVRATNICE_DOBAVLJACU, "
                                   "DATUM, OPIS, RBR_TK, SIFRA_DOBAVLJACA) VALUES (1, 2026, ?, '2026-03-10', "
                                   "'Reklamacija', ?, 1)"),
                { number, number });
            // Two statements for each of the lots, a read and a write, all within the one
            // transaction.
            for (const auto &[primka, sifra] : rawLots) {
                const QStringList key { QString::number(primka), QString::number(sifra) };
                raw.run(QStringLiteral("SELECT KOLICINA, \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = 1 "
                                       "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    key);
                // Writes the quantity back unchanged, which costs an update without lowering the
                // lot. No piece is added before a raw round, so a real decrease would drain the
                // same lots round after round. KOLICINA_PRIVREMENO is set level with KOLICINA.
                raw.run(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA, KOLICINA_PRIVREMENO = KOLICINA "
                                       "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = ? "
                                       "AND SIFRA_ARTIKLA = ?"),
                    key);
            }
            // The lines with their articles' tax groups; the window's lines go.
            raw.run(QStringLiteral("INSERT INTO STAVKE_POVRATNICA_DOBAVLJACIMA (SKLADISTE, GODINA, "
                                   "BROJ_POVRATNICE_DOBAVLJACU, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
                                   "NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, GRUPA_POREZA, \"POREZ_%\") "
                                   "SELECT SKLADISTE, GODINA, ?, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
                                   "NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, (SELECT g.NAZIV FROM ARTIKLI a JOIN "
                                   "GRUPE_POREZA g ON g.SIFRA = a.GRUPA_P WHERE a.SIFRA = T.SIFRA_ARTIKLA), "
                                   "(SELECT g.STOPA FROM ARTIKLI a JOIN GRUPE_POREZA g ON g.SIFRA = a.GRUPA_P "
                                   "WHERE a.SIFRA = T.SIFRA_ARTIKLA) FROM STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO T "
                                   "WHERE Multiuser_sifra = ?"),
                { number, code });
            // Comes after the INSERT that reads these lines; the other way round nothing would be
            // moved.
            raw.run(QStringLiteral("DELETE FROM STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO WHERE Multiuser_sifra = ?"),
                { code });
            raw.run(QStringLiteral("COMMIT"));
        });
}

// Both sides delete a return that the program itself has just posted, so they start from the same
// kind of rows. Posting is kept out of the time, and each round deletes its own return, because a
// deleted one cannot serve twice.
void DeleteASupplierReturn(benchmark::State &state)
{
    OpenedCompany company(state, 2);
    ReturnLots lots(company.size);
    int broj = 0;
    // Shared by both sides, so the number goes up over all rounds and no two returns are entered
    // under the same one.
    const auto postOne = [&] {
        lots.enter(company.db, ++broj);
        return lots.post(company.db, broj);
    };
    compareRounds(
        state,
        [&](Untimed &untimed) {
            int posted = 0;
            untimed([&] { posted = postOne(); });
            // The transaction is opened after the untimed posting has committed its own, and its
            // commit belongs to the measured work.
            db::Transaction transaction(company.db);
            stock::ObrisiOtpis(company.db, stock::povratnicaDobavljacu(), 1, 2026, posted, false);
            transaction.commit();
        },
        [&](Untimed &untimed) {
            int posted = 0;
            QList<std::pair<int, int>> postedLots;
            // The lots are read after posting, because lotsOf looks in the posted lines, and
            // before the timed part, which deletes them.
            untimed([&] {
                posted = postOne();
                postedLots = lots.lotsOf(company.db, posted);
            });
            const QString number = QString::number(posted);
            Raw &raw = company.raw;
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(QStringLiteral("SELECT SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, CIJENA FROM "
                                   "STAVKE_POVRATNICA_DOBAVLJACIMA WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND BROJ_POVRATNICE_DOBAVLJACU = ?"),
                { number });
            raw.run(QStringLiteral("SELECT DATUM, OPIS, RBR_TK FROM POVRATNICE_DOBAVLJACIMA WHERE SKLADISTE = 1 "
                                   "AND GODINA = 2026 AND BROJ_POVRATNICE_DOBAVLJACU = ?"),
                { number });
            // Four statements for each lot: two guards, a read and the return of the piece. With
            // 200 lines that makes 800 statements in one transaction.
            for (const auto &[primka, sifra] : postedLots) {
                const QStringList key { QString::number(primka), QString::number(sifra) };
                // Looks for a price change of this lot that has a number in the trade book (RBR_TK
                // above 0). One match is enough, hence LIMIT 1. The article column is called
                // ARTIKAL here and SIFRA_ARTIKLA in the stock-taking lines, but the key is bound
                // in the same order, note then article.
                raw.run(QStringLiteral("SELECT 1 FROM STAVKE_IZMJENA_CIJENA l JOIN IZMJENE_CIJENA h ON "
                                       "h.SKLADISTE = l.SKLADISTE AND h.GODINA = l.GODINA AND "
                                       "h.BROJ_IZMJENE_CIJENA = l.BROJ_IZMJENE_CIJENA WHERE l.SKLADISTE = 1 AND "
                                       "l.GODINA = 2026 AND l.BROJ_PRIMKE = ? AND l.ARTIKAL = ? AND h.RBR_TK > 0 LIMIT 1"),
                    key);
                raw.run(QStringLiteral("SELECT 1 FROM STAVKE_INVENTURA l JOIN INVENTURE h ON h.SKLADISTE = l.SKLADISTE "
                                       "AND h.GODINA = l.GODINA AND h.BROJ_INVENTURE = l.BROJ_INVENTURE WHERE "
                                       "l.SKLADISTE = 1 AND l.GODINA = 2026 AND l.BROJ_PRIMKE = ? AND "
                                       "l.SIFRA_ARTIKLA = ? AND h.RBR_TK > 0 LIMIT 1"),
                    key);
                raw.run(QStringLiteral("SELECT KOLICINA, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\" FROM NABAVE "
                                       "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = ? "
                                       "AND SIFRA_ARTIKLA = ?"),
                    key);
                // Undoes the one piece that each line took, in both quantities: a lot with 4 and 4
                // goes to 5 and 5.
                raw.run(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA + 1, "
                                       "KOLICINA_PRIVREMENO = KOLICINA_PRIVREMENO + 1 WHERE SKLADISTE = 1 "
                                       "AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    key);
            }
            raw.run(QStringLiteral("DELETE FROM STAVKE_POVRATNICA_DOBAVLJACIMA WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND BROJ_POVRATNICE_DOBAVLJACU = ?"),
                { number });
            raw.run(QStringLiteral("DELETE FROM POVRATNICE_DOBAVLJACIMA WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND BROJ_POVRATNICE_DOBAVLJACU = ?"),
                { number });
            // The document type is part of the condition because the book holds other kinds of
            // documents too, and their numbers may be the same.
            raw.run(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND "
                                   "TIP_DOKUMENTA = 'POVRATNICA DOBAVLJAČU' AND GODINA = 2026 AND BROJ_DOKUMENTA = ?"),
                { number });
            // Runs after the row is deleted, so MAX speaks of the rows that are left. Only the
            // last one passes: with a highest RBR of 500 the condition is RBR > 499. In an empty
            // book MAX is NULL and nothing is updated.
            raw.run(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET STANJE_ROBE = STANJE_ROBE + 1 "
                                   "WHERE SKLADISTE = 1 AND GODINA = 2026 AND RBR > (SELECT MAX(RBR) - 1 FROM "
                                   "TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND GODINA = 2026)"));
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace
} // namespace velto::bench

// The fixed number of iterations also bounds the lots used up, since each program round takes 200
// new ones.
BENCHMARK(velto::bench::PostASupplierReturn)
    ->Apply(velto::bench::sizesEnginesAndYears)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Each round here also posts a return outside the time, so the run takes longer than the reported
// times add up to.
BENCHMARK(velto::bench::DeleteASupplierReturn)
    ->Apply(velto::bench::sizesEnginesAndYears)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
