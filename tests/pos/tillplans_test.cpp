#include "pos/deferreddeduction.h"
#include "pos/receiptposting.h"
#include "pos/tillarticlelist.h"
#include "pos/tillheader.h"
#include "stock/engine/salepricechange.h"
#include "support/queryplans.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The till's look-ups walk indexes.
TEST(TillPlans, TillLookUpsWalkIndexes)
{
    if (test::onTestServer())
        GTEST_SKIP() << "the plans of SQLite's query planner";
    test::TempCompany company;
    db::Database &db = company.db();
    const struct
    {
        const char *name;
        QString sql;
        QVariantList values;
    } lookups[] = {
        { "issued receipt", pos::upitIzdanogRacuna(), { 1, 1, 2026, 5 } },
        { "customer by name", pos::upitKupcaPoNazivu(), { QStringLiteral("Kupac u maloprodaji") } },
        { "lots holding goods", pos::lotsSql(true), { 1, 2026, 1 } },
        { "lots of the year", pos::lotsSql(false), { 1, 2026, 1 } },
        { "line prices beside their lots", stock::upitStavkiSCijenomLota(false), { 1, 2026, 7 } },
        { "line prices beside one lot", stock::upitStavkiSCijenomLota(true), { 1, 2026, 5, 7 } },
    };
    for (const auto &l : lookups) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(test::fullScans(db, l.sql, l.values), "") << l.sql.toStdString();
    }
}

// The day's deduction prices the lines of the articles it took off their
// lots through the waiting receipts, a day's few: an article's lines of
// the whole year are not read.
TEST(TillPlans, DeferredLinesArePricedThroughTheWaitingReceipts)
{
    if (test::onTestServer())
        GTEST_SKIP() << "the plans of SQLite's query planner";
    test::TempCompany company;
    const QString sql = pos::upitCijeneStavki(2);
    const QVariantList values { 7, 1.5, 8, 2.5, 1, 2026 };
    EXPECT_EQ(test::fullScans(company.db(), sql, values), "");
    QSqlQuery plan = company.db().exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, values);
    QStringList lineSteps;
    while (plan.next())
        if (const QString step = plan.value(3).toString(); step.contains(QStringLiteral("STAVKE_RACUNA")))
            lineSteps << step;
    ASSERT_EQ(lineSteps.size(), 1) << lineSteps.join(u'\n').toStdString();
    EXPECT_TRUE(lineSteps[0].contains(QStringLiteral("BROJ_RACUNA=?"))) << lineSteps[0].toStdString();
    EXPECT_FALSE(lineSteps[0].contains(QStringLiteral("SIFRA=?"))) << lineSteps[0].toStdString();
}

// A list read whole reads every article once in the order of the table
// and asks the lots of each by the article: walking the articles by a name
// index instead reaches each article row and its lots at a scattered
// place, a hundred thousand times; nothing sorts them.
TEST(TillPlans, ArticleListsReadTheArticlesInTheirOwnOrderAndTheLotsByTheArticle)
{
    if (test::onTestServer())
        GTEST_SKIP() << "the plans of SQLite's query planner";
    test::TempCompany company;
    for (pos::ArticleListForm form : { pos::ArticleListForm::LotsOfTheYear,
             pos::ArticleListForm::StockOrBillOfMaterials, pos::ArticleListForm::StockOrBillOfMaterialsPriced })
        for (const char *naming : { "po nazivu", "po nazivu i šifri", "po šifri i nazivu" }) {
            SCOPED_TRACE(naming);
            const pos::ArticleListSql list = pos::articleListSql(form, QString::fromUtf8(naming), 1, 2026);
            QSqlQuery plan = company.db().exec(QStringLiteral("EXPLAIN QUERY PLAN ") + list.sql, list.values);
            int lotSearches = 0;
            while (plan.next()) {
                const QString step = plan.value(3).toString();
                if (step.startsWith(QStringLiteral("SCAN "))) {
                    EXPECT_EQ(step, QStringLiteral("SCAN ARTIKLI")) << list.sql.toStdString();
                }
                EXPECT_FALSE(step.contains(QStringLiteral("TEMP B-TREE"))) << step.toStdString();
                if (step.contains(QStringLiteral(" NABAVE "))) {
                    ++lotSearches;
                    EXPECT_TRUE(step.contains(QStringLiteral("SIFRA_ARTIKLA=?"))) << step.toStdString();
                }
            }
            EXPECT_EQ(lotSearches, 1) << list.sql.toStdString();
        }
}

} // namespace
