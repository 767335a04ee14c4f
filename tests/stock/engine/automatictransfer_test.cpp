/*
 * Checks the automatic transfer that runs when a receipt of the shop is posted while its goods lie
 * in the store. Entering lines holds quantity on the store's lots; posting then writes the
 * transfer out of the store and a receiving note with lots in the shop, puts the receipt's lines
 * on those lots and sells from there. A test sets the stock method, posts the store's notes,
 * enters lines and posts the receipt, in that order. It then compares lots, documents and trade
 * books of both warehouses with the values from before.
 */
#include "core/postingerror.h"
#include "db/transaction.h"
#include "db/values.h"
#include "pos/receiptposting.h"
#include "stock/engine/stocklots.h"
#include "support/receiptpostingfixture.h"
#include "support/refusedwrites.h"
#include "support/tillcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Notes made by a transfer have a number range of their own: a shop that already has note 5 still
// gets 100001 for its first transfer, and 100002 follows.
constexpr int firstTransferNote = 100001;

// The till of the shop sells from the lots of the store: its receipts move
// the goods into the shop first.
class ReceiptTransfer : public test::ReceiptPostingTest
{
protected:
    ReceiptTransfer() { zalihe = test::store; }

    using StoreGoods = NoteGoods;

    // A posted receiving note (of the store unless told) and its lots.
    void storeNote(int broj, const QList<StoreGoods> &goods, int skladiste = test::store)
    {
        // Under FIFO a note's goods lie in lots with the note's number; under the other methods an
        // article has the single lot 0, whatever note it came by. metoda must therefore be set
        // before the first call.
        postedNote(skladiste, broj, metoda == stock::metodaFifo ? broj : 0, goods);
    }

    // KOLICINA is what lies on the lot, KOLICINA_PRIVREMENO what is still free beside the entered
    // lines. A missing lot fails the test, but the function has to return something and goes on
    // with zeros.
    Lot lotIn(int skladiste, int broj, int artikal)
    {
        QSqlQuery q = till.db().exec(QStringLiteral("SELECT KOLICINA, KOLICINA_PRIVREMENO FROM NABAVE WHERE "
                                                    "SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { skladiste, test::tillYear, broj, artikal });
        EXPECT_TRUE(q.next()) << "no lot " << broj;
        return { q.value(0).toDouble(), q.value(1).toDouble() };
    }

    // The wholesale value of a warehouse's lots and the balance of its
    // trade book: they move together.
    double lotsValue(int skladiste)
    {
        return till.db()
            .scalar(QStringLiteral("SELECT COALESCE(SUM(KOLICINA * \"VELEPRODAJNA CIJENA\"), 0) FROM NABAVE "
                                   "WHERE SKLADISTE = ?"),
                { skladiste })
            .toDouble();
    }
    // What the postings moved in the book, after the warehouse's notes.
    double bookBalance(int skladiste)
    {
        // The value of the notes is taken off because their rows already stand in the book. A shop
        // that starts with a note of 18 and ends with a balance of 20 gives 2.
        return till.db()
                   .scalar(QStringLiteral("SELECT COALESCE(SUM(NABAVA_VRIJEDNOST - PRODAJA_VRIJEDNOST), 0) FROM "
                                          "TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ?"),
                       { skladiste })
                   .toDouble()
            - noteValue.value(skladiste);
    }

    // The caller passes the store's value, since some tests change the lots on purpose before
    // posting. It suits only tests that give the shop no note of its own, as a PRIMKE or NABAVE
    // row of the shop counts as moved goods.
    void expectNothingMoved(double storeValue)
    {
        EXPECT_EQ(count("MEDUSKLADISNICE"), 0);
        EXPECT_EQ(count("STAVKE_MEDUSKLADISNICA"), 0);
        EXPECT_EQ(count("PRIMKE", QStringLiteral("SKLADISTE = ?"), { test::shop }), 0);
        EXPECT_EQ(count("STAVKE_PRIMKI", QStringLiteral("SKLADISTE = ?"), { test::shop }), 0);
        EXPECT_EQ(count("NABAVE", QStringLiteral("SKLADISTE = ?"), { test::shop }), 0);
        EXPECT_EQ(count("TRGOVACKA_KNJIGA_VELEPRODAJE"), noteRows.value(test::store) + noteRows.value(test::shop));
        EXPECT_EQ(count("STAVKE_PRIMKE_PRIVREMENO"), 0);
        EXPECT_DOUBLE_EQ(lotsValue(test::store), storeValue);
    }
};

// The parameter is the name of the stock method, the same text that must end up in SkladisnaMetoda
// of the shop's receiving note.
class ReceiptTransferByMethod : public ReceiptTransfer, public ::testing::WithParamInterface<const char *>
{
};

// The service and its employee are two rows that share their key, lot number 0 included. When
// posting puts the line on the shop's lot, the employee's row has to get the same number, or the
// two no longer belong together.
void addEmployeeService(db::Database &db, int multiuser)
{
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                           "SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, UKUPNO_, OPIS, RBR_STAVKE, "
                           "Multiuser_sifra) VALUES (?, 1, ?, 1, 'USL', 7, 0, 1, 30, 30, 37.5, 'Dostava', 9, ?)"),
        { test::shop, test::tillYear, multiuser });
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DJELATNICI_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                           "TIP_STAVKE, SIFRA, BROJ_PRIMKE, DJELATNIK, Multiuser_sifra) VALUES (?, 1, ?, 1, 'USL', 7, 0, 4, ?)"),
        { test::shop, test::tillYear, multiuser });
}

TEST_P(ReceiptTransferByMethod, TheSoldGoodsComeFromTheStoreAndLeaveTheShopFromTheTransfersLot)
{
    metoda = QString::fromUtf8(GetParam());
    const bool fifo = metoda == stock::metodaFifo;
    // FIFO: the bread lies in two lots at two purchase prices and margins.
    if (fifo) {
        // Both branches lead to the same purchase value. FIFO sells 3 loaves at 6 and 3 at 7,
        // which is 18 + 21 = 39; the single lot sells 6 at 6.5, also 39. The checks on the shop's
        // note and on the receipt can thus share their numbers, apart from the margin and the lot
        // number.
        storeNote(1, { { till.kruh, 3, 6, 10, 20 }, { till.sok, 4, 12, 20 } });
        storeNote(2, { { till.kruh, 5, 7, 10, 30 } });
    } else {
        storeNote(1, { { till.kruh, 8, 6.5, 10 }, { till.sok, 4, 12, 20 } });
    }
    enter(till.kruh, 6);
    enter(till.sok, 2);
    addEmployeeService(till.db(), till.multiuser);
    // Taken after the lines are entered, which lowers the free quantity but not KOLICINA, so this
    // is still the value of the full lots.
    const double storeValue = lotsValue(test::store);
    const int multiuserRows = count("Multiuser");
    pos::ReceiptPosting p = posting();
    p.debugMode = true;

    EXPECT_EQ(post(p), 1);

    // The transfer out of the store, a line per lot.
    QSqlQuery h = till.db().exec(QStringLiteral("SELECT ODREDISNO_SKLADISTE, BROJ_ODREDISNE_PRIMKE, DATUM, RBR_TK "
                                                "FROM MEDUSKLADISNICE WHERE SKLADISTE = ? AND GODINA = ? "
                                                "AND BROJ_MEDUSKLADISNICE = 1"),
        { test::store, test::tillYear });
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), test::shop);
    EXPECT_EQ(h.value(1).toInt(), firstTransferNote);
    EXPECT_EQ(h.value(2).toString(), QStringLiteral("2026-12-17"));
    EXPECT_EQ(h.value(3).toInt(), noteRows.value(test::store) + 1); // after the store's notes
    // FIFO needs two lines for the bread and one for the juice; with one lot per article there is
    // one line each.
    EXPECT_EQ(count("STAVKE_MEDUSKLADISNICA"), fifo ? 3 : 2);
    QSqlQuery l = till.db().exec(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, "
                                                "CIJENA, VRIJEDNOST, ODREDISNA_CIJENA, ODREDISNA_VRIJEDNOST, "
                                                "MALOPRODAJNA_MARZA FROM STAVKE_MEDUSKLADISNICA WHERE SIFRA_ARTIKLA = ? "
                                                "ORDER BY BROJ_PRIMKE"),
        { till.kruh });
    ASSERT_TRUE(l.next());
    EXPECT_EQ(l.value(0).toInt(), fifo ? 1 : 0);
    EXPECT_DOUBLE_EQ(l.value(1).toDouble(), fifo ? 3 : 6);
    EXPECT_DOUBLE_EQ(l.value(2).toDouble(), fifo ? 6 : 6.5);
    EXPECT_DOUBLE_EQ(l.value(3).toDouble(), fifo ? 18 : 39);
    EXPECT_DOUBLE_EQ(l.value(4).toDouble(), 10);
    EXPECT_DOUBLE_EQ(l.value(5).toDouble(), fifo ? 30 : 60);
    EXPECT_DOUBLE_EQ(l.value(6).toDouble(), 10);
    EXPECT_DOUBLE_EQ(l.value(7).toDouble(), fifo ? 30 : 60);
    // Under FIFO this is the margin of lot 1 alone; it meets lot 2's margin of 30 only on the
    // shop's note, where the mean is 25.
    EXPECT_DOUBLE_EQ(l.value(8).toDouble(), 20);

    // Both books carry the goods at their selling value, 6 × 10 + 2 × 20,
    // after the store's notes.
    const int notes = noteRows.value(test::store);
    const double opening = noteValue.value(test::store);
    // The filter drops the rows of the store's own notes and keeps all rows of the shop.
    // Descending warehouse order brings the store's transfer row first, then the shop's note and
    // last the receipt.
    QSqlQuery b = till.db().exec(QStringLiteral("SELECT SKLADISTE, RBR, TIP_DOKUMENTA, BROJ_DOKUMENTA, OPIS, "
                                                "NABAVA_VRIJEDNOST, STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                                "WHERE SKLADISTE <> ? OR RBR > ? ORDER BY SKLADISTE DESC, RBR"),
        { test::store, notes });
    ASSERT_TRUE(b.next());
    EXPECT_EQ(b.value(0).toInt(), test::store);
    EXPECT_EQ(b.value(1).toInt(), notes + 1);
    EXPECT_EQ(b.value(2).toString(), QStringLiteral("MEĐUSKLADIŠNICA"));
    EXPECT_EQ(b.value(3).toInt(), 1);
    EXPECT_EQ(b.value(4).toString(), QStringLiteral("MEĐUSKLADIŠNICA 1 "));
    // Goods that leave by a transfer are booked as a negative purchase, not as a sale, and
    // STANJE_ROBE carries the balance on from the notes.
    EXPECT_DOUBLE_EQ(b.value(5).toDouble(), -100);
    EXPECT_DOUBLE_EQ(b.value(6).toDouble(), opening - 100);
    ASSERT_TRUE(b.next());
    EXPECT_EQ(b.value(0).toInt(), test::shop);
    EXPECT_EQ(b.value(1).toInt(), 1);
    EXPECT_EQ(b.value(2).toString(), QStringLiteral("PRIMKA"));
    EXPECT_EQ(b.value(3).toInt(), firstTransferNote);
    EXPECT_EQ(b.value(4).toString(), QStringLiteral("PRIMKA-MEĐUSKL. 100001 "));
    EXPECT_DOUBLE_EQ(b.value(5).toDouble(), 100);
    EXPECT_DOUBLE_EQ(b.value(6).toDouble(), 100);
    // Then the receipt's own row, which the goods leave by.
    ASSERT_TRUE(b.next());
    EXPECT_EQ(b.value(1).toInt(), 2);
    EXPECT_NEAR(b.value(6).toDouble(), 0, 1e-9);
    // Book and lots are separate tables that must tell the same story: both sides are -100 for the
    // store, and 0 for the shop, where the goods came and went.
    EXPECT_NEAR(bookBalance(test::store), lotsValue(test::store) - storeValue, 1e-9);
    EXPECT_NEAR(bookBalance(test::shop), lotsValue(test::shop), 1e-9);

    // The receiving note in the shop: one line per article.
    QSqlQuery n = till.db().exec(QStringLiteral("SELECT \"DOKUMENT DOBAVLJACA\", \"DATUM DOKUMENTA DOBAVLJACA\", "
                                                "RBR_TK, SkladisnaMetoda, VALUTA, DATUM_VALUTE, TIP_PRIMKE, "
                                                "\"SIFRA DOBAVLJACA\" FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? "
                                                "AND \"BROJ PRIMKE\" = ?"),
        { test::shop, test::tillYear, firstTransferNote });
    ASSERT_TRUE(n.next());
    // The transfer's number, 1, is part of the text that stands in for a supplier's document, and
    // the supplier itself stays null.
    EXPECT_EQ(n.value(0).toString(), QStringLiteral("Međuskl.1/Skladište"));
    EXPECT_EQ(n.value(1).toString(), QStringLiteral("2026-12-17"));
    EXPECT_EQ(n.value(2).toInt(), 1);
    EXPECT_EQ(n.value(3).toString(), metoda);
    EXPECT_EQ(n.value(4).toInt(), 1);
    EXPECT_EQ(n.value(5).toString(), QStringLiteral("2026-12-17"));
    EXPECT_EQ(n.value(6).toInt(), 2);
    EXPECT_TRUE(n.value(7).isNull());
    EXPECT_EQ(count("STAVKE_PRIMKI", QStringLiteral("SKLADISTE = ?"), { test::shop }), 2);
    QSqlQuery nl = till.db().exec(QStringLiteral("SELECT KOLICINA, FAKTURNA_CIJENA, NETTO_FAKTURNA_VRIJEDNOST, "
                                                 "NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, \"RUC_%\", "
                                                 "RUC_IZNOS, MALOPRODAJNA_MARZA FROM STAVKE_PRIMKI WHERE SKLADISTE = ? "
                                                 "AND SIFRA = ?"),
        { test::shop, till.kruh });
    ASSERT_TRUE(nl.next());
    EXPECT_DOUBLE_EQ(nl.value(0).toDouble(), 6);
    // The price is derived from the summed value, 39 / 6 = 6.5, also when the lots cost 6 and 7.
    EXPECT_DOUBLE_EQ(nl.value(1).toDouble(), 6.5);
    EXPECT_DOUBLE_EQ(nl.value(2).toDouble(), 39);
    EXPECT_DOUBLE_EQ(nl.value(3).toDouble(), 6.5);
    EXPECT_DOUBLE_EQ(nl.value(4).toDouble(), 39);
    EXPECT_DOUBLE_EQ(nl.value(5).toDouble(), 10);
    EXPECT_DOUBLE_EQ(nl.value(6).toDouble(), 60);
    // The percentage is measured on the purchase value, 60 / 39 - 1 or about 53.85 percent; the
    // amount after it is 60 - 39 = 21.
    EXPECT_DOUBLE_EQ(nl.value(7).toDouble(), (60.0 / 39 - 1) * 100);
    EXPECT_DOUBLE_EQ(nl.value(8).toDouble(), 21);
    // The two FIFO lots carry margins of 20 and 30, which average to 25.
    EXPECT_DOUBLE_EQ(nl.value(9).toDouble(), fifo ? 25 : 20);

    // The store's lots lost what was sold; their free quantity fell when
    // the lines were entered.
    if (fifo) {
        // The 6 loaves take all 3 of lot 1 and 3 of the 5 in lot 2. Real and free quantity agree
        // again, since no entered line is left waiting.
        EXPECT_DOUBLE_EQ(lotIn(test::store, 1, till.kruh).kolicina, 0);
        EXPECT_DOUBLE_EQ(lotIn(test::store, 2, till.kruh).kolicina, 2);
        EXPECT_DOUBLE_EQ(lotIn(test::store, 2, till.kruh).slobodno, 2);
    } else {
        EXPECT_DOUBLE_EQ(lotIn(test::store, 0, till.kruh).kolicina, 2);
        EXPECT_DOUBLE_EQ(lotIn(test::store, 0, till.kruh).slobodno, 2);
    }
    const int storeSokLot = fifo ? 1 : 0;
    EXPECT_DOUBLE_EQ(lotIn(test::store, storeSokLot, till.sok).kolicina, 2);
    EXPECT_DOUBLE_EQ(lotIn(test::store, storeSokLot, till.sok).slobodno, 2);

    // The shop's stock ends where it began: the transfer's lot, emptied.
    const int shopLot = fifo ? firstTransferNote : 0;
    for (const int artikal : { till.kruh, till.sok }) {
        EXPECT_DOUBLE_EQ(lotIn(test::shop, shopLot, artikal).kolicina, 0);
        EXPECT_DOUBLE_EQ(lotIn(test::shop, shopLot, artikal).slobodno, 0);
    }
    // Selling the goods on does not delete the lots; bread and juice each keep a row with quantity
    // 0.
    EXPECT_EQ(count("NABAVE", QStringLiteral("SKLADISTE = ?"), { test::shop }), 2);

    // The receipt: one bread line from two lots, every line on the shop's lot.
    QSqlQuery r = till.db().exec(QStringLiteral("SELECT TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
                                                "NABAVNA_VRIJEDNOST, CIJENA_, VRIJEDNOST_ FROM STAVKE_RACUNA "
                                                "ORDER BY TIP_STAVKE, SIFRA"));
    int posted = 0;
    while (r.next()) {
        ++posted;
        // Checked for every line, so the service, which was entered with lot 0, must carry the
        // shop's lot number as well.
        EXPECT_EQ(r.value(2).toInt(), shopLot);
        if (r.value(1).toInt() == till.kruh) {
            EXPECT_DOUBLE_EQ(r.value(3).toDouble(), 6);
            EXPECT_DOUBLE_EQ(r.value(4).toDouble(), 6.5);
            EXPECT_DOUBLE_EQ(r.value(5).toDouble(), 39);
            EXPECT_DOUBLE_EQ(r.value(6).toDouble(), 10);
            EXPECT_DOUBLE_EQ(r.value(7).toDouble(), 60);
        }
    }
    EXPECT_EQ(posted, 4); // the juice's bottle deposit too
    EXPECT_EQ(count("STAVKE_RACUNA_DJELATNICI", QStringLiteral("BROJ_PRIMKE = ? AND SIFRA = 7"), { shopLot }), 1);

    // Nothing of the transfer's own stays behind.
    EXPECT_EQ(count("STAVKE_PRIMKE_PRIVREMENO"), 0);
    EXPECT_EQ(count("STAVKE_MEDUSKLADISNICA_PRIVREMENO"), 0);
    EXPECT_EQ(count("STAVKE_RACUNA_PRIVREMENO"), 0);
    EXPECT_EQ(count("Multiuser"), multiuserRows);

    // The next receipt's transfer takes the next numbers.
    enter(till.sok, 1, 0, 2);
    EXPECT_EQ(post(posting(2)), 2);
    EXPECT_EQ(count("MEDUSKLADISNICE", QStringLiteral("BROJ_MEDUSKLADISNICE = 2 AND BROJ_ODREDISNE_PRIMKE = ?"),
                  { firstTransferNote + 1 }),
        1);
    EXPECT_DOUBLE_EQ(lotIn(test::store, storeSokLot, till.sok).kolicina, 1);
}

// Lines of one article from three lots: amounts add up, prices follow from
// them, and the percentages of the receipt's line and the margin of the
// note's line are running means, the later lot counting as much as the
// earlier ones together.
TEST_F(ReceiptTransfer, ThreeLotsOfOneArticleMergeByTheirRunningMean)
{
    // Selling 4 loaves empties all three lots: the purchase value is 5 + 6 + 2 × 8 = 27 and the
    // selling value 4 × 10 = 40.
    storeNote(1, { { till.kruh, 1, 5, 10, 20 } });
    storeNote(2, { { till.kruh, 1, 6, 10, 30 } });
    storeNote(3, { { till.kruh, 2, 8, 10, 40 } });
    enter(till.kruh, 4);
    // Read before posting, which clears the till's lines; the receipt's expected sums and
    // percentage are worked out from this copy.
    const QList<test::StoredLine> entered = till.lines();
    ASSERT_EQ(entered.size(), 3);
    EXPECT_EQ(post(posting()), 1);

    EXPECT_EQ(count("STAVKE_MEDUSKLADISNICA"), 3);
    QSqlQuery nl = till.db().exec(QStringLiteral("SELECT KOLICINA, NABAVNA_CIJENA, MALOPRODAJNA_MARZA FROM "
                                                 "STAVKE_PRIMKI WHERE SKLADISTE = ?"),
        { test::shop });
    ASSERT_TRUE(nl.next());
    EXPECT_DOUBLE_EQ(nl.value(0).toDouble(), 4);
    EXPECT_DOUBLE_EQ(nl.value(1).toDouble(), 27.0 / 4);
    // The margins merge as (20 + 30) / 2 = 25, then (25 + 40) / 2 = 32.5. A plain mean of the
    // three would give 30.
    EXPECT_DOUBLE_EQ(nl.value(2).toDouble(), 32.5);
    EXPECT_FALSE(nl.next());

    QSqlQuery r = till.db().exec(QStringLiteral("SELECT KOLICINA, NABAVNA_VRIJEDNOST, NABAVNA_CIJENA, \"RUC_%\", "
                                                "RUC_IZNOS, VRIJEDNOST_BEZ_RABATA, CIJENA_BEZ_RABATA, UKUPNO_, "
                                                "RBR_STAVKE FROM STAVKE_RACUNA"));
    ASSERT_TRUE(r.next());
    double rucIznos = 0, ukupno = 0;
    for (const test::StoredLine &e : entered) {
        rucIznos += e.rucIznos;
        ukupno += e.ukupno;
    }
    // The order of the lines matters here: the last one weighs a half, the first two a quarter
    // each.
    const double ruc = ((entered[0].rucPosto + entered[1].rucPosto) / 2 + entered[2].rucPosto) / 2;
    EXPECT_DOUBLE_EQ(r.value(0).toDouble(), 4);
    EXPECT_DOUBLE_EQ(r.value(1).toDouble(), 27);
    EXPECT_DOUBLE_EQ(r.value(2).toDouble(), 27.0 / 4);
    EXPECT_DOUBLE_EQ(r.value(3).toDouble(), ruc);
    EXPECT_DOUBLE_EQ(r.value(4).toDouble(), rucIznos);
    EXPECT_DOUBLE_EQ(r.value(5).toDouble(), 40);
    EXPECT_DOUBLE_EQ(r.value(6).toDouble(), 10);
    EXPECT_DOUBLE_EQ(r.value(7).toDouble(), ukupno);
    EXPECT_EQ(r.value(8).toInt(), entered[0].rbr);
    EXPECT_FALSE(r.next());
    EXPECT_DOUBLE_EQ(lotIn(test::shop, firstTransferNote, till.kruh).kolicina, 0);
}

// Under "Zadnja cijena" the goods arriving at a new selling price re-price
// the shop's stock on hand: the note's price change follows the note in the
// shop's book, before the receipt's own row.
TEST_F(ReceiptTransfer, ArrivingGoodsRepriceTheShopsStockUnderTheLastPrice)
{
    // Set before the notes, so that the shop's old loaves and the arriving ones share lot 0 and
    // therefore one selling price.
    metoda = stock::metodaZadnjaCijena;
    storeNote(5, { { till.kruh, 2, 6.5, 9 } }, test::shop);
    storeNote(1, { { till.kruh, 8, 6.5, 10 } });
    enter(till.kruh, 6);
    const double shopValue = lotsValue(test::shop);
    pos::ReceiptPosting p = posting();
    p.debugMode = true;
    EXPECT_EQ(post(p), 1);

    QSqlQuery b = till.db().exec(QStringLiteral("SELECT RBR, TIP_DOKUMENTA, NABAVA_VRIJEDNOST FROM "
                                                "TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? ORDER BY RBR"),
        { test::shop });
    QStringList rows;
    while (b.next())
        rows << QStringLiteral("%1 %2 %3").arg(b.value(0).toInt()).arg(b.value(1).toString()).arg(b.value(2).toDouble());
    // The shop's 2 loaves at 9 make 18 and the 6 arriving at 10 make 60; lifting the old ones to
    // 10 adds 2 × (10 - 9) = 2. The receipt shows 0 because its 60 is booked as a sale, in the
    // column this query does not read.
    EXPECT_EQ(rows, QStringList({ QStringLiteral("1 PRIMKA 18"), QStringLiteral("2 PRIMKA 60"),
                        QStringLiteral("3 IZMJENA CIJENA 2"), QStringLiteral("4 1RAČUN 0") }));
    EXPECT_EQ(count("PRIMKE", QStringLiteral("SKLADISTE = ? AND \"BROJ PRIMKE\" = ? AND IZMJENA_CIJENA > 0"),
                  { test::shop, firstTransferNote }),
        1);
    // The shop keeps its two loaves, now at the new price, and all of
    // them free.
    EXPECT_DOUBLE_EQ(lotIn(test::shop, 0, till.kruh).kolicina, 2);
    EXPECT_DOUBLE_EQ(lotIn(test::shop, 0, till.kruh).slobodno, 2);
    // The book gains 60 + 2 and loses 60, and the lots go from 18 to 20, so both sides are 2. The
    // store gives up 6 × 10 = 60.
    EXPECT_NEAR(bookBalance(test::shop), lotsValue(test::shop) - shopValue, 1e-9);
    EXPECT_NEAR(bookBalance(test::store), -60, 1e-9);
}

// A posting that fails in the transfer, or after it, leaves the company as
// it was and the till with its lines.
TEST_F(ReceiptTransfer, AFailedTransferOrLaterStepLeavesNothingBehind)
{
    storeNote(1, { { till.kruh, 3, 6, 10 } });
    storeNote(2, { { till.kruh, 5, 7, 10 } });
    enter(till.kruh, 6);
    const QList<test::StoredLine> entered = till.lines();
    const double storeValue = lotsValue(test::store);
    const int multiuserRows = count("Multiuser");
    // The entered lines hold 3 of the 5 loaves in lot 2. Finding 2 free after a failed posting
    // shows that it neither released that hold nor took the goods twice.
    const auto expectUntouched = [&] {
        expectNothingMoved(storeValue);
        EXPECT_EQ(count("RACUNI"), 0);
        EXPECT_EQ(till.lines().size(), entered.size());
        EXPECT_DOUBLE_EQ(lotIn(test::store, 2, till.kruh).slobodno, 2);
        EXPECT_EQ(count("Multiuser"), multiuserRows);
    };

    struct Refusal
    {
        const char *event;
        const char *table;
        const char *condition;
        const char *step;
    };
    // Each row refuses one kind of write, so the posting breaks off at a different point. The last
    // one strikes when the receipt's lines are sold from the shop's lots, after the transfer is
    // complete: the step's name changes, and the finished transfer has to be undone together with
    // the receipt.
    const Refusal refusals[] = {
        { "INSERT", "MEDUSKLADISNICE", "1 = 1", "Greška kod knjiženja međuskladišnice" },
        { "INSERT", "STAVKE_MEDUSKLADISNICA", "1 = 1", "Greška kod knjiženja međuskladišnice" },
        { "UPDATE", "NABAVE", "NEW.SKLADISTE = 2", "Greška kod knjiženja međuskladišnice" },
        { "INSERT", "PRIMKE", "1 = 1", "Greška kod knjiženja međuskladišnice" },
        { "INSERT", "STAVKE_PRIMKI", "1 = 1", "Greška kod knjiženja međuskladišnice" },
        { "INSERT", "NABAVE", "1 = 1", "Greška kod knjiženja međuskladišnice" },
        { "DELETE", "STAVKE_PRIMKE_PRIVREMENO", "1 = 1", "Greška kod knjiženja međuskladišnice" },
        { "UPDATE", "NABAVE", "NEW.SKLADISTE = 1", "Greška kod knjiženja stavki računa" },
    };
    for (const Refusal &c : refusals) {
        SCOPED_TRACE(std::string(c.event) + " " + c.table + " " + c.condition);
        {
            // The refusal lasts for this inner block. It has to be lifted before the next round,
            // or a later case would stop at an earlier case's write.
            test::RefusedWrites refused(till.db(), QString::fromLatin1(c.event), QString::fromLatin1(c.table),
                QString::fromLatin1(c.condition), QStringLiteral("Zapis je zaključan."));
            try {
                post(posting());
                ADD_FAILURE() << "posted";
            } catch (const core::PostingError &e) {
                EXPECT_EQ(e.step(), QString::fromUtf8(c.step));
                EXPECT_TRUE(e.message().contains(QStringLiteral("Zapis je zaključan."))) << e.message().toStdString();
            }
        }
        expectUntouched();
    }

    // The store's lots as the posting finds them; the first case also
    // differs in the treatment of the two lines of the article.
    struct Case
    {
        const char *sql;
        const char *step;
        const char *message;
    };
    // These changes are not undone between the cases, so their order counts. The tax treatments
    // still differ in the second and third case, but the transfer fails before the lines are
    // merged. With the lot short or gone from the start, the first case would stop at the transfer
    // and not reach its own message.
    const Case cases[] = {
        { "UPDATE STAVKE_RACUNA_PRIVREMENO SET TIP_OPOREZIVANJA = 8 WHERE BROJ_PRIMKE = 2",
            "Greška kod knjiženja stavki računa", "Tip oporezivanja je različit za isti artikal po dvije različite primke" },
        { "UPDATE NABAVE SET KOLICINA = 2.9999999 WHERE BROJ_PRIMKE = 2", "Greška kod knjiženja međuskladišnice",
            "Nedovoljna količina artikla Kruh" },
        { "DELETE FROM NABAVE WHERE BROJ_PRIMKE = 2", "Greška kod knjiženja međuskladišnice",
            "Napravljen je storno primke po kojoj je ušao artikal Kruh" },
    };
    // The second case leaves 2.9999999 loaves where 3 are needed, and even so small a shortage is
    // refused. A lot that is gone altogether gets a message of its own.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        till.db().exec(QString::fromLatin1(c.sql));
        // Taken after the change, since a smaller or deleted lot already lowers the store's value
        // before anything is posted.
        const double before = lotsValue(test::store);
        try {
            post(posting());
            ADD_FAILURE() << "posted";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.step(), QString::fromUtf8(c.step));
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        expectNothingMoved(before);
        EXPECT_EQ(count("RACUNI"), 0);
        EXPECT_EQ(till.lines().size(), entered.size());
    }
}

// The book takes no goods off stock, or none are sold: nothing moves, and
// the lines keep the store's lots they were sold from, the only record of
// where their goods lie.
TEST_F(ReceiptTransfer, NoTransferWithoutDeductionOrArticles)
{
    storeNote(1, { { till.kruh, 3, 6, 10 } });
    storeNote(2, { { till.kruh, 5, 7, 10 } });
    const double storeValue = lotsValue(test::store);
    struct Case
    {
        const char *name;
        bool knjigaSkida;
        bool article;
    };
    const Case cases[] = {
        { "book takes nothing", false, true },
        { "service only", true, false },
    };
    int broj = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // SKIDA on the receipt book tells whether its receipts take goods off stock. It is written
        // in every round because the value of the round before would otherwise stay.
        till.db().exec(QStringLiteral("UPDATE KNJIGE_IRA SET SKIDA = ? WHERE SIFRA = 1"), { db::yesNo(c.knjigaSkida) });
        if (c.article)
            enter(till.kruh, 4, 0, broj);
        else
            addEmployeeService(till.db(), till.multiuser);
        EXPECT_EQ(post(posting(broj)), broj);
        if (c.article) {
            // The 4 loaves take 3 from lot 1 and 1 from lot 2. Without a transfer the two lines
            // are not merged and keep these lot numbers.
            EXPECT_EQ(count("STAVKE_RACUNA", QStringLiteral("BROJ_RACUNA = ? AND BROJ_PRIMKE IN (1, 2)"), { broj }), 2);
        }
        EXPECT_EQ(count("MEDUSKLADISNICE"), 0);
        EXPECT_EQ(count("PRIMKE", QStringLiteral("SKLADISTE = ?"), { test::shop }), 0);
        EXPECT_EQ(count("NABAVE", QStringLiteral("SKLADISTE = ?"), { test::shop }), 0);
        // The bread sold in the first round stays on the lots, so the store keeps its full 8 × 10
        // = 80 through both rounds.
        EXPECT_DOUBLE_EQ(lotsValue(test::store), storeValue);
        ++broj;
    }
}

// FIFO takes the branches with lots by note, the other two share those with lot 0. The first name
// has to equal stock::metodaFifo, or its run would check the wrong branch.
INSTANTIATE_TEST_SUITE_P(StockMethods, ReceiptTransferByMethod,
    ::testing::Values("FIFO", "Prosječna cijena", "Zadnja cijena"));

} // namespace
