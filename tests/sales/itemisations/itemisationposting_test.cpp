/*
 * Checks posting, correction, cancellation and deletion of a specifikacija directly against the
 * database, without a window. Entering a line holds its goods on the lot; posting moves the lines
 * to the permanent table, takes the goods off the lots and writes the book, with a price change
 * first where a line's price differs from its lot's. The base fixture seeds lots, book and
 * invoice, and the two derived ones post a document in their constructors for the tests to change
 * or undo. Expected row numbers and values therefore depend on the seeded rows and their order.
 * Refusals are checked by their message and by what the tables hold afterwards.
 */
#include "core/postingerror.h"
#include "db/transaction.h"
#include "db/values.h"
#include "sales/itemisations/itemisationcancellation.h"
#include "sales/itemisations/itemisationdeletion.h"
#include "sales/itemisations/itemisationposting.h"
#include "stock/engine/tradebook.h"
#include "support/receivingnotes.h"
#include "support/refusedwrites.h"
#include "support/tempcompany.h"

#include <QDate>
#include <QSqlQuery>

#include <functional>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// A warehouse with a screw on lot 3 (5 at selling price 10, purchase
// price 6) and a nut on lot 4 (8 at 2), a book stock value of 1000 and
// invoice 7 of book 1, which takes goods off stock.
class ItemisationPosting : public ::testing::Test
{
protected:
    static constexpr int skladiste = 1;
    static constexpr int godina = 2026;
    static constexpr int code = 30;
    // The receiving row, the invoices and the specifikacija share this day; the reversal tests
    // count their dates from it.
    const QDate datum { 2026, 12, 15 };

    // Articles come before the lots, which need the ids their inserts return. The book row becomes
    // RBR 1 with a running value of 1000, the base from which the expected 1004 and 974 are
    // reached.
    ItemisationPosting()
    {
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Veleprodaja')"), { skladiste });
        vijak = article("Vijak");
        matica = article("Matica");
        lot(3, vijak, 5, 6, 10);
        lot(4, matica, 8, 1, 2);
        bookRow(1000);
        invoice(1, 7, false);
    }

    db::Database &db() { return company.db(); }

    // Returns the id the insert gave; the tests pass it on as the article's code instead of
    // assuming a number.
    int article(const char *naziv)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_P) VALUES (?, 1)"),
            { QString::fromUtf8(naziv) }));
    }
    // KOLICINA_PRIVREMENO starts equal to KOLICINA, so the whole lot is free. Entering a line
    // lowers the free quantity, and posting brings the quantity on hand down to match.
    void lot(int primka, int artikal, double kolicina, double nabavna, double veleprodajna)
    {
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            { skladiste, godina, primka, artikal, kolicina, kolicina, nabavna, veleprodajna });
    }
    // A receiving note's row bringing `vrijednost` into the book.
    void bookRow(double vrijednost)
    {
        // RBR and the running value are not set here but come from appendWholesaleRow, so the
        // order of calls decides the row numbers. A value of 0 adds a row without moving the
        // running value, which ItemisationReversal uses to reach row 10.
        stock::TradeBookRow row;
        row.skladiste = skladiste;
        row.godina = godina;
        row.tipDokumenta = QStringLiteral("PRIMKA");
        row.brojDokumenta = 1;
        row.datum = datum;
        row.nabavaVrijednost = vrijednost;
        stock::appendWholesaleRow(db(), row);
    }
    // The tests vary the book, the number and the cancellation mark; warehouse, year and date are
    // the fixture's, so an invoice is refused for one of those three.
    void invoice(int ira, int broj, bool storno)
    {
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, STORNO) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"),
            { skladiste, ira, godina, broj, db::isoDate(datum), storno ? -1 : 0 });
    }
    // The 1 is the document number the line is entered under. It does not bind the posting:
    // ItemisationReversal enters its line this way and posts it as 3.
    void enter(int artikal, int primka, double kolicina, double cijena)
    {
        sales::UpisiStavkuSpecifikacije(db(), { skladiste, godina, 1, artikal, primka, kolicina, cijena, code });
    }
    // The number asked for is not guaranteed: broj in the result holds the one really used, which
    // is a later one when the number is taken. The defaults name invoice 7 of book 1, which the
    // constructor seeds as fit for a link.
    sales::PostedItemisation post(int broj = 1, int ira = 1, int racun = 7, int situacija = 0)
    {
        return sales::ProknjiziSpecifikaciju(
            db(), { skladiste, godina, broj, datum, ira, racun, situacija, code, /*debugMode*/ false });
    }
    // Quantity on hand and free quantity of a lot.
    std::pair<double, double> onLot(int primka, int artikal)
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT KOLICINA, KOLICINA_PRIVREMENO FROM NABAVE WHERE SKLADISTE = ? "
                                               "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { skladiste, godina, primka, artikal });
        q.next();
        return { q.value(0).toDouble(), q.value(1).toDouble() };
    }
    // A table name cannot be a bound parameter in SQL, so it is put into the statement's text; the
    // callers pass literals.
    int count(const char *table)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    test::TempCompany company;
    int vijak = 0, matica = 0;
};

TEST_F(ItemisationPosting, EnteredLinesHoldTheirLotAndRefuseNothingToTake)
{
    // Entering 2 of 5 lowers the free quantity to 3 while 5 stay on hand until the posting takes
    // them.
    enter(vijak, 3, 2, 12);
    EXPECT_EQ(onLot(3, vijak), std::make_pair(5.0, 3.0));
    QSqlQuery l = db().exec(QStringLiteral("SELECT KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST "
                                           "FROM STAVKE_SPECIFIKACIJA_PRIVREMENO WHERE Multiuser_sifra = ?"),
        { code });
    // The purchase price 6 comes from the lot, since enter passes just a selling price. The two
    // 12s differ in meaning: 2 × 6 = 12 is the purchase value, the next 12 is the selling price,
    // and 2 × 12 = 24 is the selling value.
    ASSERT_TRUE(l.next());
    EXPECT_DOUBLE_EQ(l.value(0).toDouble(), 2);
    EXPECT_DOUBLE_EQ(l.value(1).toDouble(), 6);
    EXPECT_DOUBLE_EQ(l.value(2).toDouble(), 12);
    EXPECT_DOUBLE_EQ(l.value(3).toDouble(), 12);
    EXPECT_DOUBLE_EQ(l.value(4).toDouble(), 24);

    // 1e-12 is above zero yet refused like 0, so a quantity that small counts as nothing. Lot 9
    // was not seeded, so its valid quantity of 1 gets the refusal about the missing article or
    // lot.
    const struct
    {
        int primka;
        double kolicina;
        const char *message;
    } refused[] = {
        { 3, 0, "Količina mora biti veća od nule." },
        { 3, -1, "Količina mora biti veća od nule." },
        { 3, 1e-12, "Količina mora biti veća od nule." },
        { 9, 1, "Nije izabran artikal ili broj primke." },
    };
    for (const auto &c : refused) {
        try {
            enter(vijak, c.primka, c.kolicina, 10);
            ADD_FAILURE() << c.kolicina;
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
    // Of the five calls to enter, the first alone left a line and a hold on the lot.
    EXPECT_EQ(count("STAVKE_SPECIFIKACIJA_PRIVREMENO"), 1);
    EXPECT_EQ(onLot(3, vijak), std::make_pair(5.0, 3.0));
}

// The worked example: a line of 2 at 12 from a lot at 10 levels the book
// by 4 before the specifikacija takes 24 out of it.
TEST_F(ItemisationPosting, ALineAtAnotherPriceIsLevelledBeforeItLeaves)
{
    enter(vijak, 3, 2, 12);
    enter(matica, 4, 3, 2);
    // Situacija 6 is passed to be found again in the header. The result also names the price
    // change the posting made, here number 1, while 0 would mean that none was needed.
    const sales::PostedItemisation posted = post(1, 1, 7, 6);
    EXPECT_EQ(posted.broj, 1);
    ASSERT_EQ(posted.izmjenaCijena, 1);

    // Row 1 is the receiving note. Row 2 raises the 2 screws from 10 to 12: 2 × (12 − 10) = 4, so
    // 1000 becomes 1004. Row 3 takes out both lines at their selling prices, 2 × 12 + 3 × 2 = 30,
    // leaving 974. Without the levelling, the book would lose 24 for screws it carries at 20.
    const struct
    {
        int rbr;
        const char *tip;
        int broj;
        const char *opis;
        double nabava, stanje;
    } book[] = {
        { 2, "IZMJENA CIJENA", 1, "IZMJENA CIJENA (NIVELACIJA) 1 ZA SPECIFIKACIJU", 4, 1004 },
        { 3, "SPECIFIKACIJA", 1, "SPECIFIKACIJA 1 veza na račun 7", -30, 974 },
    };
    for (const auto &e : book) {
        QSqlQuery t = db().exec(QStringLiteral("SELECT TIP_DOKUMENTA, BROJ_DOKUMENTA, OPIS, NABAVA_VRIJEDNOST, "
                                               "STANJE_ROBE, DATUM FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE RBR = ?"),
            { e.rbr });
        ASSERT_TRUE(t.next()) << e.rbr;
        EXPECT_EQ(t.value(0).toString(), QLatin1String(e.tip));
        EXPECT_EQ(t.value(1).toInt(), e.broj);
        EXPECT_EQ(t.value(2).toString(), QString::fromUtf8(e.opis));
        EXPECT_DOUBLE_EQ(t.value(3).toDouble(), e.nabava);
        EXPECT_DOUBLE_EQ(t.value(4).toDouble(), e.stanje);
        EXPECT_EQ(db::dateFromIso(t.value(5)), datum);
    }

    // The header ties the document to its invoice, to its own book row 3 and to price change 1.
    // Row 2 is recorded on the price change instead, which is checked next.
    QSqlQuery h = db().exec(QStringLiteral("SELECT DATUM, IRA, GODINA_RACUNA, BROJ_RACUNA, SITUACIJA, RBR_TK, "
                                           "IZMJENA_CIJENA FROM SPECIFIKACIJE WHERE BROJ_SPECIFIKACIJE = 1"));
    ASSERT_TRUE(h.next());
    EXPECT_EQ(db::dateFromIso(h.value(0)), datum);
    EXPECT_EQ(h.value(1).toInt(), 1);
    EXPECT_EQ(h.value(2).toInt(), godina);
    EXPECT_EQ(h.value(3).toInt(), 7);
    EXPECT_EQ(h.value(4).toInt(), 6);
    EXPECT_EQ(h.value(5).toInt(), 3);
    EXPECT_EQ(h.value(6).toInt(), 1);

    QSqlQuery c = db().exec(QStringLiteral("SELECT I.BROJ_SPECIFIKACIJE, I.RBR_TK, S.BROJ_PRIMKE, S.ARTIKAL, "
                                           "S.KOLICINA, S.STARA_CIJENA, S.NOVA_CIJENA FROM IZMJENE_CIJENA I "
                                           "JOIN STAVKE_IZMJENA_CIJENA S ON S.SKLADISTE = I.SKLADISTE "
                                           "AND S.GODINA = I.GODINA AND S.BROJ_IZMJENE_CIJENA = I.BROJ_IZMJENE_CIJENA"));
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.value(0).toInt(), 1);
    EXPECT_EQ(c.value(1).toInt(), 2);
    EXPECT_EQ(c.value(2).toInt(), 3);
    EXPECT_EQ(c.value(3).toInt(), vijak);
    // The change covers the 2 screws that leave, not the 5 of the lot, because the 3 that remain
    // keep their price of 10.
    EXPECT_DOUBLE_EQ(c.value(4).toDouble(), 2);
    EXPECT_DOUBLE_EQ(c.value(5).toDouble(), 10);
    EXPECT_DOUBLE_EQ(c.value(6).toDouble(), 12);
    EXPECT_FALSE(c.next()) << "the nut went at its lot's price";

    // The lots keep their prices and hold what is left, all of it free.
    EXPECT_EQ(onLot(3, vijak), std::make_pair(3.0, 3.0));
    EXPECT_EQ(onLot(4, matica), std::make_pair(5.0, 5.0));
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE BROJ_PRIMKE = 3"))
                         .toDouble(),
        10);
    // The posted lines have left the entry table for the permanent one, so they no longer hold
    // anything on the lots.
    EXPECT_EQ(count("STAVKE_SPECIFIKACIJA_PRIVREMENO"), 0);
    EXPECT_EQ(count("STAVKE_SPECIFIKACIJA"), 2);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_SPECIFIKACIJA WHERE GRUPA_POREZA IS NULL "
                                         "OR GRUPA_POREZA = ''"))
                  .toInt(),
        0)
        << "the lines get their tax group at once";
}

TEST_F(ItemisationPosting, LinesAtTheirLotsPriceMakeNoPriceChange)
{
    // Beyond the tenth decimal a price is the lot's.
    enter(vijak, 3, 1, 10.00000000001);
    // A number posted meanwhile gives way to the next.
    db().exec(QStringLiteral("INSERT INTO SPECIFIKACIJE (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE) VALUES (?, ?, 1)"),
        { skladiste, godina });
    // post asks for number 1, which the inserted header has taken, so the document becomes 2. The
    // line's price is 0.00000000001 above the lot's 10, too little for a price change, and the
    // header keeps 0 in its place.
    const sales::PostedItemisation posted = post();
    EXPECT_EQ(posted.broj, 2);
    EXPECT_EQ(posted.izmjenaCijena, 0);
    EXPECT_EQ(count("IZMJENE_CIJENA"), 0);
    // The receiving note and the specifikacija, with no levelling row between them.
    EXPECT_EQ(count("TRGOVACKA_KNJIGA_VELEPRODAJE"), 2);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT IZMJENA_CIJENA FROM SPECIFIKACIJE WHERE BROJ_SPECIFIKACIJE = 2")).toInt(),
        0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SITUACIJA FROM SPECIFIKACIJE WHERE BROJ_SPECIFIKACIJE = 2")).toInt(), 0);
}

// Whatever refuses, nothing is written and the lines being entered stay
// as they were, still holding their lots.
TEST_F(ItemisationPosting, ARefusedPostingLeavesEverythingAsItWas)
{
    // Invoice 8 is cancelled and invoice 9 stands in book 2. Together with number 99, which is not
    // seeded, they give three unfit invoices that meet the same refusal.
    invoice(1, 8, true);
    invoice(2, 9, false);
    // In the first case either line of 3 would fit the lot of 5, but together they need 6, so the
    // check has to add up the lines on one lot.
    const struct
    {
        const char *name;
        QList<std::pair<int, double>> lines; // screws of lot 3, the quantity
        int ira, racun;
        const char *message;
    } cases[] = {
        { "too much in two lines", { { 3, 3 }, { 3, 3 } }, 1, 7, "Nedovoljna količina artikla Vijak" },
        { "no lines", {}, 1, 7, "Dokument nema stavki." },
        { "no such invoice", { { 3, 1 } }, 1, 99, "Nije izabran račun za vezu !" },
        { "a cancelled invoice", { { 3, 1 } }, 1, 8, "Nije izabran račun za vezu !" },
        { "a book that leaves goods on stock", { { 3, 1 } }, 2, 9, "Nije izabran račun za vezu !" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no entered lines and with lots fully free. A refused posting keeps
        // its lines, which would otherwise count in the next case.
        db().exec(QStringLiteral("DELETE FROM STAVKE_SPECIFIKACIJA_PRIVREMENO"));
        db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = KOLICINA"));
        double held = 0;
        for (const auto &[primka, kolicina] : c.lines) {
            // Entering does not refuse a quantity beyond what is free: after 3 and 3 the free
            // quantity is 5 − 6 = −1, and it is the posting that refuses.
            enter(vijak, primka, kolicina, 10);
            held += kolicina;
        }
        try {
            post(1, c.ira, c.racun);
            ADD_FAILURE() << "posted";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        // The one book row is the fixture's receiving note. The entered lines and their hold must
        // survive, so that they can be corrected and posted again.
        EXPECT_EQ(count("SPECIFIKACIJE"), 0);
        EXPECT_EQ(count("TRGOVACKA_KNJIGA_VELEPRODAJE"), 1);
        EXPECT_EQ(count("STAVKE_SPECIFIKACIJA_PRIVREMENO"), c.lines.size());
        EXPECT_EQ(onLot(3, vijak), std::make_pair(5.0, 5.0 - held));
    }
}

// A lot whose receiving note went away after the line was entered.
TEST_F(ItemisationPosting, ALineWhoseLotIsGoneIsRefused)
{
    // Price 12 against the lot's 10 would call for a price change, so the empty IZMJENE_CIJENA
    // below shows that the refusal leaves none behind.
    enter(vijak, 3, 1, 12);
    db().exec(QStringLiteral("DELETE FROM NABAVE WHERE BROJ_PRIMKE = 3"));
    try {
        post();
        ADD_FAILURE() << "posted";
    } catch (const core::PostingError &e) {
        // The error keeps the cause apart from the operation it stopped: message says what is
        // wrong with the line, step says that a specifikacija was being posted.
        EXPECT_EQ(e.message(), QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal Vijak"));
        EXPECT_EQ(e.step(), QStringLiteral("Greška kod knjiženja specifikacije"));
    }
    EXPECT_EQ(count("SPECIFIKACIJE"), 0);
    EXPECT_EQ(count("IZMJENE_CIJENA"), 0);
}

} // namespace

namespace {

// The worked example posted: the screw of lot 3 levelled from 10 to 12,
// two of them out, the nut at its lot's price.
class PostedItemisation : public ItemisationPosting
{
protected:
    // The base constructor has already seeded lots, book and invoice. After post the document is
    // number 1, book rows 2 and 3 hold 4 and −30, and the running value is 974.
    PostedItemisation()
    {
        enter(vijak, 3, 2, 12);
        enter(matica, 4, 3, 2);
        post();
    }
    double bookValue(int rbr)
    {
        return db().scalar(QStringLiteral("SELECT NABAVA_VRIJEDNOST FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE RBR = ?"),
                       { rbr })
            .toDouble();
    }
    // The row with the highest RBR carries the running value of the whole book, so it shows
    // whether a change to an earlier row was carried forward.
    double lastStock()
    {
        return db().scalar(QStringLiteral("SELECT STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE ORDER BY RBR DESC "
                                          "LIMIT 1"))
            .toDouble();
    }
    void deleteLine(int artikal, int primka)
    {
        sales::BrisiStavkuSpecifikacije(db(), { skladiste, godina, 1, artikal, primka, false });
    }
    // Adds a line to the posted document, with no second posting. Price and instance code are
    // passed as 0, because the price comes from the lot and the line does not go through the entry
    // table.
    void correct(int artikal, int primka, double kolicina)
    {
        sales::UpisiStavkuProknjizeneSpecifikacije(db(), { skladiste, godina, 1, artikal, primka, kolicina, 0, 0 });
    }
};

TEST_F(PostedItemisation, ALineDeletedGivesItsGoodsAndValuesBack)
{
    // Book rows 2 and 3 are rewritten in place: the levelling of 4 falls to 0, and −30 gets back
    // the 24 of the screws and becomes −6. The running value ends at 1000 + 0 − 6 = 994, so both
    // effects of the line are taken back.
    deleteLine(vijak, 3);
    EXPECT_EQ(onLot(3, vijak), std::make_pair(5.0, 5.0));
    EXPECT_EQ(count("STAVKE_IZMJENA_CIJENA"), 0);
    EXPECT_EQ(count("IZMJENE_CIJENA"), 1) << "the change's header stays";
    EXPECT_DOUBLE_EQ(bookValue(2), 0);
    EXPECT_DOUBLE_EQ(bookValue(3), -6);
    EXPECT_DOUBLE_EQ(lastStock(), 994);

    // A line added under correction goes at its lot's price, at once.
    correct(vijak, 3, 1);
    // One screw at 10 takes the lot from 5 to 4 both on hand and free, moves row 3 from −6 to −16
    // and brings the running value from 994 to 984.
    EXPECT_EQ(onLot(3, vijak), std::make_pair(4.0, 4.0));
    EXPECT_DOUBLE_EQ(bookValue(3), -16);
    EXPECT_DOUBLE_EQ(lastStock(), 984);
    // Finds the new line at the lot's 10 although 0 was passed, and with its tax group already
    // filled in.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_SPECIFIKACIJA WHERE SIFRA_ARTIKLA = ? "
                                         "AND CIJENA = 10 AND GRUPA_POREZA IS NOT NULL"),
                  { vijak })
                  .toInt(),
        1);
}

// Each refusal leaves the line, its lot and the books as they were.
TEST_F(PostedItemisation, ALineDeletionIsRefusedWhereItsGoodsCannotGoBack)
{
    // Each change breaks one condition for taking the goods back. The stock-taking's RBR_TK 9 lies
    // after the specifikacija's row 3, so it counts as later. Price 11 is compared with the lot's
    // 10, not with the 12 the screws went at. In the last case %1 > 0 holds for a real article and
    // gives arg a marker to fill.
    const struct
    {
        const char *name;
        const char *change; // made after the posting
        const char *message;
    } cases[] = {
        { "a later stock-taking",
            "INSERT INTO INVENTURE (SKLADISTE, GODINA, BROJ_INVENTURE, RBR_TK) VALUES (1, 2026, 1, 9);"
            "INSERT INTO STAVKE_INVENTURA (SKLADISTE, GODINA, BROJ_INVENTURE, BROJ_PRIMKE, SIFRA_ARTIKLA) "
            "VALUES (1, 2026, 1, 3, %1)",
            "Ovaj artikal specifikacije nemožete obrisati jer su na njemu nakon izdavanja specifikacije rađene "
            "inventure." },
        { "a later price change", "UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 11 WHERE SIFRA_ARTIKLA = %1",
            "Ovaj artikal specifikacije nemožete obrisati jer cijena na skladištu više nije ista." },
        { "the lot gone", "DELETE FROM NABAVE WHERE SIFRA_ARTIKLA = %1",
            "Ovaj artikal specifikacije nemožete obrisati jer više ne postoji nabava artikla 'Vijak' (primka 3) na "
            "koju bi se roba vratila." },
        { "a cancelled specifikacija", "UPDATE SPECIFIKACIJE SET STORNO = -1 WHERE BROJ_SPECIFIKACIJE = 1 AND %1 > 0",
            "Specifikacija je stornirana i ne može se mijenjati." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Left uncommitted, so the case's change is rolled back at the end of the loop turn and
        // the next case starts from the posted state.
        db::Transaction undo(db());
        // A change may consist of two statements, which are run one by one, so the text is split
        // at the semicolon after arg has put the article's id in place of %1.
        for (const QString &statement : QString::fromUtf8(c.change).arg(vijak).split(u';'))
            db().exec(statement);
        try {
            deleteLine(vijak, 3);
            ADD_FAILURE() << "deleted";
        } catch (const sales::RefusedItemisationChange &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(count("STAVKE_SPECIFIKACIJA"), 2);
        EXPECT_EQ(count("STAVKE_IZMJENA_CIJENA"), 1);
        EXPECT_DOUBLE_EQ(lastStock(), 974);
    }
}

TEST_F(PostedItemisation, ACancelledSpecifikacijaTakesNoNewLines)
{
    // Sets the mark by hand and leaves lots and book as posted, so the refusal rests on the mark
    // alone. The lot still holds 3, as after the posting.
    db().exec(QStringLiteral("UPDATE SPECIFIKACIJE SET STORNO = -1"));
    EXPECT_THROW(correct(vijak, 3, 1), sales::RefusedItemisationChange);
    EXPECT_EQ(onLot(3, vijak), std::make_pair(3.0, 3.0));
    EXPECT_EQ(count("STAVKE_SPECIFIKACIJA"), 2);
}

} // namespace

namespace {

// A nail on lot 7, 5 of them at selling price 10, the book at 1000 after
// its tenth row, and specifikacija 3 of invoice 7 taking 2 nails at 12:
// price change 1 levels the book by 4 (row 11) before the specifikacija
// takes 24 out of it (row 12), and the lot holds 3 at 10.
class ItemisationReversal : public ItemisationPosting
{
protected:
    // Later than the posting, so that the rows of a reversal can be told from the posted ones by
    // their date.
    const QDate stornoDay = datum.addDays(4);

    // Nine rows of value 0 after the base's row of 1000 bring the book to row 10 without changing
    // its value, which puts the posting on rows 11 and 12. The lot has to exist before the line is
    // entered, and the line before the posting.
    ItemisationReversal()
    {
        cavao = article("Čavao");
        lot(7, cavao, 5, 6, 10);
        for (int i = 0; i < 9; ++i)
            bookRow(0);
        enter(cavao, 7, 2, 12);
        post(3);
    }

    // The book's rows from `rbr` on: RBR, kind, number, description, value,
    // running value, date.
    QStringList book(int rbr = 11)
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT RBR, TIP_DOKUMENTA, BROJ_DOKUMENTA, OPIS, NABAVA_VRIJEDNOST, "
                                               "STANJE_ROBE, DATUM FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE RBR >= ? "
                                               "ORDER BY RBR"),
            { rbr });
        // Each book row becomes one string, so a stretch of the book is compared at once.
        // QString::number writes 1004.0 as 1004, and arg with several strings fills the markers in
        // one pass, so a % inside a description would stay as it is.
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                        .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                            QString::number(q.value(4).toDouble()), QString::number(q.value(5).toDouble()),
                            db::dateFromIso(q.value(6)).toString(Qt::ISODate));
        return rows;
    }
    // The cancellation marks of the price change and of the specifikacija.
    QStringList marks()
    {
        // A row reads table, STORNO, book row of the cancellation, its date and the cancellation
        // document's number, for instance IZMJENE_CIJENA -1 13, the date, 1. The price change
        // comes first because its table is listed first.
        QStringList rows;
        for (const char *table : { "IZMJENE_CIJENA", "SPECIFIKACIJE" }) {
            QSqlQuery q = db().exec(QStringLiteral("SELECT STORNO, STORNO_RBR_TK, DATUM_STORNA, RBR_STORNO_DOKUMENTA "
                                                   "FROM %1")
                                        .arg(QLatin1String(table)));
            while (q.next())
                rows << QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(QLatin1String(table), q.value(0).toString(), q.value(1).toString(),
                                db::dateFromIso(q.value(2)).toString(Qt::ISODate), q.value(3).toString());
        }
        return rows;
    }
    double cijenaLota(int primka)
    {
        return db().scalar(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE BROJ_PRIMKE = ?"), { primka })
            .toDouble();
    }
    // A snapshot of the lots, the book and both documents with their lines. Two equal snapshots
    // show that a refused or failed action left these tables unchanged.
    QStringList everything()
    {
        return test::tableDump(db(),
            { QStringLiteral("NABAVE"), QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"), QStringLiteral("SPECIFIKACIJE"),
                QStringLiteral("STAVKE_SPECIFIKACIJA"), QStringLiteral("IZMJENE_CIJENA"),
                QStringLiteral("STAVKE_IZMJENA_CIJENA") });
    }
    void cancel(const QDate &on, int broj = 3)
    {
        sales::StornirajSpecifikaciju(db(), { skladiste, godina, broj, on, false });
    }
    void remove(int broj = 3) { sales::ObrisiSpecifikaciju(db(), { skladiste, godina, broj, false }); }

    int cavao = 0;
};

// A stock-taking before the specifikacija and its own day refuse nothing.
TEST_F(ItemisationReversal, CancellingGivesTheGoodsBackAtTheOldPriceWithNegatingRows)
{
    // Its RBR_TK 5 lies before the specifikacija's row 12, so these counted goods do not stand in
    // the way.
    db().exec(QStringLiteral("INSERT INTO INVENTURE (SKLADISTE, GODINA, BROJ_INVENTURE, RBR_TK) VALUES (?, ?, 1, 5)"),
        { skladiste, godina });
    db().exec(QStringLiteral("INSERT INTO STAVKE_INVENTURA (SKLADISTE, GODINA, BROJ_INVENTURE, BROJ_PRIMKE, "
                             "SIFRA_ARTIKLA) VALUES (?, ?, 1, 7, ?)"),
        { skladiste, godina, cavao });
    ASSERT_EQ(onLot(7, cavao), std::make_pair(3.0, 3.0));
    cancel(stornoDay);

    // The 2 nails come back to the 3 on the lot, both on hand and free, and the lot stays at its
    // 10 although they were sold at 12.
    EXPECT_EQ(onLot(7, cavao), std::make_pair(5.0, 5.0));
    EXPECT_DOUBLE_EQ(cijenaLota(7), 10);
    const QString posted = datum.toString(Qt::ISODate), cancelled = stornoDay.toString(Qt::ISODate);
    // The posted rows stay, and two new ones negate them in the same order: 980 − 4 = 976, then
    // 976 + 24 = 1000, the value before the posting. The parentheses around the list keep the
    // preprocessor from splitting it at its commas.
    EXPECT_EQ(book(),
        (QStringList { QStringLiteral("11|IZMJENA CIJENA|1|IZMJENA CIJENA (NIVELACIJA) 1 ZA SPECIFIKACIJU|4|1004|")
                + posted,
            QStringLiteral("12|SPECIFIKACIJA|3|SPECIFIKACIJA 3 veza na račun 7|-24|980|") + posted,
            QStringLiteral("13|STORNO IZMJENE CIJENA|1|Storno izmjene cijena 1|-4|976|") + cancelled,
            QStringLiteral("14|STORNO SPECIFIKACIJE|3|Storno specifikacije 3|24|1000|") + cancelled }));
    // Each document points to its own negating row, 13 or 14, and the two cancellations are
    // numbered 1 and 2 in one run.
    EXPECT_EQ(marks(),
        (QStringList { QStringLiteral("IZMJENE_CIJENA -1 13 %1 1").arg(cancelled),
            QStringLiteral("SPECIFIKACIJE -1 14 %1 2").arg(cancelled) }));
    EXPECT_EQ(count("STAVKE_SPECIFIKACIJA"), 1) << "its lines stay";

    // Its goods went back once: neither a second cancellation nor a
    // deletion gives them back again.
    const QStringList after = everything();
    // A further reversal would put the 2 nails on the lot again and raise it from 5 to 7. The
    // cancellation mark prevents that, for cancelling and deleting alike.
    const struct
    {
        const char *name;
        std::function<void()> act;
        const char *message;
    } again[] = {
        { "cancelled again", [&] { cancel(stornoDay); }, "Ova specifikacija je već stornirana." },
        { "deleted", [&] { remove(); }, "Ovu specifikaciju nemožete izbrisati jer je stornirana." },
    };
    for (const auto &c : again) {
        SCOPED_TRACE(c.name);
        try {
            c.act();
            ADD_FAILURE() << "done";
        } catch (const sales::RefusedItemisationChange &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(everything(), after);
    }
}

TEST_F(ItemisationReversal, DeletingLeavesItAsIfNeverPosted)
{
    remove();
    EXPECT_EQ(onLot(7, cavao), std::make_pair(5.0, 5.0));
    EXPECT_DOUBLE_EQ(cijenaLota(7), 10);
    // Deletion removes rows 11 and 12 instead of negating them, so the book ends at row 10 with
    // 1000 and the next row number is 11 again.
    EXPECT_TRUE(book().isEmpty());
    EXPECT_DOUBLE_EQ(stock::StanjeKnjigeVeleprodaje(db(), skladiste, godina), 1000);
    EXPECT_EQ(stock::NoviRbrKnjigeVeleprodaje(db(), skladiste, godina), 11);
    for (const char *table : { "SPECIFIKACIJE", "STAVKE_SPECIFIKACIJA", "IZMJENE_CIJENA", "STAVKE_IZMJENA_CIJENA" })
        EXPECT_EQ(count(table), 0) << table;

    // Its number is free again, and starts with no lines of the old one.
    enter(vijak, 3, 1, 10);
    // Getting 3, not 4, shows that the number was released. The single line is the new screw's, so
    // the nail's line went away with the old document.
    EXPECT_EQ(post(3).broj, 3);
    EXPECT_EQ(count("STAVKE_SPECIFIKACIJA"), 1);
}

// Each refusal of the cancellation and of the deletion leaves everything
// as it was.
TEST_F(ItemisationReversal, IsRefusedWhereTheGoodsCannotGoBackAsTheyLeft)
{
    // A stock-taking on row 13 comes after the specifikacija's row 12 and blocks, where one on row
    // 5 does not. With the price change's header deleted, the line at 12 no longer matches the lot
    // at 10. The last three cases run SELECT %1, which changes nothing, because what they test
    // lies in the number or the date.
    const struct
    {
        const char *name;
        const char *change; // made after the posting
        const char *cancelRefusal;
        const char *deleteRefusal; // none: the deletion goes ahead
        // Cases that leave this and the next member out use the constructor's document and a
        // cancellation on stornoDay.
        int broj = 3;
        // A negative count gives a day before the specifikacija. The last case counts back to
        // 1889, which is both before it and outside the allowed years; the message expected is the
        // one about the years, so that check comes first.
        int daysAfter = 4; // the cancellation's date after the specifikacija's
    } cases[] = {
        { "a later stock-taking",
            "INSERT INTO INVENTURE (SKLADISTE, GODINA, BROJ_INVENTURE, RBR_TK) VALUES (1, 2026, 1, 13);"
            "INSERT INTO STAVKE_INVENTURA (SKLADISTE, GODINA, BROJ_INVENTURE, BROJ_PRIMKE, SIFRA_ARTIKLA) "
            "VALUES (1, 2026, 1, 7, %1)",
            "Ovu specifikaciju nemožete stornirati jer su na artiklima iz specifikacije nakon njenog izdavanja "
            "rađene inventure.",
            "Ovu specifikaciju nemožete izbrisati jer su na artiklima iz specifikacije nakon njenog izdavanja "
            "rađene inventure." },
        { "a later price change", "UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 10.5 WHERE SIFRA_ARTIKLA = %1",
            "Ovu specifikaciju nemožete stornirati jer je artikal 'Čavao' u trenutku izrade imao cijenu bez poreza "
            "10 a sada ima cijenu 10,5.",
            "Ovu specifikaciju nemožete izbrisati jer je artikal 'Čavao' u trenutku izrade imao cijenu bez poreza "
            "10 a sada ima cijenu 10,5." },
        { "its price change gone", "DELETE FROM IZMJENE_CIJENA WHERE %1 > 0",
            "Ovu specifikaciju nemožete stornirati jer artikal 'Čavao' više nema istu cijenu na skladištu.",
            "Ovu specifikaciju nemožete izbrisati jer artikal 'Čavao' više nema istu cijenu na skladištu." },
        { "its lot gone", "DELETE FROM NABAVE WHERE SIFRA_ARTIKLA = %1",
            "Ovu specifikaciju nemožete stornirati jer više ne postoji nabava artikla 'Čavao' (primka 7) na koju bi "
            "se roba vratila.",
            "Ovu specifikaciju nemožete izbrisati jer više ne postoji nabava artikla 'Čavao' (primka 7) na koju bi "
            "se roba vratila." },
        { "no such number", "SELECT %1", "Ne postoji proknjižena specifikacija broj 4",
            "Ne postoji proknjižena specifikacija broj 4", 4 },
        { "a day before it", "SELECT %1",
            "Datum storna nesmije biti prije datuma specifikacije. Pokušajte ponovo.", nullptr, 3, -1 },
        { "a year no company holds", "SELECT %1",
            "Datum storna mora biti u godinama od 1990. do 2100. Pokušajte ponovo.", nullptr, 3,
            int(datum.daysTo(QDate(1889, 3, 1))) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db::Transaction undo(db());
        for (const QString &statement : QString::fromUtf8(c.change).arg(cavao).split(u';'))
            db().exec(statement);
        // Taken after the case's own change, so the comparison shows just what the refused action
        // did.
        const QStringList before = everything();
        // Cancellation and deletion run one after the other on the same state, which works because
        // a refusal leaves no trace for the second to meet.
        const std::pair<std::function<void()>, const char *> acts[] = {
            { [&] { cancel(datum.addDays(c.daysAfter), c.broj); }, c.cancelRefusal },
            { [&] { remove(c.broj); }, c.deleteRefusal },
        };
        for (const auto &[act, refusal] : acts) {
            // Deletion takes no date, so a wrong date cannot stop it. Run here, it would succeed
            // and change the tables.
            if (!refusal)
                continue;
            try {
                act();
                ADD_FAILURE() << refusal;
            } catch (const sales::RefusedItemisationChange &e) {
                EXPECT_EQ(e.message(), QString::fromUtf8(refusal));
            }
            EXPECT_EQ(everything(), before);
        }
    }
}

// A write refused at any step, the lots' old prices given back among
// them, leaves every table as it was.
TEST_F(ItemisationReversal, AFailureAtAnyStepLeavesNothingHalfDone)
{
    // Each pair names a kind of write and its table, to be refused while the action runs.
    // Cancelling gives the lots back, adds book rows and marks both documents, hence updates and
    // one kind of insert.
    test::expectEachRefusalLeavesAllAsItWas(db(),
        { { "UPDATE", "NABAVE" }, { "INSERT", "TRGOVACKA_KNJIGA_VELEPRODAJE" }, { "UPDATE", "IZMJENE_CIJENA" },
            { "UPDATE", "SPECIFIKACIJE" } },
        [&] { cancel(stornoDay); }, [this] { return everything(); });
    // Deleting shares the lots' update with cancelling, but removes the book rows, both documents
    // and their lines, so a failure late in the chain has to bring back rows already deleted.
    test::expectEachRefusalLeavesAllAsItWas(db(),
        { { "UPDATE", "NABAVE" }, { "DELETE", "TRGOVACKA_KNJIGA_VELEPRODAJE" }, { "DELETE", "STAVKE_IZMJENA_CIJENA" },
            { "DELETE", "IZMJENE_CIJENA" }, { "DELETE", "STAVKE_SPECIFIKACIJA" }, { "DELETE", "SPECIFIKACIJE" } },
        [&] { remove(); }, [this] { return everything(); });
    {
        // Only the old selling price refused: the quantity stays as it is.
        const test::RefusedWrites prices(db(), QStringLiteral("UPDATE"), QStringLiteral("NABAVE"),
            QStringLiteral("NEW.KOLICINA = OLD.KOLICINA"), QStringLiteral("zaključano"));
        // The condition refuses updates of NABAVE that keep KOLICINA as it is. Raising the
        // quantity from 3 to 5 is therefore allowed while writing the price is not, and a quantity
        // already given back has to be undone with the rest.
        const QStringList before = everything();
        EXPECT_THROW(cancel(stornoDay), core::PostingError);
        EXPECT_THROW(remove(), core::PostingError);
        EXPECT_EQ(everything(), before);
    }
    // The refusal ended with its block, and the cancellation now goes through. None of the failed
    // attempts left the specifikacija marked as cancelled, or it would be refused here.
    EXPECT_NO_THROW(cancel(stornoDay));
}

// With its invoice, the specifikacija's price change is cancelled with it
// under the numbers it is handed, and the refusals speak of the tie.
TEST_F(ItemisationReversal, WithItsInvoiceItsPriceChangeIsCancelledToo)
{
    {
        // The linked cancellation works inside its caller's transaction, so that it can stand or
        // fall with the invoice's own. Here the test is the caller and has to commit, or the
        // checks below would find the posted state.
        db::Transaction transaction(db());
        const sales::CancelledItemisation done
            = sales::StornirajVezanuSpecifikaciju(db(), { skladiste, godina, 3, stornoDay, 20, 5 });
        // 20 is the first book row to use and 5 the first cancellation number. The price change
        // takes 20 and 5, the specifikacija 21 and 6. brojeva reports the 2 used, so a caller can
        // go on from 22 and 7.
        EXPECT_TRUE(done.stornirana);
        EXPECT_EQ(done.brojeva, 2);
        transaction.commit();
    }
    EXPECT_EQ(onLot(7, cavao), std::make_pair(5.0, 5.0));
    const QString cancelled = stornoDay.toString(Qt::ISODate);
    EXPECT_EQ(marks(),
        (QStringList { QStringLiteral("IZMJENE_CIJENA -1 20 %1 5").arg(cancelled),
            QStringLiteral("SPECIFIKACIJE -1 21 %1 6").arg(cancelled) }));
    // The row numbers jump from 12 to 20 as handed in, but the running value continues from row
    // 12: 980 − 4 = 976, then 976 + 24 = 1000.
    EXPECT_EQ(book(13),
        (QStringList { QStringLiteral("20|STORNO IZMJENE CIJENA|1|Storno izmjene cijena 1|-4|976|") + cancelled,
            QStringLiteral("21|STORNO SPECIFIKACIJE|3|Storno specifikacije 3|24|1000|") + cancelled }));
}

} // namespace
