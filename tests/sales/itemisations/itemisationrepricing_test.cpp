/*
 * Runs one chain of postings for three stock methods, each posted or cancelled, six runs in all.
 * The fixture receives 10 chocolates to sell at 6 and adds an invoice; the test writes a line of 4
 * at 7.5, posts it, perhaps cancels it, then re-prices the received item to 8. The tables are then
 * read directly: the line keeps 7.5, its levelling starts from 8, and the trading book agrees with
 * the lots. Order matters, since the re-pricing has to meet a line already posted.
 */
#include "core/postingerror.h"
#include "db/transaction.h"
#include "db/values.h"
#include "purchasing/postednote.h"
#include "sales/itemisations/itemisationcancellation.h"
#include "sales/itemisations/itemisationposting.h"
#include "stock/engine/itemchange.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

// A specifikacija that took chocolate at a price other than its lot's,
// levelled at posting, posted or cancelled, and then the receiving note's
// item given another selling price, under each stock method.
namespace velto::test {
namespace {

constexpr int multiuser = 31;
constexpr int pdvGrupa = 880458552; // the template's 25 %

class ItemisationRepricing : public ::testing::TestWithParam<std::tuple<const QString *, bool>>
{
protected:
    void SetUp() override
    {
        a = addStockArticles(db(), pdvGrupa);
        postNote(db(), multiuser, 1, { { a.cokolada, 10, 4, 6 } }, metoda());
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, STORNO) "
                                 "VALUES (?, 1, ?, 7, '2026-03-05', 0)"),
            { lotWarehouse, lotYear });
    }

    db::Database &db() { return company.db(); }
    const QString &metoda() const { return *std::get<0>(GetParam()); }
    // FIFO names the lot by its receiving note, number 1 here; the other two methods carry 0 in
    // its place.
    int lot() const { return metoda() == stock::metodaFifo ? 1 : 0; }

    // Binds warehouse and year, in that order, so a statement passed in needs exactly those two
    // placeholders.
    double scalar(const char *sql) { return db().scalar(QString::fromUtf8(sql), { lotWarehouse, lotYear }).toDouble(); }

    TempCompany company;
    StockArticles a;
};

TEST_P(ItemisationRepricing, ALevelledLineKeepsItsPriceAndItsLevellingStartsFromTheNewOne)
{
    const bool cancelled = std::get<1>(GetParam());
    sales::UpisiStavkuSpecifikacije(db(), { lotWarehouse, lotYear, 0, a.cokolada, lot(), 4, 7.5, multiuser });
    const int broj = sales::ProknjiziSpecifikaciju(
        db(), { lotWarehouse, lotYear, 1, QDate(2026, 3, 6), 1, 7, 0, multiuser, true })
                         .broj;
    if (cancelled)
        sales::StornirajSpecifikaciju(db(), { lotWarehouse, lotYear, broj, QDate(2026, 3, 7), true });

    {
        // The commit comes last: a throw from either call fails its ASSERT and leaves the test
        // body before the re-pricing is committed.
        db::Transaction transaction(db());
        // Quantity and purchase price stay at 10 and 4, 40 in all; only the selling side moves,
        // from 6 to 8, which makes 80.
        ASSERT_NO_THROW(stock::IzmijeniStavkuPrimke(db(), lotWarehouse, lotYear, 1, a.cokolada,
            { 10, 4, 40, 0, 0, 4, 40, 0, 0, 0, 0, 0, 0, 4, 40, 8, 80 }));
        ASSERT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
        transaction.commit();
    }

    EXPECT_DOUBLE_EQ(scalar("SELECT \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ?"), 8);
    EXPECT_DOUBLE_EQ(scalar("SELECT CIJENA FROM STAVKE_SPECIFIKACIJA WHERE SKLADISTE = ? AND GODINA = ?"), 7.5);
    EXPECT_DOUBLE_EQ(scalar("SELECT STARA_CIJENA FROM STAVKE_IZMJENA_CIJENA WHERE SKLADISTE = ? AND GODINA = ?"), 8);
    // The book ends at the lots' selling value, each row its predecessor's
    // balance plus its own value.
    const double lots = (cancelled ? 10 : 6) * 8;
    // Posted, 10 - 4 = 6 pieces remain and lots is 48; cancelled, all 10 are back and it is 80.
    EXPECT_NEAR(scalar("SELECT STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ? "
                       "ORDER BY RBR DESC LIMIT 1"),
        lots, 1e-9);
    EXPECT_NEAR(scalar("SELECT SUM(NABAVA_VRIJEDNOST - PRODAJA_VRIJEDNOST) FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                       "WHERE SKLADISTE = ? AND GODINA = ?"),
        lots, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Methods, ItemisationRepricing,
    ::testing::Combine(::testing::Values(&stock::metodaFifo, &stock::metodaProsjecnaCijena, &stock::metodaZadnjaCijena),
        ::testing::Bool()),
    [](const auto &info) {
        // The parameter is a pointer, so methods are told apart by address. Names must stay
        // distinct across the six combinations, as in FifoCancelled.
        const int method = std::get<0>(info.param) == &stock::metodaFifo ? 0
            : std::get<0>(info.param) == &stock::metodaProsjecnaCijena    ? 1
                                                                          : 2;
        return std::string(method == 0 ? "Fifo" : method == 1 ? "Prosjecna" : "Zadnja")
            + (std::get<1>(info.param) ? "Cancelled" : "Posted");
    });

} // namespace
} // namespace velto::test
