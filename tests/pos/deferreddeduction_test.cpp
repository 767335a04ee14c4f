#include "core/freequantities.h"
#include "core/multiuser.h"
#include "db/values.h"
#include "pos/deferreddeduction.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "support/receiptpostingfixture.h"
#include "support/tillcompany.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// A shop under the average price method that posts its receipts without
// touching stock, and deducts them at the end of the day. Juice (25 %) and
// bread (0 %) come in on a posted receiving note, so that the stock check
// can compare the lots with the article cards.
class DeferredDeduction : public test::ReceiptPostingTest
{
protected:
    void SetUp() override
    {
        metoda = QStringLiteral("Prosječna cijena");
        naknadnoSkidanje = true;
        till.db().exec(QStringLiteral("UPDATE ARTIKLI SET JED_M = 'kom'"));
    }

    void stocked(double sok, double kruh)
    {
        postedNote(test::shop, 1, 0, { { till.sok, sok, 2.4, 4 }, { till.kruh, kruh, 1.2, 2 } });
    }

    void close(int broj) { ASSERT_EQ(post(posting(broj)), broj); }

    pos::DeferredDeduction run()
    {
        pos::DeferredDeduction d { posting(), radniNaloziIz != 0, QStringLiteral("EUR") };
        d.posting.multiuserRadniNalog = workOrderCode;
        d.posting.debugMode = true;
        return d;
    }

    double stock(int artikal) { return lotOf(0, artikal).kolicina; }
    int deferred() { return count("RACUNI", QStringLiteral("NAKNADNO_SKIDANJE <> 0")); }
    int deducted() { return count("RACUNI", QStringLiteral("NAKNADNO_SKIDANJE = 0 AND SKIDA <> 0")); }

    double purchasePrice(int artikal)
    {
        return till.db()
            .scalar(QStringLiteral("SELECT MAX(NABAVNA_CIJENA) FROM STAVKE_RACUNA WHERE TIP_STAVKE = 'ART' AND SIFRA = ?"), { artikal })
            .toDouble();
    }

    int workOrderCode = 0;
};

TEST_F(DeferredDeduction, TakesEachArticlesNetQuantityOffItsLotPricesTheLinesAndMarksTheReceipts)
{
    stocked(10, 10);
    enter(till.sok, 3);
    close(1);
    enter(till.sok, 2, 0, 2);
    enter(till.kruh, 10, 0, 2);
    close(2);
    // The lines carry the lot's purchase price at the deduction, whatever
    // the entry wrote.
    till.db().exec(QStringLiteral(
        "UPDATE STAVKE_RACUNA SET NABAVNA_CIJENA = 0, NABAVNA_VRIJEDNOST = 0, \"RUC_%\" = 0, RUC_IZNOS = 0"));

    EXPECT_TRUE(pos::NaknadnoSkidanje(till.db(), run()).isEmpty());
    EXPECT_DOUBLE_EQ(stock(till.sok), 5);
    EXPECT_DOUBLE_EQ(stock(till.kruh), 0); // exactly what the lot held
    EXPECT_DOUBLE_EQ(purchasePrice(till.sok), 2.4);
    EXPECT_DOUBLE_EQ(purchasePrice(till.kruh), 1.2);
    QSqlQuery line = till.db().exec(QStringLiteral(
        "SELECT NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS FROM STAVKE_RACUNA WHERE TIP_STAVKE = 'ART' AND SIFRA = ? "
        "AND BROJ_RACUNA = 1"),
        { till.sok });
    ASSERT_TRUE(line.next());
    EXPECT_NEAR(line.value(0).toDouble(), 7.2, 1e-9);
    EXPECT_NEAR(line.value(1).toDouble(), 100.0 * (12 / 7.2 - 1), 1e-9);
    EXPECT_NEAR(line.value(2).toDouble(), 4.8, 1e-9);
    EXPECT_EQ(deferred(), 0);
    EXPECT_EQ(deducted(), 2);

    // The next run finds nothing left to do.
    EXPECT_TRUE(pos::NaknadnoSkidanje(till.db(), run()).isEmpty());
    EXPECT_DOUBLE_EQ(stock(till.sok), 5);
}

// A day of more articles than one statement names: every article leaves
// its own lot, and every line gets its own lot's purchase price, whichever
// part of the run it fell in.
TEST_F(DeferredDeduction, ADayOfManyArticlesPricesEachLineFromItsOwnLot)
{
    constexpr int articles = 1234;
    const pos::ReceiptPosting p = posting();
    db::Database &db = till.db();
    db.exec(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_P, JED_M) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                           "SELECT i + 1 FROM n WHERE i < ?) SELECT 'Artikl ' || i, ?, 'kom' FROM n"),
        { articles, test::untaxedGroup });
    const QString ofTheDay = QStringLiteral("FROM ARTIKLI WHERE NAZIV LIKE 'Artikl %'");
    db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                           "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                           "SELECT ?, ?, 0, SIFRA, 10, 10, SIFRA / 1000.0, 3 ")
            + ofTheDay,
        { p.skladiste, p.godina });
    db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, NAKNADNO_SKIDANJE, "
                           "STORNO, DATUM, \"SIFRA PARTNERA\", \"UVJET PRODAJE\") "
                           "VALUES (?, 1, ?, 1, 0, -1, 0, '2026-03-10', ?, ?)"),
        { p.skladiste, p.godina, test::retailCustomer, test::retailTerms });
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                           "BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, RBR_STAVKE) "
                           "SELECT ?, 1, ?, 1, 'ART', SIFRA, 0, SIFRA % 3 + 1, 3, 3 * (SIFRA % 3 + 1), SIFRA ")
            + ofTheDay,
        { p.skladiste, p.godina });

    pos::DeferredDeduction day = run();
    day.posting.debugMode = false; // the lots were made without cards
    EXPECT_EQ(pos::NaknadnoSkidanje(db, day), QStringList());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM NABAVE N JOIN ARTIKLI A ON A.SIFRA = N.SIFRA_ARTIKLA "
                                       "WHERE A.NAZIV LIKE 'Artikl %' AND N.KOLICINA = 10 - (A.SIFRA % 3 + 1)"))
                  .toInt(),
        articles);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA WHERE BROJ_RACUNA = 1 "
                                       "AND ABS(NABAVNA_CIJENA - SIFRA / 1000.0) < 1e-9 "
                                       "AND ABS(NABAVNA_VRIJEDNOST - KOLICINA * SIFRA / 1000.0) < 1e-9"))
                  .toInt(),
        articles);
    EXPECT_EQ(deferred(), 0);
}

// A receipt deducted by an earlier run keeps the purchase price it got
// then; the next run prices the waiting receipts' lines of the same article
// only.
TEST_F(DeferredDeduction, PricesTheWaitingReceiptsLinesOnly)
{
    stocked(10, 10);
    enter(till.sok, 3);
    close(1);
    ASSERT_TRUE(pos::NaknadnoSkidanje(till.db(), run()).isEmpty());
    const QString priceOfReceipt = QStringLiteral(
        "SELECT NABAVNA_CIJENA FROM STAVKE_RACUNA WHERE TIP_STAVKE = 'ART' AND SIFRA = ? AND BROJ_RACUNA = ?");
    // The deducted line is marked with a price of its own, which the stock
    // check would count against the lot: the next run goes without it.
    till.db().exec(QStringLiteral("UPDATE STAVKE_RACUNA SET NABAVNA_CIJENA = 9 WHERE BROJ_RACUNA = 1"));
    pos::DeferredDeduction next = run();
    next.posting.debugMode = false;

    enter(till.sok, 1, 0, 2);
    close(2);
    EXPECT_TRUE(pos::NaknadnoSkidanje(till.db(), next).isEmpty());
    EXPECT_DOUBLE_EQ(till.db().scalar(priceOfReceipt, { till.sok, 1 }).toDouble(), 9);
    EXPECT_DOUBLE_EQ(till.db().scalar(priceOfReceipt, { till.sok, 2 }).toDouble(), 2.4);
    EXPECT_DOUBLE_EQ(stock(till.sok), 6);
}

TEST_F(DeferredDeduction, ReturnsBeyondSalesComeBackToTheLot)
{
    stocked(10, 10);
    enter(till.kruh, -3);
    close(1);
    EXPECT_TRUE(pos::NaknadnoSkidanje(till.db(), run()).isEmpty());
    EXPECT_DOUBLE_EQ(stock(till.kruh), 13);
    EXPECT_EQ(deducted(), 1);
}

// Thirds came in: the till's hold took the sale off the free quantity to
// every digit, and the deduction takes it off the lot the same way, so
// that a recount finds the free quantity the deduction left.
TEST_F(DeferredDeduction, GoodsSoldOfThirdsLeaveTheLotAndItsFreeQuantityOneFigure)
{
    stocked(16.0 / 3, 10);
    enter(till.sok, 1.333);
    close(1);
    EXPECT_TRUE(pos::NaknadnoSkidanje(till.db(), run()).isEmpty());
    const double slobodno = lotOf(0, till.sok).slobodno;
    core::resetFreeQuantities(till.db());
    EXPECT_EQ(lotOf(0, till.sok).slobodno, slobodno) << "a recount moves the free quantity by "
                                                     << lotOf(0, till.sok).slobodno - slobodno;
}

struct Sale
{
    int broj;
    bool sok; // juice, else bread
    double kolicina;
    double rabat;
};

struct ProblemCase
{
    const char *name;
    QList<Sale> sales;
    QStringList problems;
};

class DeferredDeductionProblems : public DeferredDeduction, public ::testing::WithParamInterface<ProblemCase>
{
};

// Every problem of a run is listed, and the run leaves everything as it was:
// the lots, the lines' prices and the receipts still waiting.
TEST_P(DeferredDeductionProblems, AreListedAndNothingIsDeducted)
{
    stocked(4, 10);
    for (const Sale &s : GetParam().sales) {
        enter(s.sok ? till.sok : till.kruh, s.kolicina, s.rabat, s.broj);
        close(s.broj);
    }
    EXPECT_EQ(pos::NaknadnoSkidanje(till.db(), run()), GetParam().problems);
    EXPECT_DOUBLE_EQ(stock(till.sok), 4);
    EXPECT_DOUBLE_EQ(stock(till.kruh), 10);
    EXPECT_EQ(deferred(), 2);
}

INSTANTIATE_TEST_SUITE_P(Run, DeferredDeductionProblems,
    ::testing::Values(
        ProblemCase { "discount", { { 1, false, 1, 0 }, { 2, true, 2, 10 } },
            { QStringLiteral("Artikal 'Sok' je prodavan po 4,5 a na skladištu ima cijenu od 5.") } },
        // The lot covers 4 of 5: the whole 5 are named, nothing leaves it.
        ProblemCase { "short", { { 1, false, 1, 0 }, { 2, true, 5, 0 } },
            { QStringLiteral("Nedovoljna količina artikla 'Sok', potrebno je još 5 kom.") } },
        ProblemCase { "taken back at another price", { { 1, true, 3, 0 }, { 2, true, -3, 50 } },
            { QStringLiteral("Artikla 'Sok' je prodano 0 kom a prodana vrijednost je 7,5 EUR."),
                QStringLiteral("Prodajte 1, napravite izmjenu cijena, skinite artikle sa skladišta, napravite "
                               "izmjenu cijena na staru cijenu i vratite 1.") } }),
    [](const ::testing::TestParamInfo<ProblemCase> &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// A sandwich the lot holds 4 of: the run's work order makes all 5 sold
// from the parts of the stock warehouse, and the deduction takes the 5.
TEST_F(DeferredDeduction, AutomaticWorkOrderMakesTheWholeNetQuantity)
{
    radniNaloziIz = test::store;
    workOrderCode = core::NovaMultiuserSifra(till.db());
    const int sendvic = product("Sendvič", "3850020", 30);
    part(billOf(sendvic), till.kruh, 0.5);
    postedNote(test::shop, 1, 0, { { sendvic, 4, 10, 30 } });
    postedNote(test::store, 2, 0, { { till.kruh, 10, 1.2, 2 } });
    enter(sendvic, 5);
    close(1);

    EXPECT_TRUE(pos::NaknadnoSkidanje(till.db(), run()).isEmpty());
    EXPECT_DOUBLE_EQ(stock(sendvic), 4);
    EXPECT_DOUBLE_EQ(till.db()
                         .scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND SIFRA_ARTIKLA = ?"),
                             { test::store, till.kruh })
                         .toDouble(),
        7.5);
    EXPECT_EQ(count("RADNI_NALOZI"), 1);
    EXPECT_EQ(deducted(), 1);
}

// A sandwich made by the run's work order leaves its lot as free as it has
// goods: the receipt held what the lot had at entry, and what the work
// order makes for it is held on the products' lot before the deduction
// takes it. A new count of the free quantities agrees.
class DeferredWorkOrderHolds : public DeferredDeduction, public ::testing::WithParamInterface<std::optional<double>>
{
};

TEST_P(DeferredWorkOrderHolds, LeaveTheProductsLotFreeAsItsGoods)
{
    radniNaloziIz = test::store;
    workOrderCode = core::NovaMultiuserSifra(till.db());
    const int sendvic = product("Sendvič", "3850020", 30);
    part(billOf(sendvic), till.kruh, 0.5);
    if (const std::optional<double> before = GetParam())
        postedNote(test::shop, 1, 0, { { sendvic, *before, 10, 30 } });
    postedNote(test::store, 2, 0, { { till.kruh, 10, 1.2, 2 } });
    enter(sendvic, 5);
    close(1);

    ASSERT_TRUE(pos::NaknadnoSkidanje(till.db(), run()).isEmpty());
    const double left = GetParam().value_or(0);
    EXPECT_DOUBLE_EQ(lotOf(0, sendvic).kolicina, left);
    EXPECT_DOUBLE_EQ(lotOf(0, sendvic).slobodno, left);
    EXPECT_DOUBLE_EQ(lotOf(0, till.kruh, test::store).slobodno, 7.5);
    core::resetFreeQuantities(till.db());
    EXPECT_DOUBLE_EQ(lotOf(0, sendvic).slobodno, left);
}

INSTANTIATE_TEST_SUITE_P(SandwichLot, DeferredWorkOrderHolds, ::testing::Values(std::nullopt, 4.0),
    [](const ::testing::TestParamInfo<std::optional<double>> &info) {
        return info.param ? std::string("ShortLot") : std::string("NoLot");
    });

// A shop selling from its stock warehouse: the posting brings the goods
// over, as it does for a receipt that takes them at once, and the lines
// hold them on the shop's lot until the deduction takes them off there.
// The store keeps what is left, free to sell; a new count of the free
// quantities agrees.
TEST_F(DeferredDeduction, GoodsSoldFromTheStockWarehouseComeOverAtPostingAndLeaveTheShopsLot)
{
    db::Database &db = till.db();
    zalihe = test::store;
    postedNote(test::store, 1, 0, { { till.sok, 10, 2.4, 4 }, { till.kruh, 10, 1.2, 2 } });
    enter(till.sok, 3);
    enter(till.kruh, 2);
    pos::ReceiptPosting p = posting();
    p.debugMode = true;
    ASSERT_EQ(post(p), 1);

    EXPECT_EQ(count("MEDUSKLADISNICE"), 1);
    for (const auto &[artikal, sold] : { std::pair { till.sok, 3.0 }, std::pair { till.kruh, 2.0 } }) {
        SCOPED_TRACE(artikal);
        EXPECT_DOUBLE_EQ(lotOf(0, artikal, test::store).kolicina, 10 - sold);
        EXPECT_DOUBLE_EQ(lotOf(0, artikal, test::store).slobodno, 10 - sold);
        EXPECT_DOUBLE_EQ(lotOf(0, artikal).kolicina, sold);
        EXPECT_DOUBLE_EQ(lotOf(0, artikal).slobodno, 0);
    }
    EXPECT_EQ(count("STAVKE_RACUNA", QStringLiteral("SKLADISTE = ? AND TIP_STAVKE = 'ART' AND BROJ_PRIMKE = 0"),
                  { test::shop }),
        2);
    core::resetFreeQuantities(db);
    EXPECT_DOUBLE_EQ(lotOf(0, till.sok, test::store).slobodno, 7);
    EXPECT_DOUBLE_EQ(lotOf(0, till.sok).slobodno, 0);

    EXPECT_TRUE(pos::NaknadnoSkidanje(db, run()).isEmpty());
    EXPECT_EQ(deducted(), 1);
    for (const auto &[artikal, sold] : { std::pair { till.sok, 3.0 }, std::pair { till.kruh, 2.0 } }) {
        SCOPED_TRACE(artikal);
        EXPECT_DOUBLE_EQ(lotOf(0, artikal).kolicina, 0);
        EXPECT_DOUBLE_EQ(lotOf(0, artikal).slobodno, 0);
        EXPECT_DOUBLE_EQ(lotOf(0, artikal, test::store).kolicina, 10 - sold);
        EXPECT_DOUBLE_EQ(onCard(test::shop, artikal), 0);
        EXPECT_DOUBLE_EQ(onCard(test::store, artikal), 10 - sold);
    }
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db, true));
}

// Sandwiches sold before any were on stock: the line held nothing. The lot
// that goods brought then is free only for what the waiting receipt does
// not owe it, and stays so once the deduction took the sandwiches off.
TEST_F(DeferredDeduction, ALotMadeWhileAReceiptWaitsIsFreeOnlyForWhatItIsNotOwed)
{
    radniNaloziIz = test::store;
    const int sendvic = product("Sendvič", "3850020", 30);
    part(billOf(sendvic), till.kruh, 0.5);
    enter(sendvic, 3);
    close(1);
    postedNote(test::shop, 1, 0, {});
    stock::KnjiziNabavuArtikla(till.db(), test::shop, test::tillYear, 1, sendvic, 10, 10, 30, 20, test::tillDate, metoda);
    EXPECT_DOUBLE_EQ(lotOf(0, sendvic).slobodno, 7);

    pos::DeferredDeduction d = run();
    d.posting.debugMode = false; // the note has no lines for the article card
    ASSERT_TRUE(pos::NaknadnoSkidanje(till.db(), d).isEmpty());
    EXPECT_DOUBLE_EQ(lotOf(0, sendvic).kolicina, 7);
    EXPECT_DOUBLE_EQ(lotOf(0, sendvic).slobodno, 7);
}

// A book that takes nothing off stock moves nothing over at posting: the
// lines go on holding the stock warehouse's lot, and a new count of the
// free quantities finds them there.
TEST_F(DeferredDeduction, ReceiptOfABookTakingNothingOffStockHoldsTheStockWarehousesLot)
{
    db::Database &db = till.db();
    db.exec(QStringLiteral("UPDATE KNJIGE_IRA SET SKIDA = 0 WHERE SIFRA = 1"));
    zalihe = test::store;
    postedNote(test::store, 1, 0, { { till.sok, 10, 2.4, 4 } });
    enter(till.sok, 3);
    close(1);
    EXPECT_EQ(count("MEDUSKLADISNICE"), 0);
    EXPECT_DOUBLE_EQ(lotOf(0, till.sok, test::store).slobodno, 7);
    core::resetFreeQuantities(db);
    EXPECT_DOUBLE_EQ(lotOf(0, till.sok, test::store).kolicina, 10);
    EXPECT_DOUBLE_EQ(lotOf(0, till.sok, test::store).slobodno, 7);
}

TEST_F(DeferredDeduction, FifoIsRefusedWhileAReceiptWaits)
{
    metoda = QStringLiteral("FIFO");
    pos::DeferredDeduction d = run();
    // Nothing sold: the run succeeds.
    EXPECT_TRUE(pos::NaknadnoSkidanje(till.db(), d).isEmpty());

    metoda = QStringLiteral("Prosječna cijena");
    stocked(10, 10);
    enter(till.kruh, 2);
    close(1);
    d.posting.skladisnaMetoda = QStringLiteral("FIFO");
    try {
        pos::NaknadnoSkidanje(till.db(), d);
        FAIL() << "FIFO deducted";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), naknadnoSkidanjeFifo);
    }
    EXPECT_EQ(deferred(), 1);
    EXPECT_DOUBLE_EQ(stock(till.kruh), 10);
}

TEST_F(DeferredDeduction, ProblemListIsWrittenAnewInTheDesktopsEncoding)
{
    QTemporaryDir folder;
    const QString path = pos::writeProblemList(folder.path(), { QStringLiteral("Nedovoljna količina"), QStringLiteral("Šećer") });
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("Nedovoljna količina\r\nŠećer\r\n"));
    file.close();
    pos::writeProblemList(folder.path(), {});
    EXPECT_EQ(QFile(path).size(), 0);
}

} // namespace
