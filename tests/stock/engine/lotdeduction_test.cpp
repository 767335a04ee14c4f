#include "db/error.h"
#include "stock/engine/lotdeduction.h"
#include "support/receivingnotes.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <optional>

using namespace velto;
using test::lotWarehouse;
using test::lotYear;

namespace {

constexpr int lot = 4;

// One lot of 5 pieces at selling price 10, 3 of them free.
class LotDeduction : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a = test::addStockArticles(db(), test::pdv);
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA) "
                                 "VALUES (?, ?, ?, ?, 5, 3, 8, 10, 25)"),
            { lotWarehouse, lotYear, lot, a.cokolada });
    }

    db::Database &db() { return company.db(); }

    test::TempCompany company;
    test::StockArticles a;
};

// What is refused leaves the lot as it was; what passes lowers its
// quantity on hand only, a shortfall within ten decimals to exactly 0.
TEST_F(LotDeduction, TestsTheLotAndItsPriceBeforeTakingTheGoods)
{
    const struct
    {
        const char *name;
        int brojPrimke;
        double kolicina;
        double cijena;
        const char *refusal; // empty: taken
        double ostaje;
    } cases[] = {
        { "at the lot's price", lot, 2, 10, "", 3 },
        { "all of it, a shortfall within ten decimals", lot, 5.00000000001, 10.00000000001, "", 0 },
        { "a cancelled note's lot", lot + 1, 1, 10, "Napravljen je storno primke po kojoj je ušao artikal ", 5 },
        { "more than it holds", lot, 5.001, 10, "Nedovoljna količina artikla ", 5 },
        { "a repriced lot", lot, 1, 9.5, "Promijenjena je cijena artikla ", 5 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 5, KOLICINA_PRIVREMENO = 3"));
        std::optional<QString> refused;
        try {
            stock::skiniSLotaPoCijeni(db(), lotWarehouse, lotYear, c.brojPrimke, a.cokolada, c.kolicina, c.cijena);
        } catch (const Error &e) {
            refused = e.message();
        }
        if (*c.refusal)
            EXPECT_EQ(refused.value_or(QString()), QString::fromUtf8(c.refusal) + QStringLiteral("Čokolada"));
        else
            EXPECT_FALSE(refused.has_value()) << refused.value_or(QString()).toStdString();
        const std::optional<test::StockLot> after = test::stockLot(db(), lot, a.cokolada);
        ASSERT_TRUE(after.has_value());
        EXPECT_DOUBLE_EQ(after->kolicina, c.ostaje);
        EXPECT_DOUBLE_EQ(after->privremeno, 3);
    }
}

// A hold given back leaves the free quantity as it was, to the last digit,
// also near a million, where the plain difference is a digit off.
TEST_F(LotDeduction, HoldGivenBackLeavesTheFreeQuantityAsItWas)
{
    const double cases[][2] = { { 783484.944, 78348.494 }, { 13.0 / 3, 1.25 }, { 3, 3 } };
    for (const auto &[free, held] : cases) {
        SCOPED_TRACE(free);
        db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = ?"), { free });
        stock::holdOnLot(db(), lotWarehouse, lotYear, lot, a.cokolada, held);
        stock::holdOnLot(db(), lotWarehouse, lotYear, lot, a.cokolada, -held);
        EXPECT_EQ(test::stockLot(db(), lot, a.cokolada)->privremeno, free);
    }
}

} // namespace
