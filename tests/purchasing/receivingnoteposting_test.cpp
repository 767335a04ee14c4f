/*
 * Posts receiving notes into temporary companies and reads back what each stock method leaves in
 * the headers, lines, lots, trade book, price changes and named costs. The lines of a note are
 * first written to a temporary table under a multiuser number; the posting picks them up from
 * there, and the test deletes them afterwards, or a later posting under that number would meet
 * them again. Failed postings are checked by comparing table dumps taken before and after. The
 * last tests cover the checks made before a posting: the supplier's document, and the header costs
 * against the sums of the same temporary lines.
 */
#include "core/numberformat.h"
#include "core/postingerror.h"
#include "db/transaction.h"
#include "purchasing/receivingnotechecks.h"
#include "purchasing/receivingnoteposting.h"
#include "stock/engine/stocklots.h"
#include "support/receivingnotes.h"
#include "support/refusedwrites.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;
using test::expectLot;
using test::lotWarehouse;
using test::lotYear;

namespace {

// One number ties the note, its temporary lines and their deletion together; all three must use
// the same one.
constexpr int multiuser = 12;

class ReceivingNotePosting : public ::testing::Test
{
protected:
    // Every test gets a new company, since the member is built with the fixture, so numbers and
    // trade-book rows start from 1 in each.
    void SetUp() override
    {
        a = test::addStockArticles(db(), test::pdv);
        dobavljac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES (?, -1)"),
            { QString::fromUtf8("Kraš d.d.") }));
    }

    db::Database &db() { return company.db(); }

    // A complete note that posts as it is; tests change single fields. The number is only a
    // proposal, and the posting returns the one really used.
    purchasing::NewReceivingNote note(int broj, const QString &metoda)
    {
        purchasing::NewReceivingNote n;
        n.skladiste = lotWarehouse;
        n.godina = lotYear;
        n.typedNumber = broj;
        n.datum = QDate(2026, 3, 5);
        n.sifraDobavljaca = dobavljac;
        n.dobavljac = QString::fromUtf8("Kraš d.d.");
        n.dokumentDobavljaca = QStringLiteral("R-77/2026");
        n.datumDokumentaDobavljaca = QDate(2026, 3, 4);
        n.skladisnaMetoda = metoda;
        n.datumValute = QDate(2026, 3, 4);
        n.multiuser = multiuser;
        return n;
    }

    // The lines of a note being entered, as the window leaves them after a
    // posting: deleted.
    int post(const purchasing::NewReceivingNote &n, const QList<test::NoteLine> &lines,
        const QList<purchasing::NamedCost> &costs = {})
    {
        // The lines are stored under the proposed number, even when the posting then takes
        // another.
        test::addTemporaryLines(db(), multiuser, n.typedNumber, lines);
        const int broj = purchasing::postReceivingNote(db(), n, costs, false);
        // Reached only when the posting succeeded; after an exception the temporary lines stay for
        // the caller to deal with.
        db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { multiuser });
        return broj;
    }

    int count(const QString &sql) { return db().scalar(sql).toInt(); }

    // Holds every table whose writes are refused in the failure test below. A table added to those
    // cases belongs here too, or its leftovers would go unnoticed.
    QStringList dump()
    {
        return test::tableDump(db(),
            { QStringLiteral("PRIMKE"), QStringLiteral("STAVKE_PRIMKI"), QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"),
                QStringLiteral("NABAVE"), QStringLiteral("IZMJENE_CIJENA"), QStringLiteral("STAVKE_IZMJENA_CIJENA"),
                QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"), QStringLiteral("PRIMKE_ZAVISNI_TROSKOVI") });
    }

    test::TempCompany company;
    test::StockArticles a;
    int dobavljac = 0;
};

// A posted note under each method: header, lines, lots, named costs and the
// trade-book rows, the price change following the note under "Zadnja
// cijena". Chocolate is on hand at selling price 5 before.
TEST_F(ReceivingNotePosting, PostedNoteWritesEverythingItsMethodAsks)
{
    // Under FIFO the goods get a lot of their own, numbered as the note; the other two methods
    // merge them into lot 0. Chocolate costs 10 × 4 = 40, less 1 of rabat, plus 1 each of carina,
    // spedicija and ztr: 42, or 4.2 a piece. Merged with 10 pieces at 4 that is 82 / 20 = 4.1. The
    // selling price becomes 5.5 as the mean of 5 and 6, or simply the last one, 6.
    const struct
    {
        QString metoda;
        int lot;
        test::StockLot chocolate;
        const char *change; // the trade-book row of the price change, if any
    } cases[] = {
        { stock::metodaFifo, 1, { 10, 10, 4.2, 6, 30 }, nullptr },
        { stock::metodaProsjecnaCijena, 0, { 20, 20, 4.1, 5.5, 30 }, nullptr },
        { stock::metodaZadnjaCijena, 0, { 20, 20, 4.1, 6, 30 }, "2 IZMJENA CIJENA 1 10 80" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.metoda.toStdString());
        // Each method gets its own company, because the lots of one would change the averages and
        // numbers of the next.
        test::TempCompany one;
        db::Database &d = one.db();
        const test::StockArticles art = test::addStockArticles(d, test::pdv);
        d.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                              "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA) "
                              "VALUES (1, ?, 0, ?, 10, 10, 4, 5, 10)"),
            { lotYear, art.cokolada });
        // note() fills in the supplier of the fixture's company, which means nothing in this one;
        // the number is therefore replaced by 41 and must reach the header unchanged.
        purchasing::NewReceivingNote n = note(1, c.metoda);
        n.sifraDobavljaca = 41;
        QList<test::NoteLine> lines { { art.cokolada, 10, 4, 6, 30, "ART", 1, 1, 1, 1 }, { art.secer, 5, 2, 2 } };
        // Packaging, not an article: it must be kept among the note's lines but make no stock lot
        // and add nothing to the trade book.
        test::NoteLine packaging { 77, 2, 1, 1 };
        packaging.tip = "AMB";
        lines << packaging;
        test::addTemporaryLines(d, multiuser, 1, lines);

        EXPECT_EQ(purchasing::postReceivingNote(d, n,
                      { { QStringLiteral("Prijevoz"), 12.5 }, { QStringLiteral("Osiguranje"), 3 },
                          { QString::fromUtf8("Pretovar"), 0.25 } },
                      false),
            1);

        expectLot(test::stockLot(d, c.lot, art.cokolada), c.chocolate);
        const std::optional<test::StockLot> sugar = test::stockLot(d, c.lot, art.secer);
        // Sugar had no lot before, so the row exists only if the posting made it; it is asserted
        // before the optional is read.
        ASSERT_TRUE(sugar);
        EXPECT_DOUBLE_EQ(sugar->kolicina, 5);
        EXPECT_EQ(d.scalar(QStringLiteral("SELECT COUNT(*) FROM NABAVE WHERE SIFRA_ARTIKLA = 77")).toInt(), 0);
        // The goods at selling price: 10 × 6 + 5 × 2 = 70, without the packaging's 2. The price
        // change then adds 10 × (6 - 5) = 10 for the chocolate already on hand, which brings the
        // balance to 80.
        QStringList book { QStringLiteral("1 PRIMKA 1 70 70") };
        if (c.change)
            book << QString::fromUtf8(c.change);
        EXPECT_EQ(test::wholesaleBook(d), book);
        // The description carries the supplier's name as the note holds it.
        EXPECT_EQ(d.scalar(QStringLiteral("SELECT OPIS FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE RBR = 1")).toString(),
            QString::fromUtf8("PRIMKA 1 Kraš d.d."));
        // Read without a condition, so that the second next() below proves that a single header
        // was written.
        QSqlQuery header = d.exec(QStringLiteral("SELECT RBR_TK, SkladisnaMetoda, \"SIFRA DOBAVLJACA\", "
                                                 "\"DOKUMENT DOBAVLJACA\", TIP_PRIMKE, IZMJENA_CIJENA FROM PRIMKE"));
        ASSERT_TRUE(header.next());
        EXPECT_EQ(header.value(0).toInt(), 1);
        EXPECT_EQ(header.value(1).toString(), c.metoda);
        EXPECT_EQ(header.value(2).toInt(), 41);
        EXPECT_EQ(header.value(3).toString(), QStringLiteral("R-77/2026"));
        EXPECT_EQ(header.value(4).toInt(), 1);
        // The header refers to price change 1 where one was made, and holds 0 otherwise.
        EXPECT_EQ(header.value(5).toInt(), c.change ? 1 : 0);
        EXPECT_FALSE(header.next());
        // Chocolate, sugar and the packaging.
        EXPECT_EQ(d.scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 1")).toInt(), 3);
        QSqlQuery costs = d.exec(QStringLiteral("SELECT \"BROJ PRIMKE\", RBR, Opis, Iznos FROM PRIMKE_ZAVISNI_TROSKOVI "
                                                "ORDER BY RBR"));
        QStringList found;
        while (costs.next())
            found << QStringLiteral("%1 %2 %3 %4")
                         .arg(costs.value(0).toInt())
                         .arg(costs.value(1).toInt())
                         .arg(costs.value(2).toString())
                         .arg(costs.value(3).toDouble());
        // The costs are numbered from 1 in the order they were passed.
        EXPECT_EQ(found,
            QStringList({ QStringLiteral("1 1 Prijevoz 12.5"), QStringLiteral("1 2 Osiguranje 3"),
                QStringLiteral("1 3 Pretovar 0.25") }));
    }
}

// The number proposed by the window may have been posted by another
// instance meanwhile: the note takes the next free one. Notes of another
// type do not count.
TEST_F(ReceivingNotePosting, TakenNumberGivesTheNextFreeOne)
{
    // A free number is taken as proposed, even though lower ones are unused.
    EXPECT_EQ(post(note(15, stock::metodaFifo), { { a.cokolada, 1, 1, 2 } }), 15);
    db().exec(
        QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", TIP_PRIMKE) VALUES (1, ?, 100001, 2)"),
        { lotYear });
    // 15 is taken by now. Had the note of type 2 counted, the next number would be 100002 instead
    // of 16.
    EXPECT_EQ(post(note(15, stock::metodaFifo), { { a.secer, 1, 1, 2 } }), 16);
    // The temporary line was stored under 15; line, lot and trade-book row must all follow the
    // number really given.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 16")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM NABAVE WHERE BROJ_PRIMKE = 16")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT BROJ_DOKUMENTA FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE RBR = 2")), 16);
    EXPECT_EQ(post(note(20, stock::metodaFifo), { { a.dzem, 1, 1, 2 } }), 20);
    // 0 proposes nothing. The next number follows the highest one, 20, and does not fill the gap
    // from 17 to 19.
    EXPECT_EQ(post(note(0, stock::metodaFifo), { { a.cokolada, 1, 1, 2 } }), 21);
}

// Each warehouse and year has its own trade book and its own numbers: a
// note's row is the next of its book, its balance runs on from that book's
// last row, and its header keeps the row's RBR.
TEST_F(ReceivingNotePosting, TradeBookRowsRunPerWarehouseAndYear)
{
    db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (2, 'Maloprodaja')"));
    // Note and lines must name the same warehouse and year. Each call posts 10 pieces and proposes
    // number 1, so the value of its trade-book row is ten times the price.
    const auto postIn = [&](int skladiste, int godina, double cijena) {
        purchasing::NewReceivingNote n = note(1, stock::metodaFifo);
        n.skladiste = skladiste;
        n.godina = godina;
        test::addTemporaryLines(db(), multiuser, 1, { { a.cokolada, 10, 1, cijena } }, skladiste, godina);
        const int broj = purchasing::postReceivingNote(db(), n, {}, false);
        db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { multiuser });
        return broj;
    };
    EXPECT_EQ(postIn(1, lotYear, 2), 1);
    EXPECT_EQ(postIn(2, lotYear, 3), 1);
    // The date of the note stays in 2026; its book and number follow the year field alone.
    EXPECT_EQ(postIn(1, lotYear - 1, 4), 1);
    // Number 1 is taken only in this warehouse and year, so this is the one call that has to move
    // on to 2.
    EXPECT_EQ(postIn(1, lotYear, 5), 2);

    // Joined on the document number, so a note whose header kept a wrong RBR_TK would show two
    // different numbers in its row.
    QSqlQuery q = db().exec(QStringLiteral("SELECT k.SKLADISTE, k.GODINA, k.RBR, k.BROJ_DOKUMENTA, k.STANJE_ROBE, "
                                           "p.RBR_TK FROM TRGOVACKA_KNJIGA_VELEPRODAJE k JOIN PRIMKE p "
                                           "ON p.SKLADISTE = k.SKLADISTE AND p.GODINA = k.GODINA "
                                           "AND p.\"BROJ PRIMKE\" = k.BROJ_DOKUMENTA "
                                           "ORDER BY k.SKLADISTE, k.GODINA, k.RBR"));
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1 %2 %3 %4 %5 %6")
                    .arg(q.value(0).toInt())
                    .arg(q.value(1).toInt())
                    .arg(q.value(2).toInt())
                    .arg(q.value(3).toInt())
                    .arg(q.value(4).toDouble())
                    .arg(q.value(5).toInt());
    // Only the second row of the first warehouse's 2026 book runs on: 20 + 50 = 70. The others
    // start from nothing.
    EXPECT_EQ(rows,
        QStringList({ QStringLiteral("1 2025 1 1 40 1"), QStringLiteral("1 2026 1 1 20 1"),
            QStringLiteral("1 2026 2 2 70 2"), QStringLiteral("2 2026 1 1 30 1") }));
}

// A failure at any step of the posting leaves the company exactly as it
// was, the temporary lines included, and names the step and its cause.
TEST_F(ReceivingNotePosting, FailureAtAnyStepLeavesNothingBehind)
{
    // Chocolate on hand at another price, so that the price change is made.
    db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                             "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA) "
                             "VALUES (1, ?, 0, ?, 10, 10, 4, 5, 10)"),
        { lotYear, a.cokolada });
    // Written once for all cases: each attempt fails and must leave these lines as they were, so
    // the last posting can still use them.
    test::addTemporaryLines(db(), multiuser, 1, { { a.cokolada, 10, 4, 6 }, { a.secer, 5, 2, 2 } });
    // The step names the stage of the posting, not the table. Writing the number of the price
    // change into PRIMKE therefore fails as part of the lots, and the named costs as part of the
    // header. The updates of the temporary lines show that the posting changes those too, and must
    // undo it.
    const struct
    {
        const char *event;
        const char *table;
        const char *step;
    } cases[] = {
        { "INSERT", "PRIMKE", "Greška kod knjiženja zaglavlja primke" },
        { "INSERT", "TRGOVACKA_KNJIGA_VELEPRODAJE", "Greška kod knjiženja u trgovačku knjigu veleprodaje" },
        { "UPDATE", "STAVKE_PRIMKE_PRIVREMENO", "Greška kod knjiženja stavki primke" },
        { "INSERT", "STAVKE_PRIMKI", "Greška kod knjiženja stavki primke" },
        { "UPDATE", "NABAVE", "Greška kod knjiženja nabave" },
        { "INSERT", "NABAVE", "Greška kod knjiženja nabave" },
        { "INSERT", "IZMJENE_CIJENA", "Greška kod knjiženja nabave" },
        { "UPDATE", "PRIMKE", "Greška kod knjiženja nabave" },
        { "INSERT", "STAVKE_IZMJENA_CIJENA", "Greška kod knjiženja nabave" },
        { "UPDATE", "STAVKE_IZMJENA_CIJENA", "Greška kod knjiženja nabave" },
        { "INSERT", "PRIMKE_ZAVISNI_TROSKOVI", "Greška kod knjiženja zaglavlja primke" },
    };
    // Taken after the lines and the lot on hand are in place, so these belong to the state that
    // has to return.
    const QStringList before = dump();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.table);
        {
            // The condition holds for every row, so the first such write fails. The block around
            // it ends the refusal before the tables are compared and the next case begins.
            test::RefusedWrites refused(db(), QString::fromUtf8(c.event), QString::fromUtf8(c.table),
                QStringLiteral("1 = 1"), QString::fromUtf8("Zapis je zaključan."));
            try {
                purchasing::postReceivingNote(
                    db(), note(1, stock::metodaZadnjaCijena), { { QStringLiteral("Prijevoz"), 10 } }, false);
                // Without this a posting that succeeded would pass unnoticed, as nothing would
                // reach the catch.
                ADD_FAILURE() << "the posting went through";
            } catch (const core::PostingError &e) {
                EXPECT_EQ(e.step(), QString::fromUtf8(c.step));
                // The cause given by the database must be kept inside the message, next to the
                // step.
                EXPECT_TRUE(e.message().contains(QString::fromUtf8("Zapis je zaključan.")))
                    << e.message().toStdString();
            }
        }
        EXPECT_EQ(dump(), before);
    }
    // A note without a date is refused before anything is written.
    purchasing::NewReceivingNote undated = note(1, stock::metodaZadnjaCijena);
    undated.datum = QDate();
    EXPECT_THROW(purchasing::postReceivingNote(db(), undated, {}, false), core::PostingError);
    EXPECT_EQ(dump(), before);

    // And with nothing refused it posts.
    EXPECT_EQ(purchasing::postReceivingNote(db(), note(1, stock::metodaZadnjaCijena), {}, false), 1);
    // The row comes from chocolate going from 5 to 6; sugar had no earlier price to change.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_IZMJENA_CIJENA WHERE GRUPA_POREZA = 'PDV'")), 1);
}

// With debug mode the posting checks the stock lots against the article
// cards: what each method writes into the lots, price changes included,
// agrees with the cards; a company whose lots were changed behind the
// cards' back refuses the posting, and keeps nothing of it.
TEST(ReceivingNoteDebugMode, LotsAgreeWithTheArticleCardsUnderEveryMethod)
{
    // A fresh company for each method, since the planted lot below would make the next method's
    // first posting fail as well.
    for (const QString &metoda : { stock::metodaFifo, stock::metodaProsjecnaCijena, stock::metodaZadnjaCijena }) {
        SCOPED_TRACE(metoda.toStdString());
        test::TempCompany company;
        db::Database &d = company.db();
        const test::StockArticles art = test::addStockArticles(d, test::pdv);
        // Shared by all postings of one method; the lambda changes only the typed number. No
        // supplier is set, and the note posts all the same.
        purchasing::NewReceivingNote n;
        n.skladiste = lotWarehouse;
        n.godina = lotYear;
        n.datum = QDate(2026, 3, 5);
        n.dokumentDobavljaca = QStringLiteral("R-1");
        n.skladisnaMetoda = metoda;
        n.multiuser = multiuser;
        // Debug mode is on unless a call turns it off, so each successful posting below is also a
        // passed check.
        const auto post = [&](int broj, const QList<test::NoteLine> &lines, bool debugMode = true) {
            test::addTemporaryLines(d, multiuser, broj, lines);
            n.typedNumber = broj;
            const int posted = purchasing::postReceivingNote(d, n, {}, debugMode);
            d.exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { multiuser });
            return posted;
        };
        // Chocolate first comes without a selling price.
        EXPECT_EQ(post(1, { { art.cokolada, 10, 4, 0 }, { art.secer, 5, 2, 3 } }), 1);
        // Both selling prices change here, chocolate from 0 to 6 and sugar from 3 to 4, so that
        // under "Zadnja cijena" price changes enter the comparison.
        EXPECT_EQ(post(2, { { art.cokolada, 10, 5, 6 }, { art.secer, 5, 2, 4 } }), 2);
        // A negative quantity takes goods back: 3 of the 10 pieces of sugar received so far.
        EXPECT_EQ(post(3, { { art.secer, -3, 2, 4 } }), 3);

        // A lot that no document brought.
        d.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                              "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                              "VALUES (1, ?, 99, ?, 1, 1, 2, 3)"),
            { lotYear, art.dzem });
        // Dumped with the planted lot already in it; the refused posting must leave that lot alone
        // too.
        const QStringList before = test::tableDump(d,
            { QStringLiteral("PRIMKE"), QStringLiteral("STAVKE_PRIMKI"), QStringLiteral("NABAVE"),
                QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE") });
        try {
            // The note holds only chocolate while the difference, 1 × 2 in purchase value, lies in
            // another article: the check looks beyond the note's own lines.
            post(4, { { art.cokolada, 1, 5, 6 } });
            ADD_FAILURE() << "the difference went unnoticed";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.step(), QStringLiteral("Greška kod provjere."));
            // Compared only up to the warehouse, where the text goes on.
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8("S ovom promjenom pojavila bi se razlika stanja "
                                                                 "skladišta i kartica artikala u nabavnoj vrijednosti, "
                                                                 "skladište ")))
                << e.what();
        }
        // The exception skipped the deletion inside post(), and the repeated posting below would
        // otherwise find the chocolate line twice.
        d.exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { multiuser });
        EXPECT_EQ(test::tableDump(d,
                      { QStringLiteral("PRIMKE"), QStringLiteral("STAVKE_PRIMKI"), QStringLiteral("NABAVE"),
                          QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE") }),
            before);
        // The same note goes through without debug mode, so it was the check alone that stopped
        // it; number 4 was still free.
        EXPECT_EQ(post(4, { { art.cokolada, 1, 5, 6 } }, false), 4);
    }
}

TEST(ReceivingNoteChecks, SupplierDocumentMustBeThereAndFitTwentyCharacters)
{
    // An empty answer means no problem. Twenty Č take forty bytes in UTF-8, so this also shows
    // that characters are counted, not bytes.
    EXPECT_EQ(purchasing::supplierDocumentProblem(QString(20, u'Č')), QString());
    EXPECT_EQ(purchasing::supplierDocumentProblem(QString(21, u'1')),
        QString::fromUtf8("Dokument dobavljača je duži od 20 znakova"));
    EXPECT_EQ(
        purchasing::supplierDocumentProblem(QString()), QString::fromUtf8("Dokument dobavljača mora biti upisan"));
}

// The header costs against the lines' sums, compared as the currency texts
// the user reads; nothing is compared when no invoice value was typed.
TEST_F(ReceivingNotePosting, HeaderCostsAreComparedWithTheLinesAsCurrencyTexts)
{
    test::NoteLine chocolate { a.cokolada, 10, 100, 150 }; // invoice value 1.000
    chocolate.rabat = 50;
    chocolate.carina = 20;
    chocolate.spedicija = 10;
    chocolate.ztr = 5;
    // Packaging counts in the sum of invoice values, which becomes 1000 + 0.5 = 1000.5.
    test::NoteLine packaging { 77, 1, 0.5, 0.5 };
    packaging.tip = "AMB";
    test::addTemporaryLines(db(), multiuser, 1, { chocolate, packaging });
    EXPECT_DOUBLE_EQ(purchasing::ZbrojFakturnihVrijednosti(db(), multiuser), 1000.5);
    EXPECT_DOUBLE_EQ(purchasing::ZbrojRabata(db(), multiuser), 50);
    EXPECT_DOUBLE_EQ(purchasing::ZbrojCarine(db(), multiuser), 20);
    EXPECT_DOUBLE_EQ(purchasing::ZbrojSpedicije(db(), multiuser), 10);
    EXPECT_DOUBLE_EQ(purchasing::ZbrojZavisnihTroskova(db(), multiuser), 5);
    // Lines of another multiuser number are not summed, and no lines at all give 0.
    EXPECT_DOUBLE_EQ(purchasing::ZbrojRabata(db(), multiuser + 1), 0);

    const auto header = [](double fakturna, double rabat, double carina, double spedicija, double ztr) {
        core::HeaderCosts c;
        c.FAKTURNA_VRIJEDNOST = fakturna;
        c.RABAT_IZNOS = rabat;
        c.CARINA_IZNOS = carina;
        c.SPEDICIJA_IZNOS = spedicija;
        c.ZAVISNI_TROSAK_IZNOS = ztr;
        return c;
    };
    // 1000.501 and 1000.5 both read 1.000,50, so there is nothing to ask although the numbers
    // differ.
    EXPECT_EQ(purchasing::headerDifferenceQuestions(db(), header(1000.501, 50, 20, 10, 5), multiuser), QStringList());
    // All four other amounts differ from the lines, yet an invoice value of 0 switches off the
    // whole comparison.
    EXPECT_EQ(purchasing::headerDifferenceQuestions(db(), header(0, 1, 2, 3, 4), multiuser), QStringList());

    // Three amounts differ: 1000.6 against 1000.5, 21 against 20 and 0 against 5. The last shows
    // that a zero among the other costs is compared like any amount.
    const QStringList questions =
        purchasing::headerDifferenceQuestions(db(), header(1000.6, 50, 21, 10, 0), multiuser);
    const QString yes = QString::fromUtf8(" ŽELITE LI PROKNJIŽITI PRIMKU UNATOČ RAZLIKAMA?");
    // One question for each difference, in the order of the header's fields; the equal rabat and
    // spedicija raise none.
    EXPECT_EQ(questions,
        QStringList({ QString::fromUtf8("Ukupna fakturna vrijednost (%1) nije jednaka zbroju fakturnih vrijednosti "
                                        "(%2) po artiklima.")
                          .arg(core::formatCurrency(1000.6), core::formatCurrency(1000.5))
                + yes,
            QString::fromUtf8("Ukupni iznos carine (%1) nije jednak zbroju iznosa carina (%2) po artiklima.")
                    .arg(core::formatCurrency(21), core::formatCurrency(20))
                + yes,
            QString::fromUtf8("Ukupni dodatni zavisni troškovi (%1) nisu jednaki zbroju dodatnih zavisnih troškova "
                              "(%2) po artiklima.")
                    .arg(core::formatCurrency(0), core::formatCurrency(5))
                + yes }));
    // The expected texts above are built with formatCurrency() itself, so its result is pinned
    // here once as plain text.
    EXPECT_EQ(core::formatCurrency(1000.6), QStringLiteral("1.000,60"));
}

} // namespace
