/*
 * Checks how lines of a specifikacija are entered, posted against an invoice and changed after
 * posting. Entering a line lowers only the lot's free quantity and keeps the line in a temporary
 * table under a multiuser code. Posting finds the lines by that code, levels those sold at another
 * price than their lot's, takes the goods off the lots and writes the book rows. The second
 * fixture builds on the first and starts with such a posting done, so that its tests can delete
 * and add lines.
 */
#include "core/postingerror.h"
#include "db/transaction.h"
#include "db/values.h"
#include "sales/itemisationposting.h"
#include "stock/engine/tradebook.h"
#include "support/tempcompany.h"

#include <QDate>
#include <QSqlQuery>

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
    const QDate datum { 2026, 12, 15 };

    // The articles come first because the lots need their numbers. The opening row takes RBR 1,
    // which is why a price change lands on row 2 and its specifikacija on row 3. The 1000 is not
    // the worth of the lots, 5 * 10 + 8 * 2 = 66; the tests only follow how it moves.
    ItemisationPosting()
    {
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Veleprodaja')"), { skladiste });
        vijak = article("Vijak");
        matica = article("Matica");
        lot(3, vijak, 5, 6, 10);
        lot(4, matica, 8, 1, 2);
        stock::TradeBookRow opening;
        opening.skladiste = skladiste;
        opening.godina = godina;
        opening.tipDokumenta = QStringLiteral("PRIMKA");
        opening.brojDokumenta = 1;
        opening.datum = datum;
        opening.nabavaVrijednost = 1000;
        stock::appendWholesaleRow(db(), opening);
        invoice(1, 7, false);
    }

    db::Database &db() { return company.db(); }

    int article(const char *naziv)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_P) VALUES (?, 1)"),
            { QString::fromUtf8(naziv) }));
    }
    // The free quantity starts equal to the quantity on hand, since no line holds any of the lot
    // yet.
    void lot(int primka, int artikal, double kolicina, double nabavna, double veleprodajna)
    {
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            { skladiste, godina, primka, artikal, kolicina, kolicina, nabavna, veleprodajna });
    }
    void invoice(int ira, int broj, bool storno)
    {
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, STORNO) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"),
            { skladiste, ira, godina, broj, db::isoDate(datum), storno ? -1 : 0 });
    }
    // Stores the line under code, the same one post() passes on; that is how a posting finds its
    // lines.
    void enter(int artikal, int primka, double kolicina, double cijena)
    {
        sales::UpisiStavkuSpecifikacije(db(), { skladiste, godina, 1, artikal, primka, kolicina, cijena, code });
    }
    // broj is only the number asked for: when it is taken, the result carries the one really used.
    // The defaults name invoice 7 of book 1, the only invoice the constructor makes.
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
        // When the lot is not there, next() fails and both values are invalid variants, which read
        // as 0.
        q.next();
        return { q.value(0).toDouble(), q.value(1).toDouble() };
    }
    int count(const char *table)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    test::TempCompany company;
    int vijak = 0, matica = 0;
};

TEST_F(ItemisationPosting, EnteredLinesHoldTheirLotAndRefuseNothingToTake)
{
    enter(vijak, 3, 2, 12);
    // Two of the five pieces are held: all five stay on hand and three are free.
    EXPECT_EQ(onLot(3, vijak), std::make_pair(5.0, 3.0));
    QSqlQuery l = db().exec(QStringLiteral("SELECT KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST "
                                           "FROM STAVKE_SPECIFIKACIJA_PRIVREMENO WHERE Multiuser_sifra = ?"),
        { code });
    ASSERT_TRUE(l.next());
    EXPECT_DOUBLE_EQ(l.value(0).toDouble(), 2);
    // The purchase price of 6 comes from the lot, as enter() gives none. The two 12s that follow
    // are different things: the purchase value 2 * 6 and the selling price of one piece. The last
    // value is 2 * 12 = 24.
    EXPECT_DOUBLE_EQ(l.value(1).toDouble(), 6);
    EXPECT_DOUBLE_EQ(l.value(2).toDouble(), 12);
    EXPECT_DOUBLE_EQ(l.value(3).toDouble(), 12);
    EXPECT_DOUBLE_EQ(l.value(4).toDouble(), 24);

    // A quantity of 1e-12 is above zero and is still refused like zero, so a remnant of rounding
    // cannot become a line. Note 9 has no lot at all, which gives the other message.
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
    // The line entered first is still the only one and its two pieces the only ones held, so the
    // refusals have neither written nor reserved anything.
    EXPECT_EQ(count("STAVKE_SPECIFIKACIJA_PRIVREMENO"), 1);
    EXPECT_EQ(onLot(3, vijak), std::make_pair(5.0, 3.0));
}

// The worked example: a line of 2 at 12 from a lot at 10 levels the book
// by 4 before the specifikacija takes 24 out of it.
TEST_F(ItemisationPosting, ALineAtAnotherPriceIsLevelledBeforeItLeaves)
{
    enter(vijak, 3, 2, 12);
    enter(matica, 4, 3, 2);
    // The 6 is the situacija, given here so that it can be found again in the header; the default
    // is 0.
    const sales::PostedItemisation posted = post(1, 1, 7, 6);
    EXPECT_EQ(posted.broj, 1);
    ASSERT_EQ(posted.izmjenaCijena, 1);

    // The change comes first, with 2 * (12 - 10) = 4, and brings the stock to 1004. The
    // specifikacija then takes both lines out at the prices sold, 2 * 12 + 3 * 2 = 30, and leaves
    // 974. Together that is 26 less, just what the goods were worth at their lots' prices, 2 * 10
    // + 3 * 2.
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

    // The header points both ways: RBR_TK 3 is the specifikacija's own row in the book, while
    // IZMJENA_CIJENA 1 is the number of the price change and not its row, which is 2.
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

    // The same link from the other side: the change names specifikacija 1 and book row 2. Its line
    // covers the two pieces taken and not the five on the lot, because the pieces that stay keep
    // their price of 10.
    QSqlQuery c = db().exec(QStringLiteral("SELECT I.BROJ_SPECIFIKACIJE, I.RBR_TK, S.BROJ_PRIMKE, S.ARTIKAL, "
                                           "S.KOLICINA, S.STARA_CIJENA, S.NOVA_CIJENA FROM IZMJENE_CIJENA I "
                                           "JOIN STAVKE_IZMJENA_CIJENA S ON S.SKLADISTE = I.SKLADISTE "
                                           "AND S.GODINA = I.GODINA AND S.BROJ_IZMJENE_CIJENA = I.BROJ_IZMJENE_CIJENA"));
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.value(0).toInt(), 1);
    EXPECT_EQ(c.value(1).toInt(), 2);
    EXPECT_EQ(c.value(2).toInt(), 3);
    EXPECT_EQ(c.value(3).toInt(), vijak);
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
    // Posting moves the entered lines: none is left in the temporary table and both are in the
    // permanent one.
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
    // Number 1 is asked for but the row just inserted has it, so the posting takes 2. The price
    // differs from the lot's by only 1e-11, so the change number is 0 and the book gains one row
    // after the opening.
    const sales::PostedItemisation posted = post();
    EXPECT_EQ(posted.broj, 2);
    EXPECT_EQ(posted.izmjenaCijena, 0);
    EXPECT_EQ(count("IZMJENE_CIJENA"), 0);
    EXPECT_EQ(count("TRGOVACKA_KNJIGA_VELEPRODAJE"), 2);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT IZMJENA_CIJENA FROM SPECIFIKACIJE WHERE BROJ_SPECIFIKACIJE = 2")).toInt(),
        0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SITUACIJA FROM SPECIFIKACIJE WHERE BROJ_SPECIFIKACIJE = 2")).toInt(), 0);
}

// Whatever refuses, nothing is written and the lines being entered stay
// as they were, still holding their lots.
TEST_F(ItemisationPosting, ARefusedPostingLeavesEverythingAsItWas)
{
    // Invoice 8 is cancelled and invoice 9 belongs to book 2; the cases below name each by book
    // and number.
    invoice(1, 8, true);
    invoice(2, 9, false);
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
        // A refused posting leaves its lines and what they hold in place, which is the very thing
        // tested, so both have to be cleared before the next case enters its own.
        db().exec(QStringLiteral("DELETE FROM STAVKE_SPECIFIKACIJA_PRIVREMENO"));
        db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = KOLICINA"));
        double held = 0;
        for (const auto &[primka, kolicina] : c.lines) {
            // Entering does not weigh the quantity against what is free: three and three of five
            // pieces both go in and leave 5 - 6 = -1 free. It is the posting that refuses them.
            enter(vijak, primka, kolicina, 10);
            held += kolicina;
        }
        try {
            post(1, c.ira, c.racun);
            ADD_FAILURE() << "posted";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(count("SPECIFIKACIJE"), 0);
        // The one row is the opening; a refused posting may not leave even its price change
        // behind.
        EXPECT_EQ(count("TRGOVACKA_KNJIGA_VELEPRODAJE"), 1);
        EXPECT_EQ(count("STAVKE_SPECIFIKACIJA_PRIVREMENO"), c.lines.size());
        EXPECT_EQ(onLot(3, vijak), std::make_pair(5.0, 5.0 - held));
    }
}

// A lot whose receiving note went away after the line was entered.
TEST_F(ItemisationPosting, ALineWhoseLotIsGoneIsRefused)
{
    enter(vijak, 3, 1, 12);
    db().exec(QStringLiteral("DELETE FROM NABAVE WHERE BROJ_PRIMKE = 3"));
    try {
        post();
        ADD_FAILURE() << "posted";
    } catch (const core::PostingError &e) {
        // The article still has to be named although the lot it came from can no longer be read.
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
    // The base constructor has already made the articles, the lots and invoice 7. After this
    // posting book row 2 holds 4, row 3 holds -30 and the stock value is 974; three screws and
    // five nuts are left.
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
    // A correction alters rows already in the book, so the running value of the last row shows
    // whether the alteration was carried on to the end.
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
    // Adds a line to the specifikacija already posted, without a second call of post(). No price
    // is given, yet the line is stored at 10, the price of its lot.
    void correct(int artikal, int primka, double kolicina)
    {
        sales::UpisiStavkuProknjizeneSpecifikacije(db(), { skladiste, godina, 1, artikal, primka, kolicina, 0, 0 });
    }
};

TEST_F(PostedItemisation, ALineDeletedGivesItsGoodsAndValuesBack)
{
    // Both effects of the line are taken back in the rows they were written to, and no new row is
    // needed: row 2 goes from 4 to 0 and row 3 from -30 to -30 + 24 = -6, the three nuts at 2. The
    // stock value is then 1000 + 0 - 6 = 994.
    deleteLine(vijak, 3);
    EXPECT_EQ(onLot(3, vijak), std::make_pair(5.0, 5.0));
    EXPECT_EQ(count("STAVKE_IZMJENA_CIJENA"), 0);
    EXPECT_EQ(count("IZMJENE_CIJENA"), 1) << "the change's header stays";
    EXPECT_DOUBLE_EQ(bookValue(2), 0);
    EXPECT_DOUBLE_EQ(bookValue(3), -6);
    EXPECT_DOUBLE_EQ(lastStock(), 994);

    // A line added under correction goes at its lot's price, at once.
    correct(vijak, 3, 1);
    // One piece at 10 takes row 3 from -6 to -16 and the stock value from 994 to 984. On hand and
    // free fall together, since the line is not held first but leaves at once.
    EXPECT_EQ(onLot(3, vijak), std::make_pair(4.0, 4.0));
    EXPECT_DOUBLE_EQ(bookValue(3), -16);
    EXPECT_DOUBLE_EQ(lastStock(), 984);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_SPECIFIKACIJA WHERE SIFRA_ARTIKLA = ? "
                                         "AND CIJENA = 10 AND GRUPA_POREZA IS NOT NULL"),
                  { vijak })
                  .toInt(),
        1);
}

// Each refusal leaves the line, its lot and the books as they were.
TEST_F(PostedItemisation, ALineDeletionIsRefusedWhereItsGoodsCannotGoBack)
{
    // The %1 stands for the screw's number. The last statement has no use for an article, and its
    // %1 > 0 only gives arg() a place to fill. The stock-taking has RBR_TK 9, which lies past row
    // 3 of the specifikacija.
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
        // Never committed, so the change made for one case is gone when the block ends and the
        // next case starts from the same posting.
        db::Transaction undo(db());
        // The statements are cut at each semicolon and run one at a time, so no text inside them
        // may contain one.
        for (const QString &statement : QString::fromUtf8(c.change).arg(vijak).split(u';'))
            db().exec(statement);
        try {
            deleteLine(vijak, 3);
            ADD_FAILURE() << "deleted";
        } catch (const sales::RefusedItemisationChange &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        // Read while the transaction is still open, so these figures show that the refusal itself
        // left the line, the price change and the 974 alone, and not the rollback that follows.
        EXPECT_EQ(count("STAVKE_SPECIFIKACIJA"), 2);
        EXPECT_EQ(count("STAVKE_IZMJENA_CIJENA"), 1);
        EXPECT_DOUBLE_EQ(lastStock(), 974);
    }
}

TEST_F(PostedItemisation, ACancelledSpecifikacijaTakesNoNewLines)
{
    db().exec(QStringLiteral("UPDATE SPECIFIKACIJE SET STORNO = -1"));
    // One screw would be there to take, so only the cancellation can be the reason for the
    // refusal. Quantity on hand and free quantity must both stay at 3.
    EXPECT_THROW(correct(vijak, 3, 1), sales::RefusedItemisationChange);
    EXPECT_EQ(onLot(3, vijak), std::make_pair(3.0, 3.0));
    EXPECT_EQ(count("STAVKE_SPECIFIKACIJA"), 2);
}

} // namespace
