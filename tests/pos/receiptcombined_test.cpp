#include "core/multiuser.h"
#include "db/database.h"
#include "pos/receiptposting.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"
#include "support/receiptpostingfixture.h"
#include "support/tillcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Receipts whose automatic documents meet in one posting, posted with the
// check of the lots against the article cards on.
class ReceiptCombined : public test::ReceiptPostingTest
{
protected:
    pos::ReceiptPosting checkedPosting()
    {
        pos::ReceiptPosting p = posting();
        p.debugMode = true;
        return p;
    }

    Lot storeLot(int broj, int artikal)
    {
        QSqlQuery q = till.db().exec(QStringLiteral("SELECT KOLICINA, KOLICINA_PRIVREMENO FROM NABAVE WHERE "
                                                    "SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { test::store, test::tillYear, broj, artikal });
        EXPECT_TRUE(q.next()) << "no lot " << broj;
        return { q.value(0).toDouble(), q.value(1).toDouble() };
    }

    struct PostedLine
    {
        int lot = 0;
        double kolicina = 0;
        double nabavnaCijena = 0;
        double nabavnaVrijednost = 0;
        double rucPosto = 0;
        double rucIznos = 0;
        double vrijednost = 0;
    };
    QList<PostedLine> postedLines(int artikal)
    {
        QSqlQuery q = till.db().exec(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, "
                                                    "\"RUC_%\", RUC_IZNOS, VRIJEDNOST_ FROM STAVKE_RACUNA "
                                                    "WHERE TIP_STAVKE = 'ART' AND SIFRA = ? ORDER BY BROJ_PRIMKE"),
            { artikal });
        QList<PostedLine> lines;
        while (q.next())
            lines << PostedLine { q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble(),
                q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble() };
        return lines;
    }
};

class ReceiptCombinedByMethod : public ReceiptCombined, public ::testing::WithParamInterface<const char *>
{
};

// A till selling from the store that also makes what it lacks: the
// sandwiches come into the shop by the work order's note and are sold from
// there, only the bread sold as such moves from the store.
TEST_P(ReceiptCombinedByMethod, WhatTheWorkOrderMadeIsSoldWhereItWasMadeBesideTransferredGoods)
{
    metoda = QString::fromUtf8(GetParam());
    const bool fifo = metoda == stock::metodaFifo;
    zalihe = test::store;
    radniNaloziIz = test::store;
    const int sendvic = product("Sendvič", "3850020", 30);
    part(billOf(sendvic), till.kruh, 0.5);
    const int kruhLot = fifo ? 1 : 0;
    postedNote(test::store, 1, kruhLot, { { till.kruh, 10, 4, 6 } });
    enter(sendvic, 2, 10); // nothing on stock: made, and sold at a discount
    enter(till.kruh, 1);

    pos::ReceiptPosting p = checkedPosting();
    p.multiuserRadniNalog = core::NovaMultiuserSifra(till.db());
    EXPECT_EQ(post(p), 1);

    const int productsLot = fifo ? 100001 : 0;
    const int transferLot = fifo ? 100002 : 0;
    EXPECT_EQ(count("RADNI_NALOZI"), 1);
    EXPECT_EQ(count("STAVKE_MEDUSKLADISNICA"), 1);
    EXPECT_EQ(count("STAVKE_MEDUSKLADISNICA", QStringLiteral("SIFRA_ARTIKLA = ? AND KOLICINA = 1"), { till.kruh }), 1);

    const QList<PostedLine> sendvici = postedLines(sendvic);
    ASSERT_EQ(sendvici.size(), 1);
    EXPECT_EQ(sendvici[0].lot, productsLot);
    EXPECT_DOUBLE_EQ(sendvici[0].kolicina, 2);
    EXPECT_DOUBLE_EQ(sendvici[0].nabavnaCijena, 2); // half a loaf at 4
    const QList<PostedLine> kruh = postedLines(till.kruh);
    ASSERT_EQ(kruh.size(), 1);
    EXPECT_EQ(kruh[0].lot, transferLot);
    EXPECT_DOUBLE_EQ(kruh[0].kolicina, 1);

    // Both lots of the shop end empty and held by nobody; the store gave
    // a loaf to the work order and one to the transfer.
    EXPECT_DOUBLE_EQ(lotOf(productsLot, sendvic).kolicina, 0);
    EXPECT_DOUBLE_EQ(lotOf(productsLot, sendvic).slobodno, 0);
    EXPECT_DOUBLE_EQ(lotOf(transferLot, till.kruh).kolicina, 0);
    EXPECT_DOUBLE_EQ(lotOf(transferLot, till.kruh).slobodno, 0);
    EXPECT_DOUBLE_EQ(storeLot(kruhLot, till.kruh).kolicina, 8);
    EXPECT_DOUBLE_EQ(storeLot(kruhLot, till.kruh).slobodno, 8);

    // The discount levels the sandwiches' own lot.
    QSqlQuery change = till.db().exec(QStringLiteral("SELECT ARTIKAL, BROJ_PRIMKE, KOLICINA, STARA_CIJENA, NOVA_CIJENA "
                                                     "FROM STAVKE_IZMJENA_CIJENA"));
    ASSERT_TRUE(change.next());
    EXPECT_EQ(change.value(0).toInt(), sendvic);
    EXPECT_EQ(change.value(1).toInt(), productsLot);
    EXPECT_DOUBLE_EQ(change.value(2).toDouble(), 2);
    EXPECT_DOUBLE_EQ(change.value(3).toDouble(), 30);
    EXPECT_DOUBLE_EQ(change.value(4).toDouble(), 27);
    EXPECT_FALSE(change.next());
    EXPECT_TRUE(till.lines().isEmpty());
}

// The store holds one sandwich: it is moved, the other two are made. The
// two lines of one article stay apart, each on the lot it leaves.
TEST_F(ReceiptCombined, AnArticlePartlyMadeKeepsTheMadeLineApartFromTheMovedOne)
{
    zalihe = test::store;
    radniNaloziIz = test::store;
    const int sendvic = product("Sendvič", "3850020", 30);
    part(billOf(sendvic), till.kruh, 0.5);
    postedNote(test::store, 1, 1, { { till.kruh, 10, 4, 6 } });
    postedNote(test::store, 3, 3, { { sendvic, 1, 10, 30 } });
    enter(sendvic, 3);

    pos::ReceiptPosting p = checkedPosting();
    p.multiuserRadniNalog = core::NovaMultiuserSifra(till.db());
    EXPECT_EQ(post(p), 1);

    const QList<PostedLine> lines = postedLines(sendvic);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].lot, 100001); // the work order's note
    EXPECT_DOUBLE_EQ(lines[0].kolicina, 2);
    EXPECT_DOUBLE_EQ(lines[0].nabavnaCijena, 2);
    EXPECT_EQ(lines[1].lot, 100002); // the transfer's note
    EXPECT_DOUBLE_EQ(lines[1].kolicina, 1);
    EXPECT_DOUBLE_EQ(lines[1].nabavnaCijena, 10);
    for (int lot : { 100001, 100002 }) {
        EXPECT_DOUBLE_EQ(lotOf(lot, sendvic).kolicina, 0);
        EXPECT_DOUBLE_EQ(lotOf(lot, sendvic).slobodno, 0);
    }
    EXPECT_DOUBLE_EQ(storeLot(3, sendvic).kolicina, 0);
}

INSTANTIATE_TEST_SUITE_P(
    StockMethods, ReceiptCombinedByMethod, ::testing::Values("FIFO", "Prosječna cijena", "Zadnja cijena"));

class ReceiptCombinedOneLot : public ReceiptCombined, public ::testing::WithParamInterface<const char *>
{
};

// The shop already holds bread bought cheaper: the transfer's note averages
// its lot 0, and the receipt takes the bread off that lot at the averaged
// purchase price, its margin following.
TEST_P(ReceiptCombinedOneLot, TransferredGoodsLeaveTheShopsLotAtItsPurchasePriceAfterTheNote)
{
    metoda = QString::fromUtf8(GetParam());
    zalihe = test::store;
    postedNote(test::shop, 5, 0, { { till.kruh, 2, 3, 6 } });
    postedNote(test::store, 1, 0, { { till.kruh, 8, 5, 6 } });
    enter(till.kruh, 4);

    EXPECT_EQ(post(checkedPosting()), 1);

    const double nabavna = (2 * 3 + 4 * 5) / 6.0;
    const QList<PostedLine> lines = postedLines(till.kruh);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].lot, 0);
    EXPECT_DOUBLE_EQ(lines[0].kolicina, 4);
    EXPECT_DOUBLE_EQ(lines[0].vrijednost, 24);
    EXPECT_DOUBLE_EQ(lines[0].nabavnaCijena, nabavna);
    EXPECT_DOUBLE_EQ(lines[0].nabavnaVrijednost, 4 * nabavna);
    EXPECT_DOUBLE_EQ(lines[0].rucIznos, 24 - 4 * nabavna);
    EXPECT_DOUBLE_EQ(lines[0].rucPosto, (24 - 4 * nabavna) / (4 * nabavna) * 100);
    EXPECT_DOUBLE_EQ(lotOf(0, till.kruh).kolicina, 2);
    EXPECT_DOUBLE_EQ(lotOf(0, till.kruh).slobodno, 2);
}

INSTANTIATE_TEST_SUITE_P(
    OneLotMethods, ReceiptCombinedOneLot, ::testing::Values("Prosječna cijena", "Zadnja cijena"));

// Why a receipt took nothing off stock.
struct NoDeduction
{
    const char *name;
    bool naknadnoSkidanje;
    bool knjigaSkida;
};

void PrintTo(const NoDeduction &d, std::ostream *os)
{
    *os << d.name;
}

class ReceiptCombinedNoDeduction : public ReceiptCombined, public ::testing::WithParamInterface<NoDeduction>
{
};

// A receipt that took nothing off stock is no movement on the article
// card, nor is its cancellation; the stock check passes it.
TEST_P(ReceiptCombinedNoDeduction, AReceiptThatTookNothingOffStockStaysOffTheArticleCard)
{
    const NoDeduction c = GetParam();
    till.db().exec(QStringLiteral("UPDATE KNJIGE_IRA SET SKIDA = ? WHERE SIFRA = 1"), { c.knjigaSkida ? -1 : 0 });
    postedNote(test::shop, 1, 1, { { till.kruh, 5, 4, 6 } });
    enter(till.kruh, 2);
    pos::ReceiptPosting p = checkedPosting();
    p.naknadnoSkidanje = c.naknadnoSkidanje;

    const int broj = post(p);

    EXPECT_EQ(count("RACUNI", QStringLiteral("\"BROJ RACUNA\" = ? AND SKIDA = 0"), { broj }), 1);
    EXPECT_DOUBLE_EQ(lotOf(1, till.kruh).kolicina, 5);
    EXPECT_EQ(count("KARTICA_ARTIKLA", QStringLiteral("TIP_DOKUMENTA <> 'PRIMKA'")), 0);

    till.db().exec(QStringLiteral("UPDATE RACUNI SET STORNO = -1, STORNO_RBR_TK = 9, DATUM_STORNA = DATUM "
                                  "WHERE \"BROJ RACUNA\" = ?"),
        { broj });
    EXPECT_EQ(count("KARTICA_ARTIKLA", QStringLiteral("TIP_DOKUMENTA <> 'PRIMKA'")), 0);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(till.db(), true));
}

INSTANTIATE_TEST_SUITE_P(Settings, ReceiptCombinedNoDeduction,
    ::testing::Values(NoDeduction { "deferred", true, true }, NoDeduction { "bookTakesNoStock", false, false }),
    [](const ::testing::TestParamInfo<NoDeduction> &i) { return std::string(i.param.name); });

// A receipt that took its goods off stock stays on the card, and so does
// its cancellation, which brings them back.
TEST_F(ReceiptCombined, AReceiptThatTookGoodsOffStockAndItsCancellationAreOnTheCard)
{
    postedNote(test::shop, 1, 1, { { till.kruh, 5, 4, 6 } });
    enter(till.kruh, 2);
    const int broj = post(checkedPosting());
    EXPECT_EQ(count("KARTICA_ARTIKLA", QStringLiteral("TIP_DOKUMENTA = 'RAČUN' AND \"KOLIČINA IZLAZ\" = 2")), 1);

    const int storno = stock::NoviRbrKnjigeVeleprodaje(till.db(), test::shop, test::tillYear);
    ASSERT_TRUE(stock::upisiProtuRedKnjige(till.db(), test::shop, test::tillYear, QStringLiteral("1RAČUN"), broj, storno,
        QStringLiteral("STORNO RAČUNA"), QStringLiteral("Storno računa "), QDate(2026, 12, 17)));
    stock::PreracunajKnjiguVeleprodaje(till.db(), test::shop, test::tillYear, storno);
    till.db().exec(QStringLiteral("UPDATE RACUNI SET STORNO = -1, STORNO_RBR_TK = ?, DATUM_STORNA = DATUM "
                                  "WHERE \"BROJ RACUNA\" = ?"),
        { storno, broj });
    till.db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 5 WHERE SIFRA_ARTIKLA = ?"), { till.kruh });
    EXPECT_EQ(
        count("KARTICA_ARTIKLA", QStringLiteral("TIP_DOKUMENTA = 'STORNO RAČUNA' AND \"KOLIČINA ULAZ\" = 2")), 1);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(till.db(), true));
}

} // namespace
