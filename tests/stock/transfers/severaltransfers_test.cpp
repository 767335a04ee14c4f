/*
 * Sets two helper processes on one company database and checks that a lot they share comes out
 * right when both write to it together. Each gets its task as arguments, answers "ready" and waits
 * for tell(); both must be ready before either is told, or they would run one after the other. The
 * lot is read only after both have ended.
 */
#include "support/helperprocess.h"
#include "support/receivingnotes.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace velto;
using test::lotWarehouse;
using test::lotYear;

namespace {

// Two transfer windows of two program instances each hold 6 of a lot of
// 10 and post at the same moment: one transfer takes its goods, the other
// is refused; the lot never gives more than it holds.
TEST(SeveralTransfers, TwoPostingsOutOfOneLotNeverTakeMoreThanItHolds)
{
    test::TempCompany company;
    const test::StockArticles a = test::addStockArticles(company.db(), test::pdv);
    company.db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (2, 'Dućan')"));
    // All 10 are free at the start; two transfers of 6 would need 12, so only one can be met.
    company.db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                     "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                     "VALUES (?, ?, 1, ?, 10, 10, 1, 2)"),
        { lotWarehouse, lotYear, a.cokolada });
    std::vector<std::unique_ptr<test::HelperProcess>> windows;
    for (int n = 0; n < 2; ++n) {
        windows.push_back(std::make_unique<test::HelperProcess>(QStringLiteral(VELTO_COMPANY_HELPER),
            QStringList { QStringLiteral("transfer"), company.path(), QString::number(lotWarehouse),
                QStringLiteral("2"), QString::number(lotYear), QString::number(a.cokolada), QStringLiteral("1"),
                QStringLiteral("6") }));
        ASSERT_EQ(windows.back()->line(), QStringLiteral("ready"));
    }
    // Told in a loop of its own: waiting for an answer here would let the first finish before the
    // second began.
    for (auto &w : windows)
        w->tell();
    QStringList told;
    for (auto &w : windows) {
        told << w->line(60000);
        EXPECT_TRUE(w->process().waitForFinished(60000));
    }
    // Either process may win, so the answers are sorted; "failed" comes before "posted".
    told.sort();
    EXPECT_EQ(told, QStringList({ QStringLiteral("failed Nedovoljna količina artikla Čokolada"),
                        QStringLiteral("posted 1") }));
    // 10 − 6 = 4; with both transfers taken out it would be −2.
    EXPECT_DOUBLE_EQ(company.db()
                         .scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND BROJ_PRIMKE = 1"),
                             { lotWarehouse })
                         .toDouble(),
        4);
    // The lot alone is not proof enough: if one posting overwrote the other's quantity, 4 would
    // remain as well, but the posted lines would add up to 12.
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM STAVKE_MEDUSKLADISNICA")).toDouble(), 6);
}

// Two instances hold units of one lot at the same time, each hold on its
// own: the lot's free quantity counts every one of them.
TEST(SeveralTransfers, HoldsOfTwoInstancesOnOneLotAreAllCounted)
{
    test::TempCompany company;
    const test::StockArticles a = test::addStockArticles(company.db(), test::pdv);
    company.db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                     "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                     "VALUES (?, ?, 1, ?, 1000, 1000, 1, 2)"),
        { lotWarehouse, lotYear, a.cokolada });
    // Many small holds give the two processes room to overlap. Together they take 300 of the 1000,
    // so the lot does not run out.
    constexpr int holdsEach = 150;
    std::vector<std::unique_ptr<test::HelperProcess>> instances;
    for (int n = 0; n < 2; ++n) {
        instances.push_back(std::make_unique<test::HelperProcess>(QStringLiteral(VELTO_COMPANY_HELPER),
            QStringList { QStringLiteral("holds"), company.path(), QString::number(lotWarehouse),
                QString::number(lotYear), QString::number(a.cokolada), QStringLiteral("1"),
                QString::number(holdsEach) }));
        ASSERT_EQ(instances.back()->line(), QStringLiteral("ready"));
    }
    for (auto &i : instances)
        i->tell();
    for (auto &i : instances) {
        EXPECT_EQ(i->line(60000), QStringLiteral("held"));
        EXPECT_TRUE(i->process().waitForFinished(60000));
    }
    // 1000 − 2 × 150 = 700. A hold written over by the other process would be lost and leave more
    // than that.
    EXPECT_EQ(company.db()
                  .scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE SKLADISTE = ? AND BROJ_PRIMKE = 1"),
                      { lotWarehouse })
                  .toDouble(),
        1000 - 2 * holdsEach);
}

} // namespace
