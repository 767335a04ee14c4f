/*
 * Drives issue notes and return notes through their whole life against a temporary company: open
 * lines are entered, posted under a number, corrected and deleted again. Posting has to move the
 * lots, the trade book, the header and the lines together, and a refusal has to leave all of them
 * alone, which is checked by comparing text dumps of the tables before and after. Cases that share
 * a test run inside a transaction that is rolled back, so each starts from the same lots and the
 * same book. The last tests do the same work through the list window, where the user's right to
 * post also counts.
 */
#include "core/postingerror.h"
#include "db/transaction.h"
#include "state/programstate.h"
#include "stock/engine/tradebook.h"
#include "stock/notes/stocknotedeletion.h"
#include "stock/notes/stocknotelistwindow.h"
#include "stock/notes/stocknotes.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/receivingnotes.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>

using namespace velto;
using stock::StockNote;
using test::lotWarehouse;
using test::lotYear;

namespace {

// The number serves both as the lot and as the receiving note in the book. Some statements below
// write it out as 4, so they have to follow if it changes.
constexpr int noteLot = 4;
// Every open line is stored with this value and the note to be posted names it again, so enter()
// and note() must agree on it.
constexpr int noteMultiuser = 77;

// Čokolada on lot 4 (5 pieces, purchase 8, wholesale 10) and Šećer on the
// single lot 0 (2 pieces, purchase 3, wholesale 4), after a receiving note
// that stands first in the trade book at 100.
class StockNotes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The articles come first because the lots refer to their codes.
        a = test::addStockArticles(db(), test::pdv);
        addLot(noteLot, a.cokolada, 5, 8, 10);
        addLot(0, a.secer, 2, 3, 4);
        stock::TradeBookRow primka;
        primka.skladiste = lotWarehouse;
        primka.godina = lotYear;
        primka.tipDokumenta = QStringLiteral("PRIMKA");
        primka.brojDokumenta = noteLot;
        primka.datum = QDate(lotYear, 3, 1);
        // With 100 in this first row the running value after a note is easy to foresee: a note
        // worth 38 leads to 62 or to 138.
        primka.nabavaVrijednost = 100;
        stock::appendWholesaleRow(db(), primka);
    }

    db::Database &db() { return company.db(); }

    // The same quantity is written as on hand and as free, so the lot starts with nothing held by
    // an open line.
    void addLot(int lot, int artikal, double kolicina, double nabavna, double cijena)
    {
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            { lotWarehouse, lotYear, lot, artikal, kolicina, kolicina, nabavna, cijena });
    }

    // Only an open line is stored here, and the lots do not change until the note is posted. The
    // default number 1 matches the default of note().
    void enter(StockNote kind, int lot, int artikal, double kolicina, int broj = 1)
    {
        stock::upisiStavkuNote(db(), kind, { lotWarehouse, lotYear, broj, artikal, lot, kolicina, noteMultiuser });
    }

    stock::NewStockNote note(int broj = 1)
    {
        return { lotWarehouse, lotYear, noteMultiuser, broj, QDate(lotYear, 3, 9), QStringLiteral("Za reprezentaciju"), 0,
            false };
    }

    // The lot must exist, since the result is dereferenced without a test.
    double onLot(int lot, int artikal) { return test::stockLot(db(), lot, artikal)->kolicina; }

    // Reads the first value of any query as a whole number, so it also serves to fetch a single
    // RBR_TK.
    int count(const QString &sql, const QVariantList &values = {}) { return db().scalar(sql, values).toInt(); }

    // Lots, book, headers and lines as text, to tell that nothing changed.
    QStringList everything()
    {
        // The tables of open lines are dumped too, so a refused posting that lost or changed the
        // user's lines would show up.
        return test::tableDump(db(),
            { QStringLiteral("NABAVE"), QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"), QStringLiteral("IZDATNICE"),
                QStringLiteral("STAVKE_IZDATNICA"), QStringLiteral("STAVKE_IZDATNICA_PRIVREMENO"),
                QStringLiteral("POVRATNICE"), QStringLiteral("STAVKE_POVRATNICA"),
                QStringLiteral("STAVKE_POVRATNICA_PRIVREMENO") });
    }

    test::TempCompany company;
    test::StockArticles a;
};

TEST_F(StockNotes, LineTakesTheLotsPricesAndValuesAsTyped)
{
    enter(StockNote::Izdatnica, noteLot, a.cokolada, 1.5, 12);
    QSqlQuery q
        = db().exec(QStringLiteral("SELECT SKLADISTE, GODINA, BROJ, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, "
                                   "CIJENA, VRIJEDNOST, Multiuser_sifra FROM STAVKE_IZDATNICA_PRIVREMENO"));
    ASSERT_TRUE(q.next());
    // The line's values come from the lot's prices: 1,5 pieces at 8 make 12, and 1,5 at 10 make
    // 15. All these numbers are exact in binary, so they can be compared without a tolerance.
    const QVariantList expected { lotWarehouse, lotYear, 12, 1.5, 8.0, 12.0, 10.0, 15.0, noteMultiuser };
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(q.value(i).toDouble(), expected[i].toDouble()) << i;
    // No lot 5 exists, so there is no price to take and the line is refused on entry.
    EXPECT_THROW(enter(StockNote::Izdatnica, noteLot + 1, a.cokolada, 1), Error);
}

// The note's goods leave their lots (or come back to them), the book gets
// one row of their wholesale value with its running value, the header
// keeps that row's RBR, and the open lines become posted lines with their
// tax group.
TEST_F(StockNotes, PostingMovesTheLotsAndWritesTheBookHeaderAndLines)
{
    // The three lines below are 2 and 1 of Čokolada at 10 and 2 of Šećer at 4, together 38. An
    // issue leaves 5 - 3 = 2 and 2 - 2 = 0 pieces and takes the book from 100 to 62; a return
    // leaves 8 and 4 pieces and takes it to 138.
    const struct
    {
        StockNote kind;
        const char *header;
        const char *lines;
        double cokolada, secer, vrijednost, stanje;
    } cases[] = {
        { StockNote::Izdatnica, "IZDATNICE", "STAVKE_IZDATNICA", 2, 0, -38, 62 },
        { StockNote::Povratnica, "POVRATNICE", "STAVKE_POVRATNICA", 8, 4, 38, 138 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.header);
        // The rollback at the end of each pass lets the return start again from 5 and 2 pieces and
        // a book at 100.
        db::Transaction undo(db());
        // Two lines of one lot are tested one after the other.
        enter(c.kind, noteLot, a.cokolada, 2);
        enter(c.kind, noteLot, a.cokolada, 1);
        enter(c.kind, 0, a.secer, 2);
        stock::NewStockNote n = note(7);
        // A value other than zero shows that the header took it from the note.
        n.situacija = 3;
        EXPECT_EQ(stock::proknjiziNotu(db(), c.kind, n), 7);

        EXPECT_DOUBLE_EQ(onLot(noteLot, a.cokolada), c.cokolada);
        EXPECT_DOUBLE_EQ(onLot(0, a.secer), c.secer);
        // No open line held the goods: the free quantity moves with them.
        EXPECT_DOUBLE_EQ(test::stockLot(db(), noteLot, a.cokolada)->privremeno, c.cokolada);
        EXPECT_DOUBLE_EQ(test::stockLot(db(), 0, a.secer)->privremeno, c.secer);
        const QString tip = stock::stockNoteKind(c.kind).tipDokumenta;
        QSqlQuery book
            = db().exec(QStringLiteral("SELECT RBR, OPIS, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, STANJE_ROBE "
                                       "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE TIP_DOKUMENTA = ? "
                                       "AND BROJ_DOKUMENTA = 7"),
                { tip });
        ASSERT_TRUE(book.next());
        // The receiving note holds row 1, so the note's row is the second one.
        EXPECT_EQ(book.value(0).toInt(), 2);
        EXPECT_EQ(book.value(1).toString(), tip + QStringLiteral(" 7"));
        // Both kinds write to the purchase column, an issue with a minus sign, while the sales
        // column stays at zero.
        EXPECT_DOUBLE_EQ(book.value(2).toDouble(), c.vrijednost);
        EXPECT_DOUBLE_EQ(book.value(3).toDouble(), 0);
        EXPECT_DOUBLE_EQ(book.value(4).toDouble(), c.stanje);
        QSqlQuery header = db().exec(QStringLiteral("SELECT RBR_TK, OPIS, SITUACIJA, DATUM FROM %1 WHERE BROJ = 7")
                                         .arg(QLatin1String(c.header)));
        ASSERT_TRUE(header.next());
        // This is the link from the header to its book row; deletion compares later documents
        // against it.
        EXPECT_EQ(header.value(0).toInt(), 2);
        EXPECT_EQ(header.value(1).toString(), QStringLiteral("Za reprezentaciju"));
        EXPECT_EQ(header.value(2).toInt(), 3);
        EXPECT_EQ(header.value(3).toString(), QStringLiteral("%1-03-09").arg(lotYear));
        // Three open lines give three posted ones: the two lines of the same lot are not merged. A
        // line without a tax group would be missing from the count.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BROJ = 7 AND GRUPA_POREZA IS NOT NULL")
                            .arg(QLatin1String(c.lines))),
            3);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(stock::stockNoteKind(c.kind).temporary)), 0);
    }
}

// A number another user posted meanwhile gives way to the next free one,
// in the header, the lines and the book row alike.
TEST_F(StockNotes, TakenNumberPostsUnderTheNextFreeOne)
{
    // Numbers 3 and 5 are taken and 4 is free, yet 6 is expected: the next number follows the
    // highest one and does not fill a gap.
    db().exec(QStringLiteral("INSERT INTO IZDATNICE (SKLADISTE, GODINA, BROJ) VALUES (?, ?, 3), (?, ?, 5)"),
        { lotWarehouse, lotYear, lotWarehouse, lotYear });
    // The line is entered under 3, the number the user saw, so posting has to carry it over to 6.
    enter(StockNote::Izdatnica, noteLot, a.cokolada, 1, 3);
    EXPECT_EQ(stock::proknjiziNotu(db(), StockNote::Izdatnica, note(3)), 6);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_IZDATNICA WHERE BROJ = 6")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE BROJ_DOKUMENTA = 6 "
                                   "AND OPIS = 'IZDATNICA 6'")),
        1);
}

// A refused posting leaves nothing: no header, no book row, lots as they
// were and the open lines still there to be mended.
TEST_F(StockNotes, RefusedPostingLeavesEverythingAsItWas)
{
    // The lot holds 5 pieces: an issue of 5,5 is more than that, and a return of -6 would leave 5
    // - 6 = -1. The other two cases enter a good line and then remove the lot or change its price
    // from 10 to 10,5.
    const struct
    {
        const char *name;
        StockNote kind;
        int lot;
        double kolicina;
        const char *before; // done to the lot after the line was entered
        const char *refusal;
    } cases[] = {
        { "more than the lot holds", StockNote::Izdatnica, noteLot, 5.5, "", "Nedovoljna količina artikla Čokolada" },
        { "a return that takes the lot below zero", StockNote::Povratnica, noteLot, -6, "",
            "Nedovoljna količina artikla Čokolada" },
        { "a lot whose note was cancelled", StockNote::Izdatnica, noteLot, 1,
            "DELETE FROM NABAVE WHERE BROJ_PRIMKE = 4",
            "Napravljen je storno primke po kojoj je ušao artikal Čokolada" },
        { "a price changed after entry", StockNote::Povratnica, noteLot, 1,
            "UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 10.5", "Promijenjena je cijena artikla Čokolada" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db::Transaction undo(db());
        // Entry accepts even the quantities that are too large; it is posting that checks them.
        // The line has to be entered before the lot is changed, because it copies the lot's price.
        enter(c.kind, c.lot, a.cokolada, c.kolicina);
        if (*c.before)
            db().exec(QString::fromUtf8(c.before));
        // The dump is taken after the line and the change to the lot, so that only the effect of
        // the posting is compared.
        const QStringList before = everything();
        try {
            stock::proknjiziNotu(db(), c.kind, note());
            ADD_FAILURE() << "posted";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.refusal));
            // The error also carries the posting step of its kind of note, so an issue and a
            // return can be told apart.
            EXPECT_EQ(e.step(), stock::stockNoteKind(c.kind).postingStep);
        }
        // The test's own transaction is still open here, so the refused posting itself must have
        // taken back whatever it had written.
        EXPECT_EQ(everything(), before);
    }
    // A note without lines is not posted either.
    const QStringList before = everything();
    EXPECT_THROW(stock::proknjiziNotu(db(), StockNote::Izdatnica, note()), core::PostingError);
    EXPECT_EQ(everything(), before);
}

// A description no column keeps as typed (a NUL, half a character) is
// refused naming its field, when the note is posted and when it is
// corrected, and nothing is stored.
TEST_F(StockNotes, ADescriptionNoColumnKeepsIsRefusedAndNothingIsStored)
{
    const QString told = QStringLiteral("Tekst u polju \"Opis\" sadrži nedozvoljeni znak.");
    for (const StockNote kind : { StockNote::Izdatnica, StockNote::Povratnica }) {
        SCOPED_TRACE(stock::stockNoteKind(kind).header.toStdString());
        db::Transaction undo(db());
        enter(kind, noteLot, a.cokolada, 1);
        const QStringList before = everything();
        stock::NewStockNote n = note();
        // The NUL stands in the middle of the text, where a column that stops at it would keep
        // only the first part.
        n.opis = QStringLiteral("Za ") + QChar(0) + QStringLiteral("reprezentaciju");
        try {
            stock::proknjiziNotu(db(), kind, n);
            ADD_FAILURE() << "posted";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.message(), told);
        }
        EXPECT_EQ(everything(), before);
    }
    // A good note is posted first, because a correction needs an existing header. It lies outside
    // the loop's transactions, so it is still there when the dumps are compared.
    enter(StockNote::Povratnica, noteLot, a.cokolada, 1, 4);
    stock::proknjiziNotu(db(), StockNote::Povratnica, note(4));
    const QStringList posted = everything();
    try {
        stock::ispraviOpisNote(
            db(), StockNote::Povratnica, lotWarehouse, lotYear, 4, QStringLiteral("Vraćeno ") + QChar(0xD83D));
        ADD_FAILURE() << "corrected";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), told);
    }
    EXPECT_EQ(everything(), posted);
}

TEST_F(StockNotes, ListsAndCorrectionOfPostedNotes)
{
    // Note 4 is posted before note 2, so the expected list of 2 and 4 shows that numbers come back
    // in ascending order and not in the order of posting.
    enter(StockNote::Povratnica, noteLot, a.cokolada, 1, 4);
    stock::proknjiziNotu(db(), StockNote::Povratnica, note(4));
    enter(StockNote::Povratnica, noteLot, a.cokolada, 1, 2);
    stock::proknjiziNotu(db(), StockNote::Povratnica, note(2));
    EXPECT_EQ(stock::brojeviNota(db(), StockNote::Povratnica, lotWarehouse, lotYear), (QList<int> { 2, 4 }));
    EXPECT_TRUE(stock::brojeviNota(db(), StockNote::Izdatnica, lotWarehouse, lotYear).isEmpty());

    // The book is kept aside before the corrections: moving the header's date from 9 March to 1
    // April and changing its description must leave the book row as it was.
    const QStringList book = test::wholesaleBook(db());
    stock::ispraviDatumNote(db(), StockNote::Povratnica, lotWarehouse, lotYear, 4, QDate(lotYear, 4, 1));
    stock::ispraviOpisNote(db(), StockNote::Povratnica, lotWarehouse, lotYear, 4, QStringLiteral("Vraćeno"));
    const std::optional<stock::NoteHeader> h
        = stock::zaglavljeNote(db(), StockNote::Povratnica, lotWarehouse, lotYear, 4);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->datum, QDate(lotYear, 4, 1));
    EXPECT_EQ(h->opis, QStringLiteral("Vraćeno"));
    EXPECT_EQ(test::wholesaleBook(db()), book);
    // Number 3 lies between two posted notes but was not posted itself, so there is no header to
    // return.
    EXPECT_FALSE(stock::zaglavljeNote(db(), StockNote::Povratnica, lotWarehouse, lotYear, 3));
}

// Deleting a posted note gives the lots exactly what it took and takes its
// book row away with the running values after it.
TEST_F(StockNotes, DeletionRestoresTheLotsAndTheBook)
{
    for (StockNote kind : { StockNote::Izdatnica, StockNote::Povratnica }) {
        SCOPED_TRACE(stock::stockNoteKind(kind).naziv.toStdString());
        db::Transaction undo(db());
        // The dump is taken before any line is entered. Deletion does not bring the open lines
        // back, so the tables of open lines have to end up as they began.
        const QStringList before = everything();
        enter(kind, noteLot, a.cokolada, 3);
        // 0,1 has no exact binary form, so taking it off and putting it back can leave a lot a
        // last digit away from 5, which the text dump would show.
        enter(kind, noteLot, a.cokolada, 0.1);
        enter(kind, 0, a.secer, 2);
        stock::proknjiziNotu(db(), kind, note());
        stock::obrisiNotu(db(), kind, lotWarehouse, lotYear, 1, false);
        EXPECT_EQ(everything(), before);
    }
}

// A return of hundreds of thousands deleted off a lot that holds a third
// leaves its free quantity at its quantity on hand: both lose the same
// decimal, which the engine's difference near a million is a last bit off.
TEST_F(StockNotes, DeletingALargeReturnLeavesTheFreeQuantityAtTheQuantityOnHand)
{
    // Džem goes on lot 0 beside Šećer, so a lot is found by its number together with its article.
    // A third has no exact binary form, which makes every rounding count.
    addLot(0, a.dzem, 1.0 / 3, 3, 4);
    enter(StockNote::Povratnica, 0, a.dzem, 744565.178);
    stock::proknjiziNotu(db(), StockNote::Povratnica, note());
    stock::obrisiNotu(db(), StockNote::Povratnica, lotWarehouse, lotYear, 1, false);
    const std::optional<test::StockLot> lot = test::stockLot(db(), 0, a.dzem);
    ASSERT_TRUE(lot);
    // The two quantities are compared exactly, since a tolerance would hide the very bit in
    // question.
    EXPECT_EQ(lot->privremeno, lot->kolicina);
}

TEST_F(StockNotes, DeletionIsRefusedWhenLaterDocumentsDependOnTheLots)
{
    // The place in the book decides what is later: the note stands in row 2, so a price change in
    // row 3 blocks its deletion and one in row 1 does not. A return of 2 brings the lot to 7; with
    // 6 gone, taking 2 back would leave -1 and is refused, while with 5 gone it leaves exactly 0
    // and is allowed.
    const struct
    {
        const char *name;
        StockNote kind;
        double kolicina;
        const char *after; // what happened after the note, %1 its RBR_TK
        const char *refusal; // empty: deleted
    } cases[] = {
        { "a later price change of the lot", StockNote::Izdatnica, 2,
            "INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, RBR_TK) VALUES (1, 2026, 1, %1 + 1);"
            "INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, BROJ_PRIMKE, ARTIKAL) "
            "SELECT 1, 2026, 1, 4, SIFRA FROM ARTIKLI WHERE NAZIV = 'Čokolada'",
            "Ovu izdatnicu nemožete stornirati jer su na artiklima iz izdatnice nakon njenog izdavanja rađene izmjene "
            "cijena." },
        { "an earlier price change only", StockNote::Izdatnica, 2,
            "INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, RBR_TK) VALUES (1, 2026, 1, %1 - 1);"
            "INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, BROJ_PRIMKE, ARTIKAL) "
            "SELECT 1, 2026, 1, 4, SIFRA FROM ARTIKLI WHERE NAZIV = 'Čokolada'",
            "" },
        { "a later stock-taking of the lot", StockNote::Povratnica, 2,
            "INSERT INTO INVENTURE (SKLADISTE, GODINA, BROJ_INVENTURE, RBR_TK) VALUES (1, 2026, 1, %1 + 1);"
            "INSERT INTO STAVKE_INVENTURA (SKLADISTE, GODINA, BROJ_INVENTURE, BROJ_PRIMKE, SIFRA_ARTIKLA) "
            "SELECT 1, 2026, 1, 4, SIFRA FROM ARTIKLI WHERE NAZIV = 'Čokolada'",
            "Ovu povratnicu nemožete stornirati jer su na artiklima iz povratnice nakon njenog izdavanja rađene "
            "inventure." },
        { "a later stock-taking of another lot", StockNote::Povratnica, 2,
            "INSERT INTO INVENTURE (SKLADISTE, GODINA, BROJ_INVENTURE, RBR_TK) VALUES (1, 2026, 1, %1 + 1);"
            "INSERT INTO STAVKE_INVENTURA (SKLADISTE, GODINA, BROJ_INVENTURE, BROJ_PRIMKE, SIFRA_ARTIKLA) "
            "SELECT 1, 2026, 1, 5, SIFRA FROM ARTIKLI WHERE NAZIV = 'Čokolada'",
            "" },
        { "a changed wholesale price", StockNote::Izdatnica, 2, "UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 11",
            "Ovu izdatnicu nemožete izbrisati jer neki artikal iz izdatnice više nema istu cijenu na skladištu." },
        { "a returned lot sold meanwhile", StockNote::Povratnica, 2,
            "UPDATE NABAVE SET KOLICINA = KOLICINA - 6 WHERE BROJ_PRIMKE = 4",
            "Ovu povratnicu nemožete izbrisati jer bi količina na skladištu nekog artikla iz povratnice pala ispod "
            "nule." },
        { "a returned lot left at exactly zero", StockNote::Povratnica, 2,
            "UPDATE NABAVE SET KOLICINA = KOLICINA - 5 WHERE BROJ_PRIMKE = 4", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db::Transaction undo(db());
        enter(c.kind, noteLot, a.cokolada, c.kolicina);
        stock::proknjiziNotu(db(), c.kind, note());
        // The table holds just this one header, because the notes of earlier cases were rolled
        // back.
        const int rbrTk = count(QStringLiteral("SELECT RBR_TK FROM %1").arg(stock::stockNoteKind(c.kind).header));
        // The row number is filled in before the text is cut at the semicolons, so each statement
        // runs by itself. A case must not end with a semicolon, as that would leave an empty
        // statement.
        for (const QString &sql : QString::fromUtf8(c.after).arg(rbrTk).split(u';'))
            db().exec(sql);
        const QStringList before = everything();
        try {
            stock::obrisiNotu(db(), c.kind, lotWarehouse, lotYear, 1, false);
            // Reached only when the deletion went through, so a case that expected a refusal fails
            // here.
            EXPECT_STREQ(c.refusal, "");
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(stock::stockNoteKind(c.kind).lines)), 0);
        } catch (const stock::RefusedNoteDeletion &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.refusal));
            EXPECT_EQ(everything(), before);
        }
    }
    try {
        // No note is posted at this point, so the number is looked up in vain and the refusal
        // names it.
        stock::obrisiNotu(db(), StockNote::Izdatnica, lotWarehouse, lotYear, 9, false);
        ADD_FAILURE() << "deleted";
    } catch (const stock::RefusedNoteDeletion &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ne postoji proknjižena izdatnica broj 9"));
    }
}

// The list of posted notes shows the chosen one's date and description,
// keeps them while the typed number names none, and forgets them with the
// note it deleted.
TEST_F(StockNotes, TheListDescribesTheChosenNoteUntilItIsDeleted)
{
    test::logOn(company.path());
    state().DozvoljenoKnjizenje = true;
    state().SifraSkladista = lotWarehouse;
    state().GodinaKnjizenja = lotYear;
    for (StockNote kind : { StockNote::Izdatnica, StockNote::Povratnica }) {
        SCOPED_TRACE(stock::stockNoteKind(kind).naziv.toStdString());
        enter(kind, noteLot, a.cokolada, 1);
        // Each kind has its own numbers and its own list, so both can post a note 1 and each
        // window still shows a single entry.
        stock::proknjiziNotu(db(), kind, note());
        stock::StockNoteListWindow list(kind);
        ASSERT_EQ(list.numberList->count(), 1);
        // The labels are joined by a bar, so two empty labels read as the bar alone.
        const auto shown = [&list] { return list.dateLabel->text() + u'|' + list.descriptionLabel->text(); };
        const QString described = QStringLiteral("09.03.%1|Za reprezentaciju").arg(lotYear);
        list.numberList->setCurrentRow(0);
        EXPECT_EQ(list.numberEdit->text(), QStringLiteral("1"));
        EXPECT_EQ(shown(), described);
        // No note 7 exists, so the labels must go on describing the note chosen before.
        list.numberEdit->setText(QStringLiteral("7"));
        EXPECT_EQ(shown(), described);

        list.numberEdit->setText(QStringLiteral("1"));
        // The answer is arranged before the click, because the click does not return until the
        // question has been answered.
        test::answerMessage(QStringLiteral("Da"));
        list.deleteButton->click();
        EXPECT_EQ(list.numberList->count(), 0);
        EXPECT_EQ(list.numberEdit->text(), QString());
        EXPECT_EQ(shown(), QStringLiteral("|"));
    }
}

// No right governs the lists of notes, but correcting and deleting a
// posted note takes the right to post documents, as the log-on read it: a
// user without it sees the notes and changes none.
TEST_F(StockNotes, TheListCorrectsAndDeletesOnlyForAUserWhoMayPost)
{
    test::logOn(company.path());
    state().SifraSkladista = lotWarehouse;
    state().GodinaKnjizenja = lotYear;
    // Both notes are posted once for all the rounds that follow, as nothing in the loop deletes
    // them.
    for (StockNote kind : { StockNote::Izdatnica, StockNote::Povratnica }) {
        enter(kind, noteLot, a.cokolada, 1);
        stock::proknjiziNotu(db(), kind, note());
    }
    for (bool mayPost : { false, true })
        for (StockNote kind : { StockNote::Izdatnica, StockNote::Povratnica }) {
            SCOPED_TRACE(std::string(mayPost ? "may post " : "may not post ")
                + stock::stockNoteKind(kind).naziv.toStdString());
            // The right is set before the window is built, since its buttons are checked as soon
            // as it exists.
            state().DozvoljenoKnjizenje = mayPost;
            stock::StockNoteListWindow list(kind);
            ASSERT_EQ(list.numberList->count(), 1);
            EXPECT_EQ(list.acceptButton->isEnabled(), mayPost);
            EXPECT_EQ(list.deleteButton->isEnabled(), mayPost);
            if (mayPost)
                continue;
            // A number that exists is typed, so the refusal can only come from the missing right
            // and not from an unknown note.
            list.numberEdit->setText(QStringLiteral("1"));
            const QStringList refused { QStringLiteral("Nemate pravo ispravljati ni brisati ove dokumente.") };
            // A disabled button ignores click(), so the methods behind the buttons are called
            // directly to show that they refuse by themselves.
            EXPECT_EQ(test::messagesDuring([&] { list.deleteChoice(); }), refused);
            EXPECT_EQ(test::messagesDuring([&] { list.acceptChoice(); }), refused);
            EXPECT_EQ(stock::brojeviNota(db(), kind, lotWarehouse, lotYear), QList<int> { 1 });
            // Accepting a choice would open the note's own window for correction, Form190 for an
            // issue and Form192 for a return; neither may appear.
            EXPECT_FALSE(test::documentWindow(
                kind == StockNote::Izdatnica ? QStringLiteral("Form190") : QStringLiteral("Form192")));
        }
    // The loop ended with the right granted, so this window may delete, and the note left from
    // above really goes.
    stock::StockNoteListWindow list(StockNote::Izdatnica);
    list.numberEdit->setText(QStringLiteral("1"));
    test::answerMessage(QStringLiteral("Da"));
    list.deleteButton->click();
    EXPECT_TRUE(stock::brojeviNota(db(), StockNote::Izdatnica, lotWarehouse, lotYear).isEmpty());
}

} // namespace
