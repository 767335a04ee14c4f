/*
 * Adds lines to a posted receiving note and changes the price of one already on it, then reads
 * back the note's lines, the warehouse's trade book and its lots. The fixture turns book and lots
 * into lists of strings, so a single comparison covers the rows, their order and their figures. A
 * success is checked against figures worked out by hand; a failure must raise a PostingError that
 * names its step and leave the stored figures as they were. The cases of one test share a database
 * with no reset between them, so each relies on the one before having left no trace.
 */
#include "core/postingerror.h"
#include "purchasing/receivingnotechanges.h"
#include "receivingfixture.h"

#include <QSqlQuery>

#include <functional>

#include <gtest/gtest.h>

using namespace velto;
using purchasing::ReceivingLine;

namespace {

class ReceivingNoteChanges : public test::ReceivingFixture
{
protected:
    // "RBR NABAVA STANJE" of every row of the warehouse's book.
    QStringList tradeBook()
    {
        // Ordered by RBR, because STANJE_ROBE is a running balance: a changed row shows in its own
        // balance and in that of every row after it.
        QSqlQuery q = db().exec(QStringLiteral("SELECT RBR, NABAVA_VRIJEDNOST, STANJE_ROBE FROM "
                                               "TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ? "
                                               "ORDER BY RBR"),
                                {skladiste, godina});
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1 %2 %3").arg(q.value(0).toInt()).arg(q.value(1).toDouble()).arg(q.value(2).toDouble());
        return rows;
    }

    // "BROJ_PRIMKE SIFRA KOLICINA" of every lot of the warehouse.
    QStringList lots()
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA FROM NABAVE "
                                               "WHERE SKLADISTE = ? AND GODINA = ? ORDER BY BROJ_PRIMKE, SIFRA_ARTIKLA"),
                                {skladiste, godina});
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1 %2 %3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toDouble());
        return rows;
    }

    void addLine(int broj, const ReceivingLine &line, bool debugMode = false)
    {
        // The date and "FIFO" are fixed for every test here. Under FIFO the added goods form a lot
        // under the note's own number, which is what lots() lists.
        purchasing::addLineToPostedNote(db(), skladiste, godina, broj, line, QDate(2026, 3, 2),
                                        QStringLiteral("FIFO"), debugMode);
    }

    // A later document of the warehouse, whose stock value follows.
    void laterDocument(double vrijednost)
    {
        // The row gives no RBR or balance of its own; appended after note 12's row it reads back
        // as row 2, with its value added to the balance before it.
        stock::TradeBookRow row;
        row.skladiste = skladiste;
        row.godina = godina;
        row.tipDokumenta = QStringLiteral("PRIMKA");
        row.brojDokumenta = 13;
        row.nabavaVrijednost = vrijednost;
        stock::appendWholesaleRow(db(), row);
    }
};

TEST_F(ReceivingNoteChanges, ALineAddedToAPostedNoteGrowsTheNotesTradeBookRow)
{
    postedNote(12, 100);
    postedLine(12, "ART", sok, 1, 10, 5, 10);
    laterDocument(20);

    // The line is 10 pieces bought at 4 (40) and sold at 5 (50). The book counts selling value, so
    // row 1 goes from 100 to 150, and the later row keeps its own 20 while its balance moves from
    // 120 to 170. The line takes the next number on the note, 2.
    addLine(12, {kruh, 10, 4, 40, 5, 50});
    EXPECT_EQ(postedLines(12),
              (QStringList{QStringLiteral("ART %1 1 10").arg(sok), QStringLiteral("ART %1 2 10").arg(kruh)}));
    EXPECT_EQ(tradeBook(), (QStringList{"1 150 150", "2 20 170"}));
    EXPECT_EQ(lots(), QStringList{QStringLiteral("12 %1 10").arg(kruh)}); // a lot of the note's own
}

TEST_F(ReceivingNoteChanges, APostedLinesPurchasePriceChangesWithItsLotOrNotAtAll)
{
    postedNote(12, 0);
    // The line goes in through the posting code, not postedLine(), so that it has a lot; the join
    // in figures() gives no row without one.
    addLine(12, {kruh, 10, 4, 40, 5, 50});
    // Line and lot are read in one string: invoice price and value, purchase price and value,
    // selling value, then the lot's price. A change that reached only one of the two tables would
    // show as a mismatch between the third figure and the last.
    const auto figures = [this] {
        QSqlQuery q = db().exec(QStringLiteral("SELECT S.FAKTURNA_CIJENA, S.NETTO_FAKTURNA_VRIJEDNOST, "
                                               "S.NABAVNA_CIJENA, S.NABAVNA_VRIJEDNOST, S.VRIJEDNOST, "
                                               "N.\"NABAVNA CIJENA\" FROM STAVKE_PRIMKI S JOIN NABAVE N "
                                               "ON N.SKLADISTE = S.SKLADISTE AND N.GODINA = S.GODINA "
                                               "AND N.BROJ_PRIMKE = S.BROJ_PRIMKE AND N.SIFRA_ARTIKLA = S.SIFRA "
                                               "WHERE S.BROJ_PRIMKE = 12 AND S.SIFRA = ?"),
                                {kruh});
        QStringList all;
        while (q.next())
            for (int i = 0; i < 6; ++i)
                all << QString::number(q.value(i).toDouble());
        return all.join(u' ');
    };
    ASSERT_EQ(figures(), QStringLiteral("4 40 4 40 50 4"));

    // Goods that no document brought: the stock differs from the cards.
    const auto strayLot = [this] {
        // One piece at 2 that no posted document accounts for. Nothing takes it out again, so it
        // is still there for the successful change at the end of the test.
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "\"NABAVNA CIJENA\") VALUES (?, ?, 3, ?, 1, 2)"),
                  {skladiste, godina, pivo});
    };
    const struct
    {
        const char *why;
        ReceivingLine line;
        bool debugMode;
        std::function<void()> before;
        QString step;
    } failures[] = {
        {"no such line", {sok, 10, 4.5, 45, 5, 50}, false, [] {}, "Greška kod promjene stavke artikla."},
        {"a stock difference in debug mode", {kruh, 10, 4.5, 45, 5, 50}, true, strayLot, "Greška kod provjere."},
    };
    for (const auto &f : failures) {
        SCOPED_TRACE(f.why);
        f.before();
        try {
            // The first case fails because sok is not on note 12. The second names a line that
            // exists and differs from the successful change below only in the debug flag.
            purchasing::changePostedLine(db(), skladiste, godina, 12, f.line, f.debugMode);
            ADD_FAILURE() << "changed";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.step(), f.step);
        }
        EXPECT_EQ(figures(), QStringLiteral("4 40 4 40 50 4"));
    }

    // The stray lot still stands, but without debug mode the difference does not stop the change.
    // Price 4 becomes 4.5 on line and lot, 10 × 4.5 = 45, and the selling value stays 50.
    purchasing::changePostedLine(db(), skladiste, godina, 12, {kruh, 10, 4.5, 45, 5, 50}, false);
    EXPECT_EQ(figures(), QStringLiteral("4.5 45 4.5 45 50 4.5"));
}

TEST_F(ReceivingNoteChanges, AFailedAdditionLeavesTheNoteTheBookAndTheLotsAsTheyWere)
{
    postedNote(12, 100);
    postedLine(12, "ART", sok, 1, 10, 5, 10);
    laterDocument(20);
    // Goods that no document brought: the stock differs from the cards.
    db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                             "\"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") VALUES (?, ?, 3, ?, 1, 2, 3)"),
              {skladiste, godina, pivo});
    // Taken after the stray lot is in, so that lot belongs to the expected state and only what a
    // failed addition leaves behind can make a difference.
    const QStringList book = tradeBook();
    const QStringList lotsBefore = lots();
    const struct
    {
        const char *why;
        int broj;
        ReceivingLine line;
        QString step;
        QString cause;
        // Defaults to false so that only the case about the stock check has to set it.
        bool debugMode = false;
    } cases[] = {
        {"the article again", 12, {sok, 1, 1, 1, 2, 2}, "Greška kod upisa stavke artikla.",
         "Ova stavka je već upisana."},
        {"the note was deleted meanwhile", 14, {kruh, 1, 1, 1, 2, 2}, "Greška kod upisa nove nabave artikla.",
         "Ne postoji proknjižena primka broj 14."},
        {"a stock difference in debug mode", 12, {kruh, 1, 1, 1, 2, 2}, "Greška kod provjere.",
         "S ovom promjenom pojavila bi se razlika stanja skladišta i kartica artikala u nabavnoj vrijednosti, skladište ",
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        try {
            addLine(c.broj, c.line, c.debugMode);
            ADD_FAILURE() << "posted";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.step(), c.step);
            // The check's message goes on to name the article and figures.
            EXPECT_TRUE(e.message() == c.cause || (c.debugMode && e.message().startsWith(c.cause))) << e.what();
        }
        // Checked after every case: note 12 still has its single line, and no line was stored
        // under number 14, which has no note.
        EXPECT_EQ(postedLines(12), QStringList{QStringLiteral("ART %1 1 10").arg(sok)});
        EXPECT_TRUE(postedLines(14).isEmpty());
        EXPECT_EQ(tradeBook(), book);
        EXPECT_EQ(lots(), lotsBefore);
    }
}

} // namespace
