#include "core/postingerror.h"
#include "db/transaction.h"
#include "stock/engine/itemchange.h"
#include "stock/engine/stockcheck.h"
#include "stock/pricechanges/pricechangelines.h"
#include "stock/pricechanges/pricechangeposting.h"
#include "stock/stockrows.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace velto::test {
namespace {

constexpr int sifra = 7;

// The item as the price calculation gives it: bought at the invoice price
// without discount or costs.
stock::ReceivingItemValues itemValues(double kolicina, double nabavnaCijena, double cijena)
{
    const double nabavna = kolicina * nabavnaCijena;
    return { kolicina, nabavnaCijena, nabavna, 0, 0, nabavnaCijena, nabavna, 0, 0, 0, 0, 0, 0, nabavnaCijena, nabavna,
        cijena, kolicina * cijena };
}

struct ItemRow
{
    double kolicina, nabavnaCijena, cijena, vrijednost, rucPosto, rucIznos, marza;
};

ItemRow itemRow(db::Database &db, int broj)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT KOLICINA, NABAVNA_CIJENA, CIJENA, VRIJEDNOST, \"RUC_%\", RUC_IZNOS, "
                                         "MALOPRODAJNA_MARZA FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? "
                                         "AND BROJ_PRIMKE = ? AND SIFRA = ?"),
        { skl, god, broj, sifra });
    if (!q.next())
        throw std::logic_error("no item");
    return { q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(),
        q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble() };
}

void change(db::Database &db, int broj, const stock::ReceivingItemValues &v)
{
    db::Transaction transaction(db);
    stock::IzmijeniStavkuPrimke(db, skl, god, broj, sifra, v);
    // The window checks the stock against the article cards before it
    // commits; the change must leave them equal.
    stock::ProvjeriSkladisteIKartice(db, true);
    transaction.commit();
}

// A selling-price change that reaches goods already sold is refused with
// its reason, and the caller's rollback leaves the item and the book as
// they were.
TEST(ItemChange, SellingChangeOfSoldGoodsIsRefusedAndRolledBack)
{
    const struct
    {
        const char *metoda;
        const char *sold; // the kind that sold goods of the note, if any
        QString refusal;
    } cases[] = {
        { "FIFO", "RACUNI",
            QStringLiteral("Ovu stavku nije moguće promijeniti jer već postoje računi sa tim artiklom.") },
        { "FIFO", "OTPREMNICE",
            QStringLiteral("Ovu stavku nije moguće promijeniti jer već postoje otpremnice sa tim artiklom.") },
        // A later receipt at another selling price.
        { "Zadnja cijena", nullptr,
            QStringLiteral("Ovu stavku nije moguće promijeniti jer se mijenja prodajna cijena po primkama.") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.metoda);
        TempCompany company;
        db::Database &db = company.db();
        postNote(db, { 5, 1, c.metoda, sifra, 100, 4, 10 });
        if (c.sold)
            postLater(db, laterKind(c.sold), { 1, 2, sifra, 5, 2, 4, 10 });
        else
            postNote(db, { 6, 2, c.metoda, sifra, 10, 4, 11 });
        postLater(db, laterKind("RASHODI"),
            { 1, 3, sifra, QLatin1String(c.metoda) == QLatin1String("FIFO") ? 5 : 0, 2, 4, 10 });
        stock::PreracunajKnjiguVeleprodaje(db, skl, god);
        try {
            change(db, 5, itemValues(100, 4.5, 12));
            ADD_FAILURE() << "not refused";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.message(), c.refusal);
            EXPECT_EQ(e.step(), QStringLiteral("Greška kod promjene stavke artikla."));
        }
        const ItemRow item = itemRow(db, 5);
        EXPECT_DOUBLE_EQ(item.nabavnaCijena, 4);
        EXPECT_DOUBLE_EQ(item.cijena, 10);
        EXPECT_DOUBLE_EQ(item.vrijednost, 1000);
        EXPECT_DOUBLE_EQ(bookRowValue(db, 1), 1000);
        EXPECT_DOUBLE_EQ(bookRowValue(db, 3), -20);
        EXPECT_DOUBLE_EQ(*laterLine(db, laterKind("RASHODI"), 1, sifra).cijena, 10);
    }
}

// The usual change, of the purchase side: the goods sold take the new
// purchase price and margin, the item keeps its own retail margin, and a
// selling price equal to 10 decimals is no change at all.
TEST(ItemChange, PurchaseChangeReachesSoldGoodsAndKeepsTheItemsOwnMargin)
{
    TempCompany company;
    db::Database &db = company.db();
    postNote(db, { 5, 1, "FIFO", sifra, 100, 4, 10 });
    postLater(db, laterKind("RACUNI"), { 1, 2, sifra, 5, 2, 4, 10 });
    stock::PreracunajKnjiguVeleprodaje(db, skl, god);

    change(db, 5, itemValues(100, 4.4, 10 + 1e-12));

    const ItemRow item = itemRow(db, 5);
    EXPECT_DOUBLE_EQ(item.nabavnaCijena, 4.4);
    EXPECT_NEAR(item.rucIznos, 1000 - 440, 1e-6);
    EXPECT_NEAR(item.rucPosto, (1000.0 / 440 - 1) * 100, 1e-9);
    EXPECT_DOUBLE_EQ(item.marza, 17.5);
    const LaterLine sold = laterLine(db, laterKind("RACUNI"), 1, sifra);
    EXPECT_DOUBLE_EQ(sold.nabavnaCijena, 4.4);
    EXPECT_DOUBLE_EQ(sold.nabavnaVrijednost, 8.8);
    // The margin on the value after the customer's discount (18 of 20).
    EXPECT_DOUBLE_EQ(sold.rucIznos, 18 - 8.8);
    EXPECT_DOUBLE_EQ(lotPrices(db, 5, sifra).nabavnaCijena, 4.4);
    EXPECT_DOUBLE_EQ(lotPrices(db, 5, sifra).prodajnaCijena, 10);
    EXPECT_DOUBLE_EQ(lotPrices(db, 5, sifra).kolicina, 98);
}

// A purchase price of 0 (to 10 decimals) would make every margin taken on
// the goods a division by zero, and under the average methods the lot's
// price 0 makes the till refuse the article's later receipts: the change
// is refused with its reason, and the caller's rollback keeps the item and
// the lot.
TEST(ItemChange, PurchasePrice0IsRefused)
{
    const struct
    {
        const char *metoda;
        int lot;
        double nabavnaCijena;
    } cases[] = { { "FIFO", 5, 0 }, { "Prosječna cijena", 0, 0 }, { "Zadnja cijena", 0, 0 }, { "FIFO", 5, 4e-11 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.metoda);
        TempCompany company;
        db::Database &db = company.db();
        postNote(db, { 5, 1, c.metoda, sifra, 100, 4, 10 });
        try {
            change(db, 5, itemValues(100, c.nabavnaCijena, 10));
            ADD_FAILURE() << "changed";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Nabavna cijena artikla 7 ne može biti 0."));
            EXPECT_EQ(e.step(), QStringLiteral("Greška kod promjene stavke artikla."));
        }
        EXPECT_DOUBLE_EQ(itemRow(db, 5).nabavnaCijena, 4);
        EXPECT_DOUBLE_EQ(lotPrices(db, c.lot, sifra).nabavnaCijena, 4);
    }
}

// The item's goods are in the lot and in the later documents: a changed
// quantity is refused, and the caller's rollback keeps the item.
TEST(ItemChange, ChangedQuantityIsRefused)
{
    TempCompany company;
    db::Database &db = company.db();
    postNote(db, { 5, 1, "Prosječna cijena", sifra, 100, 4, 10 });
    try {
        change(db, 5, itemValues(90, 5, 10));
        ADD_FAILURE() << "changed";
    } catch (const core::PostingError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Količina proknjižene stavke ne može se promijeniti."));
    }
    EXPECT_DOUBLE_EQ(itemRow(db, 5).kolicina, 100);
    EXPECT_DOUBLE_EQ(itemRow(db, 5).nabavnaCijena, 4);
}

// A new selling price changes the value of the note's goods and of every
// document that took them: the book follows both and stays equal to the
// stock, on either path.
TEST(ItemChange, SellingChangeKeepsTheBookEqualToTheStock)
{
    const struct
    {
        const char *metoda;
        int lot;
    } cases[] = { { "FIFO", 5 }, { "Zadnja cijena", 0 }, { "Prosječna cijena", 0 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.metoda);
        TempCompany company;
        db::Database &db = company.db();
        postNote(db, { 5, 1, c.metoda, sifra, 100, 4, 10 });
        postLater(db, laterKind("MEDUSKLADISNICE"), { 1, 2, sifra, c.lot, 20, 4, 10 });
        postLater(db, laterKind("RASHODI"), { 1, 3, sifra, c.lot, 5, 4, 10 });
        // Another article's goods, untouched.
        postNote(db, { 6, 4, c.metoda, sifra + 1, 10, 3, 8 });
        stock::PreracunajKnjiguVeleprodaje(db, skl, god);

        change(db, 5, itemValues(100, 4, 12));

        EXPECT_DOUBLE_EQ(bookRowValue(db, 1), 1200);
        EXPECT_DOUBLE_EQ(bookRowValue(db, 2), -240);
        EXPECT_DOUBLE_EQ(bookRowValue(db, 3), -60);
        const BookBalances balances = bookBalances(db);
        EXPECT_EQ(balances.stored, balances.recomputed);
        EXPECT_DOUBLE_EQ(balances.stored.last(), 75 * 12 + 10 * 8);
        EXPECT_DOUBLE_EQ(lotPrices(db, c.lot, sifra).prodajnaCijena, 12);
        EXPECT_DOUBLE_EQ(*laterLine(db, laterKind("MEDUSKLADISNICE"), 1, sifra).cijena, 12);
    }
}

// Under "Prosječna cijena" the year is replayed: each stretch of documents
// takes the average of its moment, weighted by the stock left after the
// goods that went out since the receipt before.
TEST(ItemChange, AverageIsReplayedOverTheYearInTradeBookOrder)
{
    TempCompany company;
    db::Database &db = company.db();
    // A receipt of a later number that lies earlier in the book.
    postNote(db, { 100001, 1, "Prosječna cijena", sifra, 10, 4, 10 });
    postLater(db, laterKind("RACUNI"), { 1, 2, sifra, 0, 4, 4, 10 });
    postNote(db, { 2, 3, "Prosječna cijena", sifra, 10, 6, 10 });
    postLater(db, laterKind("MEDUSKLADISNICE"), { 1, 4, sifra, 0, 2, 5.25, 10 });
    db.exec(QStringLiteral("UPDATE NABAVE SET \"NABAVNA CIJENA\" = 5.25"));
    stock::PreracunajKnjiguVeleprodaje(db, skl, god);

    change(db, 100001, itemValues(10, 5, 10));

    EXPECT_DOUBLE_EQ(laterLine(db, laterKind("RACUNI"), 1, sifra).nabavnaCijena, 5);
    // 6 left at 5 and 10 more at 6.
    const double average = (6 * 5 + 10 * 6) / 16.0;
    EXPECT_DOUBLE_EQ(laterLine(db, laterKind("MEDUSKLADISNICE"), 1, sifra).nabavnaCijena, average);
    EXPECT_DOUBLE_EQ(lotPrices(db, 0, sifra).nabavnaCijena, average);
    EXPECT_DOUBLE_EQ(lotPrices(db, 0, sifra).prodajnaCijena, 10) << "the selling price did not change";
}

// A price change typed between two receipts gave the lot its selling
// price: a new selling price of the later receipt averages with that one,
// and the goods that left after the change keep the price they left at.
TEST(ItemChange, SellingChangeAveragesWithThePriceOfAnEarlierPriceChange)
{
    TempCompany company;
    db::Database &db = company.db();
    postNote(db, { 1, 1, "Prosječna cijena", sifra, 10, 4, 10 });
    stock::PreracunajKnjiguVeleprodaje(db, skl, god);
    const int multiuser = 1;
    stock::upisiStavkuIzmjene(db, { skl, god, 1, multiuser }, 0, sifra, 10, 8);
    stock::KnjiziIzmjenuCijena(db, skl, god, 1, QDate(god, 3, 2), multiuser, true);
    postLater(db, laterKind("RASHODI"), { 1, 3, sifra, 0, 2, 4, 8 });
    postNote(db, { 2, 4, "Prosječna cijena", sifra, 10, 4, 6 });
    db.exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = ?"), { (8 * 8 + 10 * 6) / 18.0 });
    stock::PreracunajKnjiguVeleprodaje(db, skl, god);

    change(db, 2, itemValues(10, 4, 12));

    EXPECT_DOUBLE_EQ(*laterLine(db, laterKind("RASHODI"), 1, sifra).cijena, 8);
    EXPECT_DOUBLE_EQ(lotPrices(db, 0, sifra).prodajnaCijena, (8 * 8 + 10 * 12) / 18.0);
}

// A receipt that brings the stock to exactly 0 (a cancelling note at the
// price the change gives the stock) leaves the average as it was.
TEST(ItemChange, ReceiptThatEmptiesTheStockKeepsTheAverage)
{
    TempCompany company;
    db::Database &db = company.db();
    postNote(db, { 1, 1, "Prosječna cijena", sifra, 10, 4, 10 });
    postNote(db, { 2, 2, "Prosječna cijena", sifra, -10, 5, 10 });
    postLater(db, laterKind("RASHODI"), { 1, 3, sifra, 0, 0, 4, 10 });
    stock::PreracunajKnjiguVeleprodaje(db, skl, god);

    db::Transaction transaction(db);
    stock::IzmijeniStavkuPrimke(db, skl, god, 1, sifra, itemValues(10, 5, 10));

    EXPECT_DOUBLE_EQ(laterLine(db, laterKind("RASHODI"), 1, sifra).nabavnaCijena, 5);
    EXPECT_DOUBLE_EQ(lotPrices(db, 0, sifra).nabavnaCijena, 5);
}

} // namespace
} // namespace velto::test
