#include "core/iraorder.h"
#include "db/error.h"
#include "db/values.h"
#include "support/refusedwrites.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <utility>

using namespace velto;

namespace {

class IraOrder : public ::testing::Test
{
protected:
    // An invoice with stale order numbers; `datumStorna` marks it cancelled
    // (a null one: cancelled without a date).
    void invoice(int broj, const QVariant &datum, const QVariant &datumStorna = QVariant(), int storno = db::No,
                 int skladiste = 1, int knjiga = 1, int godina = 2026)
    {
        company.db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, STORNO,"
                                         " DATUM_STORNA, RBR_IRA, RBR_IRA_STORNO) VALUES (?, ?, ?, ?, ?, ?, ?, 55, 66)"),
                          {skladiste, knjiga, godina, broj, datum, storno, datumStorna});
    }
    void cancelled(int broj, const QVariant &datum, const QVariant &datumStorna, int storno = db::Yes)
    {
        invoice(broj, datum, datumStorna, storno);
    }
    // RBR_IRA and RBR_IRA_STORNO of an invoice.
    std::pair<int, int> order(int broj, int skladiste = 1, int knjiga = 1, int godina = 2026)
    {
        QSqlQuery q = company.db().exec(QStringLiteral("SELECT RBR_IRA, RBR_IRA_STORNO FROM RACUNI WHERE SKLADISTE = ?"
                                                       " AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?"),
                                        {skladiste, knjiga, godina, broj});
        EXPECT_TRUE(q.next()) << broj;
        return {q.value(0).toInt(), q.value(1).toInt()};
    }
    void poredaj() { core::PoredajKnjiguIra(company.db(), 1, 2026, 1); }

    test::TempCompany company;
};

TEST_F(IraOrder, EntriesFollowDatesThenNumbersWithCancellationsAsEntriesOfTheirOwn)
{
    cancelled(1, "2026-03-01", "2026-03-02");
    invoice(2, "2026-03-02");
    invoice(3, "2026-03-03");
    cancelled(4, "2026-03-04", "2026-03-04"); // cancelled on its own date
    invoice(6, "2026-03-05");                 // posted before number 5 of the same date
    invoice(5, "2026-03-05");
    cancelled(7, "2026-03-06", "2026-04-01", 1); // a flag stored as 1 counts as yes too
    invoice(8, "2026-03-07");
    poredaj();

    const struct
    {
        int broj;
        int rbrIra;
        int rbrIraStorno;
    } expected[] = {
        {1, 1, 2}, {2, 3, 66}, {3, 4, 66}, {4, 5, 6}, {5, 7, 66}, {6, 8, 66}, {7, 9, 11}, {8, 10, 66},
    };
    for (const auto &e : expected)
        EXPECT_EQ(order(e.broj), std::make_pair(e.rbrIra, e.rbrIraStorno)) << "invoice " << e.broj;
}

TEST_F(IraOrder, CancellationWithoutDateComesFirst)
{
    invoice(1, "2026-01-02");
    cancelled(2, "2026-01-03", QVariant());
    poredaj();
    EXPECT_EQ(order(1), std::make_pair(2, 66));
    EXPECT_EQ(order(2), std::make_pair(3, 1));
}

TEST_F(IraOrder, OtherWarehousesYearsAndBooksKeepTheirNumbers)
{
    invoice(1, "2026-01-05");
    invoice(1, "2026-01-01", QVariant(), db::No, 2); // another warehouse
    invoice(1, "2026-01-01", QVariant(), db::No, 1, 2); // another book
    invoice(1, "2025-01-01", QVariant(), db::No, 1, 1, 2025); // another year
    poredaj();
    EXPECT_EQ(order(1), std::make_pair(1, 66));
    EXPECT_EQ(order(1, 2), std::make_pair(55, 66));
    EXPECT_EQ(order(1, 1, 2), std::make_pair(55, 66));
    EXPECT_EQ(order(1, 1, 1, 2025), std::make_pair(55, 66));

    // A book without invoices in the year: nothing to do, nothing written.
    core::PoredajKnjiguIra(company.db(), 1, 2026, 3);
    EXPECT_EQ(order(1, 1, 2), std::make_pair(55, 66));
}

TEST_F(IraOrder, FailureLeavesTheWholeBookAsItWas)
{
    invoice(1, "2026-01-01");
    invoice(2, "2026-01-02");
    invoice(3, "2026-01-03");
    // Another user's lock, or a row that cannot be written, stops the run
    // at the third entry.
    {
        const test::RefusedWrites locked(company.db(), QStringLiteral("UPDATE"), QStringLiteral("RACUNI"),
                                         QStringLiteral("NEW.\"BROJ RACUNA\" = 3"), QStringLiteral("zaključano"));
        EXPECT_THROW(poredaj(), db::DbError);
        for (int broj : {1, 2, 3})
            EXPECT_EQ(order(broj), std::make_pair(55, 66)) << broj;
    }
    poredaj();
    EXPECT_EQ(order(3), std::make_pair(3, 66));
}

} // namespace
