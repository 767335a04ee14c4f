/*
 * Runs till receipts that sell a product the shop has no stock of, and checks that its parts are
 * taken out by a work order, the product is received on a note, and the receipt then sells it. The
 * fixture sets up a sandwich with its bill; a test brings in lots of the parts, enters till lines,
 * posts, and reads the documents, lots, warehouse books and temporary tables straight from the
 * database. Warehouse and stock method are fixture state, so a test sets them before it makes lots
 * or postings. The refusal tests check that a failed posting leaves everything as it was, and one
 * test calls the three production steps by hand to change a lot between them.
 */
#include "core/multiuser.h"
#include "core/postingerror.h"
#include "db/transaction.h"
#include "db/values.h"
#include "pos/receiptposting.h"
#include "production/automaticworkorder.h"
#include "production/productsreceivingnote.h"
#include "support/queryplans.h"
#include "support/receiptpostingfixture.h"
#include "support/refusedwrites.h"
#include "support/tillcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// A sandwich made at the till from bread and ham, whose bill adds work and
// wrapping per unit; the parts come from the stock warehouse.
class ReceiptWorkOrder : public test::ReceiptPostingTest
{
protected:
    // One sandwich takes 0.5 bread and 0.1 ham, plus work at 1 x 2 and wrapping at 2 x 0.25, so
    // the bill adds 2.5 to the cost of the parts. The expected costs in the tests below rest on
    // these figures.
    void SetUp() override
    {
        sendvic = product("Sendvič", "3850020", 30);
        sunka = till.article("Šunka", "3850021", test::untaxedGroup);
        const int bill = billOf(sendvic);
        part(bill, till.kruh, 0.5);
        part(bill, sunka, 0.1);
        till.db().exec(
            QStringLiteral("INSERT INTO STAVKE_SASTAVNICA_TROSKOVI (SIFRA_SASTAVNICE, OPIS, KOLICINA, CIJENA, "
                           "VRIJEDNOST) VALUES (?, 'Rad', 1, 2, 2), (?, 'Omot', 2, 0.25, 0.5)"),
            { bill, bill });
        // Drawn once per test, so that every posting a test makes carries the same work order
        // code, including one made after a refusal.
        workOrderCode = core::NovaMultiuserSifra(till.db());
        // The parts lie in the store while the products are sold in the shop. A test that wants
        // both in one warehouse changes this before its first call of partLot, which reads it at
        // that moment.
        radniNaloziIz = test::store;
    }

    // A lot of a part as a posted receiving note brought it, so that the
    // lots agree with the article cards.
    void partLot(int note, int lot, int artikal, double kolicina, double nabavna, double veleprodajna)
    {
        // Under FIFO the tests pass a lot number of its own for each note; under the one-lot
        // methods they pass lot 0, while the note numbers still differ.
        postedNote(radniNaloziIz, note, lot, { { artikal, kolicina, nabavna, veleprodajna } });
    }

    // Gives a new posting on each call, so a test can alter its copy, such as the warehouse or the
    // deferred deduction, without touching the next one.
    pos::ReceiptPosting orderPosting()
    {
        pos::ReceiptPosting p = posting();
        p.multiuserRadniNalog = workOrderCode;
        p.debugMode = true;
        return p;
    }

    // The quantity on the lot itself, which falls when a document is posted. The year is fixed to
    // the till's year, so a lot of another year is not found.
    double quantity(int skladiste, int lot, int artikal)
    {
        return till.db()
            .scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                   "AND SIFRA_ARTIKLA = ?"),
                { skladiste, test::tillYear, lot, artikal })
            .toDouble();
    }

    // The part of the lot not held by entered lines. After a posting it has to agree with quantity
    // again, or a hold was left behind or released twice.
    double freeQuantity(int skladiste, int lot, int artikal)
    {
        return till.db()
            .scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                   "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                { skladiste, test::tillYear, lot, artikal })
            .toDouble();
    }

    // One row of a warehouse's book. Unlike the other fields, stanje is not the stored figure: it
    // is the balance less the value of the warehouse's notes.
    struct BookRow
    {
        QString tip;
        int broj = 0;
        QString opis;
        double nabava = 0;
        double prodaja = 0;
        double stanje = 0;
        QString datum;
    };
    // The rows the postings wrote after the warehouse's notes, their
    // balance counted from those notes' value.
    QList<BookRow> book(int skladiste)
    {
        QSqlQuery q
            = till.db().exec(QStringLiteral("SELECT TIP_DOKUMENTA, BROJ_DOKUMENTA, OPIS, NABAVA_VRIJEDNOST, "
                                            "PRODAJA_VRIJEDNOST, STANJE_ROBE, RBR, DATUM "
                                            "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ? "
                                            "ORDER BY RBR"),
                { skladiste, test::tillYear });
        QList<BookRow> rows;
        const int notes = noteRows.value(skladiste);
        while (q.next()) {
            // Row numbers must run 1, 2, 3 without a gap. The notes' rows are read and checked
            // too, since a posting has to continue their numbering; they are cut off only after
            // the loop.
            EXPECT_EQ(q.value(6).toInt(), rows.size() + 1);
            // If the notes left a balance of 202 and a work order takes out 46, the book stores
            // 156 and stanje becomes -46, so the tests need not know what the notes were worth.
            rows << BookRow { q.value(0).toString(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toDouble(),
                q.value(4).toDouble(), q.value(5).toDouble() - noteValue.value(skladiste), q.value(7).toString() };
        }
        return rows.mid(notes);
    }

    // Nothing of a failed posting is left: no document, the lots and the
    // till's lines as they were, no temporary rows of the work order.
    void expectUntouched(int lines, double kruhOnLot)
    {
        // The counts cover whole tables, so this fits only tests in which no posting has succeeded
        // before.
        EXPECT_EQ(count("RACUNI"), 0);
        EXPECT_EQ(count("RADNI_NALOZI"), 0);
        EXPECT_EQ(count("STAVKE_RADNIH_NALOGA"), 0);
        EXPECT_EQ(count("STAVKE_RADNIH_NALOGA_TROSKOVI"), 0);
        // Only notes of type 2, those of made products, must be missing; the notes that brought
        // the parts stay in the same table.
        EXPECT_EQ(count("PRIMKE", QStringLiteral("TIP_PRIMKE = 2")), 0);
        EXPECT_EQ(count("NABAVE", QStringLiteral("SIFRA_ARTIKLA = ?"), { sendvic }), 0);
        EXPECT_EQ(count("TRGOVACKA_KNJIGA_VELEPRODAJE"), noteRows.value(test::store) + noteRows.value(test::shop));
        EXPECT_EQ(count("STAVKE_RADNIH_NALOGA_PRIVREMENO"), 0);
        EXPECT_EQ(count("STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO"), 0);
        EXPECT_EQ(count("STAVKE_PRIMKE_PRIVREMENO"), 0);
        EXPECT_EQ(till.lines().size(), lines);
        // A line without stock is entered with lot 0 and a null purchase price. The first step
        // writes to the till's lines, so finding the line in this state again shows that the write
        // was taken back. Exactly one such line is expected, so the caller enters one product.
        EXPECT_EQ(count("STAVKE_RACUNA_PRIVREMENO", QStringLiteral("BROJ_PRIMKE = 0 AND NABAVNA_CIJENA IS NULL")), 1);
        // Reads the bread from lot kruhLot, so a caller has to bring its bread in as that lot.
        EXPECT_DOUBLE_EQ(quantity(radniNaloziIz, kruhLot, till.kruh), kruhOnLot);
    }

    void expectRefused(const pos::ReceiptPosting &p, const QString &step, const QString &message)
    {
        // ADD_FAILURE records the failure without throwing, so a posting that goes through is
        // reported here and the test goes on. An exception of another type is not caught and fails
        // the test by itself.
        try {
            post(p);
            ADD_FAILURE() << "posted";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.step(), step);
            EXPECT_EQ(e.message(), message);
        }
    }

    // Article codes come from the database and are known only after SetUp has run.
    int sendvic = 0;
    int sunka = 0;
    int workOrderCode = 0;
    int kruhLot = 1;
};

// The parameter is the name of the stock method as UTF-8 text; it holds letters outside ASCII, so
// the tests read it with fromUtf8.
class ReceiptWorkOrderByMethod : public ReceiptWorkOrder, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(ReceiptWorkOrderByMethod, ASandwichSoldWithoutStockIsMadeReceivedAndSold)
{
    metoda = QString::fromUtf8(GetParam());
    const bool fifo = metoda == QLatin1String("FIFO");
    // FIFO: the bread comes from two lots; the other methods keep one lot.
    if (fifo) {
        // Four sandwiches need 2 bread, and the first lot holds only 1, so the second must give
        // the rest. That costs 4 + 5 = 9, the same as 2 at 4.5 from the single lot below, so all
        // methods share one expected cost.
        partLot(1, 1, till.kruh, 1, 4, 6);
        partLot(2, 2, till.kruh, 5, 5, 7);
        partLot(3, 3, sunka, 2, 50, 80);
    } else {
        partLot(1, 0, till.kruh, 6, 4.5, 7);
        partLot(2, 0, sunka, 2, 50, 80);
    }
    enter(sendvic, 4);
    ASSERT_EQ(count("STAVKE_RACUNA_PRIVREMENO", QStringLiteral("BROJ_PRIMKE = 0 AND NABAVNA_CIJENA IS NULL")), 1);

    EXPECT_EQ(post(orderPosting()), 1);

    // Bread 2 and ham 0.4 cost 29, per unit 7.25; the bill adds 2.5.
    const double nabavna = 9.75;
    const int primka = 100001;
    // Under FIFO the product's lot takes the number of its note; the one-lot methods keep it on
    // lot 0.
    const int lot = fifo ? primka : 0;
    // The selling value of the parts does differ by method: 6 + 7 + 32 = 45 under FIFO, 14 + 32 =
    // 46 from the single lots.
    const double prodajna = fifo ? 6 + 7 + 0.4 * 80 : 2 * 7 + 0.4 * 80;
    const QString danas = db::isoDate(QDate::currentDate());

    QSqlQuery h = till.db().exec(QStringLiteral("SELECT SKLADISTE, BROJ_RADNOG_NALOGA, OPIS, DATUM, RBR_TK, "
                                                "ODREDISNO_SKLADISTE, BROJ_PRIMKE FROM RADNI_NALOZI"));
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), test::store);
    EXPECT_EQ(h.value(1).toInt(), 1);
    EXPECT_EQ(h.value(2).toString(), QStringLiteral(" "));
    EXPECT_EQ(h.value(3).toString(), danas);
    EXPECT_EQ(h.value(4).toInt(), noteRows.value(test::store) + 1); // after the store's notes
    EXPECT_EQ(h.value(5).toInt(), test::shop);
    EXPECT_EQ(h.value(6).toInt(), primka);
    EXPECT_FALSE(h.next());

    // One material line per part and lot, at the lot's prices.
    QSqlQuery m
        = till.db().exec(QStringLiteral("SELECT SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
                                        "PRODAJNA_CIJENA, PRODAJNA_VRIJEDNOST, GRUPA_POREZA "
                                        "FROM STAVKE_RADNIH_NALOGA WHERE SKLADISTE = ? AND BROJ_RADNOG_NALOGA = 1 "
                                        "ORDER BY SIFRA_ARTIKLA, BROJ_PRIMKE"),
            { test::store });
    struct Material
    {
        int artikal, lot;
        double kolicina, nabavna, prodajna;
    };
    // Rows are compared in turn, so this list follows the query's order by article and then lot.
    // The bread split over two lots gives two lines of 1, the single lot one line of 2.
    const QList<Material> materials = fifo
        ? QList<Material> { { till.kruh, 1, 1, 4, 6 }, { till.kruh, 2, 1, 5, 7 }, { sunka, 3, 0.4, 50, 80 } }
        : QList<Material> { { till.kruh, 0, 2, 4.5, 7 }, { sunka, 0, 0.4, 50, 80 } };
    for (const Material &e : materials) {
        ASSERT_TRUE(m.next());
        EXPECT_EQ(m.value(0).toInt(), e.artikal);
        EXPECT_EQ(m.value(1).toInt(), e.lot);
        EXPECT_DOUBLE_EQ(m.value(2).toDouble(), e.kolicina);
        EXPECT_DOUBLE_EQ(m.value(3).toDouble(), e.nabavna);
        EXPECT_DOUBLE_EQ(m.value(4).toDouble(), e.prodajna);
        EXPECT_DOUBLE_EQ(m.value(5).toDouble(), e.kolicina * e.prodajna);
        EXPECT_FALSE(m.value(6).toString().isEmpty());
    }
    EXPECT_FALSE(m.next());
    // Costs are multiplied by the four units made: 4 of work at 2 is 8, and 4 x 2 wrappings at
    // 0.25 is 2. Together that is 10, or 2.5 per sandwich.
    EXPECT_EQ(count("STAVKE_RADNIH_NALOGA_TROSKOVI",
                  QStringLiteral("SKLADISTE = ? AND BROJ_RADNOG_NALOGA = 1 AND OPIS = 'Rad' AND KOLICINA = 4 AND "
                                 "CIJENA = 2 AND VRIJEDNOST = 8"),
                  { test::store }),
        1);
    EXPECT_EQ(count("STAVKE_RADNIH_NALOGA_TROSKOVI",
                  QStringLiteral("OPIS = 'Omot' AND KOLICINA = 8 AND VRIJEDNOST = 2 AND GOT_PR_SIFRA = ?"),
                  { sendvic }),
        1) << "each cost line names its product";

    // The parts leave at their selling value.
    const QList<BookRow> store = book(test::store);
    ASSERT_EQ(store.size(), 1);
    EXPECT_EQ(store[0].tip, QStringLiteral("RADNI NALOG"));
    EXPECT_EQ(store[0].broj, 1);
    EXPECT_EQ(store[0].opis, QStringLiteral("RADNI NALOG 1"));
    // Parts taken out are booked as a negative amount in the purchase column, at selling value (45
    // or 46) and not at their cost of 29.
    EXPECT_DOUBLE_EQ(store[0].nabava, -prodajna);
    EXPECT_DOUBLE_EQ(store[0].stanje, -prodajna);
    EXPECT_EQ(store[0].datum, danas);

    // The products' note, then the receipt, in the till's book.
    QSqlQuery n
        = till.db().exec(QStringLiteral("SELECT DATUM, \"DOKUMENT DOBAVLJACA\", \"DATUM DOKUMENTA DOBAVLJACA\", "
                                        "RBR_TK, SkladisnaMetoda, VALUTA, DATUM_VALUTE, \"SIFRA DOBAVLJACA\" "
                                        "FROM PRIMKE WHERE SKLADISTE = ? AND \"BROJ PRIMKE\" = ? AND TIP_PRIMKE = 2"),
            { test::shop, primka });
    ASSERT_TRUE(n.next());
    EXPECT_EQ(n.value(0).toString(), danas);
    // The note is posted before the work order yet already names its number, so that number has to
    // be settled by then and must match the one the work order gets.
    EXPECT_EQ(n.value(1).toString(), QStringLiteral("Radni nalog br. 1/Skladište:Prodavaonica"));
    EXPECT_EQ(n.value(2).toString(), danas);
    EXPECT_EQ(n.value(3).toInt(), 1);
    EXPECT_EQ(n.value(4).toString(), metoda);
    EXPECT_EQ(n.value(5).toInt(), 1);
    EXPECT_EQ(n.value(6).toString(), QStringLiteral("2026-12-17"));
    EXPECT_TRUE(n.value(7).isNull());
    EXPECT_EQ(count("STAVKE_PRIMKI",
                  QStringLiteral("SKLADISTE = ? AND BROJ_PRIMKE = ? AND SIFRA = ? AND KOLICINA = 4 AND RBR_STAVKE = 1 "
                                 "AND NABAVNA_CIJENA = ? AND CIJENA = 30 AND VRIJEDNOST = 120"),
                  { test::shop, primka, sendvic, nabavna }),
        1);
    const QList<BookRow> shop = book(test::shop);
    // The note brings in 4 x 30 = 120 at selling price and the receipt takes out the same 120, so
    // the shop's balance returns to where it was.
    ASSERT_EQ(shop.size(), 2);
    EXPECT_EQ(shop[0].tip, QStringLiteral("PRIMKA"));
    EXPECT_EQ(shop[0].broj, primka);
    EXPECT_EQ(shop[0].opis, QStringLiteral("PRIMKA-RAD.NALOG 100001 Prodavaonica"));
    EXPECT_DOUBLE_EQ(shop[0].nabava, 120);
    EXPECT_DOUBLE_EQ(shop[0].stanje, 120);
    EXPECT_EQ(shop[0].datum, danas);
    EXPECT_EQ(shop[1].tip, QStringLiteral("1RAČUN"));
    EXPECT_DOUBLE_EQ(shop[1].prodaja, 120);
    EXPECT_DOUBLE_EQ(shop[1].stanje, 0);

    // The receipt sold the products' lot empty at their cost.
    QSqlQuery r = till.db().exec(QStringLiteral("SELECT BROJ_PRIMKE, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", "
                                                "RUC_IZNOS FROM STAVKE_RACUNA WHERE SIFRA = ?"),
        { sendvic });
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.value(0).toInt(), lot);
    EXPECT_DOUBLE_EQ(r.value(1).toDouble(), nabavna);
    EXPECT_DOUBLE_EQ(r.value(2).toDouble(), 4 * nabavna);
    // The margin is measured on cost: 4 x 9.75 = 39, so the amount is 120 - 39 = 81 and the
    // percentage 100 x (120 / 39 - 1), about 207.7.
    EXPECT_DOUBLE_EQ(r.value(3).toDouble(), 100 * (120 / (4 * nabavna) - 1));
    EXPECT_DOUBLE_EQ(r.value(4).toDouble(), 120 - 4 * nabavna);
    EXPECT_DOUBLE_EQ(quantity(test::shop, lot, sendvic), 0);
    EXPECT_DOUBLE_EQ(freeQuantity(test::shop, lot, sendvic), 0);
    // The emptied lot keeps its row and its price. A null quantity would also read as 0 above, but
    // a missing price could not read as 9.75.
    EXPECT_EQ(
        till.db()
            .scalar(QStringLiteral("SELECT \"NABAVNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? AND SIFRA_ARTIKLA = ?"),
                { test::shop, sendvic })
            .toDouble(),
        nabavna);

    // The parts' lots fell, and so did what is free of them.
    if (fifo) {
        EXPECT_DOUBLE_EQ(quantity(test::store, 1, till.kruh), 0);
        EXPECT_DOUBLE_EQ(quantity(test::store, 2, till.kruh), 4);
        EXPECT_DOUBLE_EQ(freeQuantity(test::store, 2, till.kruh), 4);
        EXPECT_DOUBLE_EQ(quantity(test::store, 3, sunka), 1.6);
    } else {
        EXPECT_DOUBLE_EQ(quantity(test::store, 0, till.kruh), 4);
        EXPECT_DOUBLE_EQ(freeQuantity(test::store, 0, till.kruh), 4);
        EXPECT_DOUBLE_EQ(quantity(test::store, 0, sunka), 1.6);
    }
    EXPECT_EQ(count("STAVKE_RADNIH_NALOGA_PRIVREMENO"), 0);
    EXPECT_EQ(count("STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO"), 0);
    EXPECT_EQ(count("STAVKE_PRIMKE_PRIVREMENO"), 0);
    EXPECT_TRUE(till.lines().isEmpty());

    // Made again: the entry now holds the product's empty lot 0 under the
    // one-lot methods, and the product's lot ends empty and free of holds.
    enter(sendvic, 1);
    EXPECT_EQ(post(orderPosting()), 2);
    // The second note takes the next number, so FIFO gets a new lot while the other methods go
    // back to lot 0.
    const int lot2 = fifo ? primka + 1 : 0;
    EXPECT_EQ(count("RADNI_NALOZI"), 2);
    // Under FIFO each sale has a lot of its own, hence one line on the second lot. On the shared
    // lot 0 both the first sale and this one are found.
    EXPECT_EQ(count("STAVKE_RACUNA", QStringLiteral("SIFRA = ? AND BROJ_PRIMKE = ?"), { sendvic, lot2 }), fifo ? 1 : 2);
    EXPECT_DOUBLE_EQ(quantity(test::shop, lot2, sendvic), 0);
    EXPECT_DOUBLE_EQ(freeQuantity(test::shop, lot2, sendvic), 0);
}

INSTANTIATE_TEST_SUITE_P(
    StockMethods, ReceiptWorkOrderByMethod, ::testing::Values("FIFO", "Prosječna cijena", "Zadnja cijena"));

// Under the one-lot methods a lot whose average purchase price came to 0 is
// stock like any other: 10 received at 4 and 5 sent back at 8 leave 5 at 0,
// which the till sells off the lot, while the sandwich it has none of is
// still made by its work order.
class ALotAtPriceZero : public ReceiptWorkOrder, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(ALotAtPriceZero, IsSoldOffItsLotAndOnlyTheLineWithoutStockIsMade)
{
    metoda = QString::fromUtf8(GetParam());
    const int mlijeko = till.article("Mlijeko", "3850030", test::untaxedGroup);
    const int dobavljac
        = int(till.db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES ('Mljekara d.d.', -1)")));
    // The second entry has a negative quantity and so sends goods back. The value is 10 x 4 less 5
    // x 8, which is 0, while 5 pieces remain.
    for (const test::ReceivedGoods &g : { test::ReceivedGoods { mlijeko, 10, 4, 10 }, { mlijeko, -5, 8, 10 } })
        test::postReceivingNote(till.db(),
            { test::shop, test::tillYear, test::tillDate, dobavljac, QStringLiteral("Mljekara d.d."), metoda, { g },
                {} });
    // Asserted before anything is sold, because the test proves nothing unless the lot really
    // holds stock at price 0.
    ASSERT_DOUBLE_EQ(lotOf(0, mlijeko).kolicina, 5);
    ASSERT_DOUBLE_EQ(till.db()
                         .scalar(QStringLiteral("SELECT \"NABAVNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? "
                                                "AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ?"),
                             { test::shop, mlijeko })
                         .toDouble(),
        0);
    partLot(1, 0, till.kruh, 6, 4.5, 7);
    partLot(2, 0, sunka, 2, 50, 80);

    // Lot 0 is a real lot under these methods and its price is 0, so neither of the two may be
    // taken as a sign that a line has no stock.
    enter(mlijeko, 2);
    enter(sendvic, 1);
    EXPECT_EQ(post(orderPosting()), 1);

    EXPECT_EQ(count("RADNI_NALOZI"), 1);
    EXPECT_EQ(count("STAVKE_PRIMKI", QStringLiteral("SIFRA = ?"), { mlijeko }), 2); // the two notes alone
    EXPECT_EQ(count("STAVKE_PRIMKI", QStringLiteral("SIFRA = ?"), { sendvic }), 1);
    EXPECT_EQ(count("STAVKE_RACUNA",
                  QStringLiteral("SIFRA = ? AND BROJ_PRIMKE = 0 AND KOLICINA = 2 AND NABAVNA_CIJENA = 0"), { mlijeko }),
        1);
    // For one sandwich: 0.5 x 4.5 + 0.1 x 50 + 2.5 = 9.75.
    EXPECT_EQ(count("STAVKE_RACUNA", QStringLiteral("SIFRA = ? AND NABAVNA_CIJENA = 9.75"), { sendvic }), 1);
    const Lot lot = lotOf(0, mlijeko);
    EXPECT_DOUBLE_EQ(lot.kolicina, 3);
    EXPECT_DOUBLE_EQ(lot.slobodno, 3);
    EXPECT_TRUE(till.lines().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(OneLotMethods, ALotAtPriceZero, ::testing::Values("Prosječna cijena", "Zadnja cijena"));

// The shop makes its products itself: one work order and one note for two
// products sharing the bread, the note's row before the work order's.
TEST_F(ReceiptWorkOrder, TwoProductsMadeInTheTillsOwnWarehouseShareOneWorkOrderAndOneNote)
{
    // Must come before the calls of partLot, so that the parts land in the shop beside the
    // products.
    radniNaloziIz = test::shop;
    const int tost = product("Tost", "3850022", 12);
    // The toast has no cost lines, so it costs just its one piece of bread, 4.
    part(billOf(tost), till.kruh, 1);
    partLot(1, 1, till.kruh, 10, 4, 6);
    partLot(2, 2, sunka, 1, 50, 80);
    enter(sendvic, 2);
    enter(tost, 3);
    enter(till.kruh, 1); // from the lot, beside the products

    EXPECT_EQ(post(orderPosting()), 1);

    EXPECT_EQ(count("RADNI_NALOZI"), 1);
    EXPECT_EQ(count("PRIMKE", QStringLiteral("TIP_PRIMKE = 2")), 1);
    // The bread of both products is one line of its lot.
    EXPECT_EQ(count("STAVKE_RADNIH_NALOGA", QStringLiteral("SIFRA_ARTIKLA = ? AND KOLICINA = 4"), { till.kruh }), 1);
    // One line for bread and one for ham. The bread is 2 x 0.5 + 3 x 1 = 4 for both products,
    // without the piece sold as it is.
    EXPECT_EQ(count("STAVKE_RADNIH_NALOGA"), 2);
    // The note's lines keep the order in which the products were entered at the till.
    EXPECT_EQ(count("STAVKE_PRIMKI", QStringLiteral("SIFRA = ? AND RBR_STAVKE = 1"), { sendvic }), 1);
    EXPECT_EQ(
        count("STAVKE_PRIMKI", QStringLiteral("SIFRA = ? AND RBR_STAVKE = 2 AND NABAVNA_CIJENA = 4"), { tost }), 1);
    // The work order, numbered as the note said, in the shop's own book.
    EXPECT_EQ(till.db().scalar(QStringLiteral("SELECT \"DOKUMENT DOBAVLJACA\" FROM PRIMKE WHERE TIP_PRIMKE = 2")),
        QStringLiteral("Radni nalog br. 1/Skladište:Prodavaonica"));
    const double prodajna = 4 * 6 + 0.2 * 80;
    const QList<BookRow> rows = book(test::shop);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].tip, QStringLiteral("PRIMKA"));
    // The products come in at 60 + 36 = 96; the work order then takes out 24 + 16 = 40 and leaves
    // 56, before the receipt's row.
    EXPECT_DOUBLE_EQ(rows[0].stanje, 2 * 30 + 3 * 12);
    EXPECT_EQ(rows[1].tip, QStringLiteral("RADNI NALOG"));
    EXPECT_DOUBLE_EQ(rows[1].stanje, 2 * 30 + 3 * 12 - prodajna);
    EXPECT_EQ(rows[2].tip, QStringLiteral("1RAČUN"));
    // Four pieces go to the work order and one to the receipt, both from the same lot. The free
    // quantity must also be 5, or a hold was counted twice.
    EXPECT_DOUBLE_EQ(quantity(test::shop, 1, till.kruh), 10 - 4 - 1);
    EXPECT_DOUBLE_EQ(freeQuantity(test::shop, 1, till.kruh), 10 - 4 - 1);
    EXPECT_DOUBLE_EQ(quantity(test::shop, 100001, tost), 0);
}

// Costed from the lot the bill names, even when an earlier one holds
// plenty; a lot holding just the need is enough.
TEST_F(ReceiptWorkOrder, APartThatNamesItsLotIsCostedFromThatLotAlone)
{
    const int tost = product("Tost", "3850022", 12);
    // The last argument ties the part to lot 2. Taken in FIFO order the bread would come from lot
    // 1 and the toast would cost 4 instead of 5.
    part(billOf(tost), till.kruh, 1, 2);
    partLot(1, 1, till.kruh, 10, 4, 6);
    partLot(2, 2, till.kruh, 3, 5, 7);
    enter(tost, 3);

    post(orderPosting());

    EXPECT_EQ(count("STAVKE_RADNIH_NALOGA", QStringLiteral("BROJ_PRIMKE = 2 AND KOLICINA = 3")), 1);
    EXPECT_EQ(count("STAVKE_RADNIH_NALOGA"), 1);
    EXPECT_EQ(count("STAVKE_RACUNA", QStringLiteral("SIFRA = ? AND NABAVNA_CIJENA = 5"), { tost }), 1);
    EXPECT_DOUBLE_EQ(quantity(test::store, 2, till.kruh), 0);
    EXPECT_DOUBLE_EQ(quantity(test::store, 1, till.kruh), 10);
}

// A product that cannot be made refuses the whole posting before anything
// stays written.
TEST_F(ReceiptWorkOrder, AProductThatCannotBeMadeRefusesThePosting)
{
    // The ham is set just below the 4 x 0.1 = 0.4 needed while bread is plentiful, so the message
    // has to name the second part of the bill.
    partLot(1, 1, till.kruh, 10, 4, 6);
    partLot(2, 2, sunka, 0.3, 50, 80);
    enter(sendvic, 4);
    // Counted after the entry, as a refused posting has to leave the entered lines for another
    // try. The cases below do post the same line again.
    const int lines = int(till.lines().size());
    const QString step = production::knjizenjeStavkiRadnogNaloga;

    // The ham is short by 0.1.
    expectRefused(orderPosting(), step,
        QStringLiteral("Nije moguće izračunati proizvodnu cijenu. Nedovoljna količina artikla Šunka."));
    expectUntouched(lines, 10);

    // No warehouse of work orders: no lot gives the first part.
    pos::ReceiptPosting p = orderPosting();
    // The refusal names the bread because it was put on the bill before the ham.
    p.skladisteRadnihNaloga = 0;
    expectRefused(
        p, step, QStringLiteral("Nije moguće izračunati proizvodnu cijenu. Nedovoljna količina artikla Kruh."));
    expectUntouched(lines, 10);

    // Without a bill there is nothing to make it from.
    till.db().exec(QStringLiteral("DELETE FROM SASTAVNICE"));
    // The bills were deleted outside the posting, so its refusal does not bring them back; a case
    // that needs a bill has to come before this one.
    expectRefused(orderPosting(), step,
        QStringLiteral("Artikal 'Sendvič' nema sastavnicu i nemože se napraviti automatski radni nalog."));
    expectUntouched(lines, 10);
}

// With naknadnoSkidanje set, the sandwich is sold without stock: the receipt line stays on lot 0
// and gets a cost of 0, and the parts' lots are not touched.
TEST_F(ReceiptWorkOrder, DeferredDeductionPostsNoWorkOrder)
{
    partLot(1, 1, till.kruh, 10, 4, 6);
    partLot(2, 2, sunka, 1, 50, 80);
    enter(sendvic, 2);
    pos::ReceiptPosting p = orderPosting();
    p.naknadnoSkidanje = true;

    EXPECT_EQ(post(p), 1);

    EXPECT_EQ(count("RADNI_NALOZI"), 0);
    EXPECT_EQ(count("PRIMKE", QStringLiteral("TIP_PRIMKE = 2")), 0);
    EXPECT_EQ(
        count("STAVKE_RACUNA", QStringLiteral("SIFRA = ? AND BROJ_PRIMKE = 0 AND NABAVNA_CIJENA = 0"), { sendvic }), 1);
    EXPECT_DOUBLE_EQ(quantity(test::store, 1, till.kruh), 10);
    EXPECT_EQ(count("STAVKE_RADNIH_NALOGA_PRIVREMENO"), 0);
}

// A write refused anywhere in the three steps takes the whole posting back.
TEST_F(ReceiptWorkOrder, ARefusedWriteInAnyStepLeavesNothingBehind)
{
    // One refused write: the kind of write, its table, a condition on the row, and the step the
    // error has to name.
    struct Case
    {
        const char *event;
        const char *table;
        const char *condition;
        QString step;
    };
    // Rows follow the order of the three steps: exploding the bill and updating the till's lines,
    // receiving the products, writing the work order. A write moved to another step changes the
    // step expected here.
    const Case cases[] = {
        { "INSERT", "STAVKE_RADNIH_NALOGA_PRIVREMENO", "1 = 1", production::knjizenjeStavkiRadnogNaloga },
        { "UPDATE", "STAVKE_RACUNA_PRIVREMENO", "1 = 1", production::knjizenjeStavkiRadnogNaloga },
        { "INSERT", "PRIMKE", "1 = 1", production::knjizenjePrimkeProizvoda },
        { "INSERT", "STAVKE_PRIMKI", "1 = 1", production::knjizenjePrimkeProizvoda },
        { "INSERT", "NABAVE", "1 = 1", production::knjizenjePrimkeProizvoda },
        { "INSERT", "RADNI_NALOZI", "1 = 1", production::knjizenjeRadnogNaloga },
        { "UPDATE", "NABAVE", "NEW.SKLADISTE = 2", production::knjizenjeRadnogNaloga },
        { "INSERT", "STAVKE_RADNIH_NALOGA_TROSKOVI", "1 = 1", production::knjizenjeRadnogNaloga },
    };
    partLot(1, 1, till.kruh, 10, 4, 6);
    partLot(2, 2, sunka, 1, 50, 80);
    enter(sendvic, 2);
    const int lines = int(till.lines().size());
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.table);
        {
            // Lives only in this inner block, so the refusal has ended before the tables are
            // checked and the next case meets just its own.
            test::RefusedWrites refused(till.db(), QString::fromLatin1(c.event), QString::fromLatin1(c.table),
                QString::fromLatin1(c.condition), QStringLiteral("Zapis je zaključan."));
            try {
                post(orderPosting());
                ADD_FAILURE() << "posted";
            } catch (const core::PostingError &e) {
                EXPECT_EQ(e.step(), c.step);
                // Only looks for the refusal's text inside the message, since the database error
                // may put more around it.
                EXPECT_TRUE(e.message().contains(QStringLiteral("Zapis je zaključan."))) << e.message().toStdString();
            }
        }
        // Every case posts the same entered line, so anything left over from one case would upset
        // the next; hence the check after each.
        expectUntouched(lines, 10);
    }
}

// The work order takes the parts as the explosion priced them; a lot
// changed since refuses it.
TEST_F(ReceiptWorkOrder, TheWorkOrderRefusesALotThatChangedSinceTheExplosion)
{
    // A change made to the bread's lot between the steps, and the full message the work order must
    // then give.
    struct Case
    {
        const char *sql;
        const char *message;
    };
    // Two sandwiches need 1 bread, so 0.9999 is short by only 0.0001 and must still be refused.
    // The last case changes just the selling price, from 6 to 6.5, while the quantity is still
    // enough.
    const Case cases[] = {
        { "UPDATE NABAVE SET KOLICINA = 0.9999 WHERE BROJ_PRIMKE = 1", "Nedovoljna količina artikla Kruh" },
        { "DELETE FROM NABAVE WHERE BROJ_PRIMKE = 1", "Napravljen je storno primke po kojoj je ušao artikal Kruh" },
        { "UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 6.5 WHERE BROJ_PRIMKE = 1",
            "Promijenjena je cijena artikla Kruh" },
    };
    partLot(1, 1, till.kruh, 10, 4, 6);
    partLot(2, 2, sunka, 1, 50, 80);
    enter(sendvic, 2);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // Nothing commits this transaction, so each pass ends with the steps and the changed lot
        // rolled back, and the next case starts from the same stock.
        db::Transaction transaction(till.db());
        const pos::ReceiptPosting p = orderPosting();
        production::KnjiziStavkeRadnogNaloga(till.db(), p);
        const int primka = production::KnjiziPrimkuGotovihProizvoda(till.db(), p);
        // Has to run after the explosion has read the lot and before the work order takes from it.
        // It touches lot 1 only, not the lot of the products just received.
        till.db().exec(QString::fromLatin1(c.sql));
        try {
            // Gets the number of the note just posted, which the work order records as its
            // BROJ_PRIMKE.
            production::KnjiziRadniNalog(till.db(), p, primka);
            ADD_FAILURE() << "posted";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.step(), production::knjizenjeRadnogNaloga);
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
    EXPECT_EQ(count("RADNI_NALOZI"), 0);
    // Shows that the changes to the lot were rolled back as well, not only the documents.
    EXPECT_DOUBLE_EQ(quantity(test::store, 1, till.kruh), 10);
}

TEST_F(ReceiptWorkOrder, TheLinesToBeProducedAreFoundOnAnIndex)
{
    if (test::onTestServer())
        GTEST_SKIP() << "the plans of SQLite's query planner";
    // The 7 merely fills the query's parameter. No lines are entered, because the plan is examined
    // and not the rows found.
    EXPECT_EQ(test::fullScans(till.db(), production::upitStavkiZaProizvodnju(), { 7 }), "");
}

} // namespace
