#include "pos/tillarticlelist.h"
#include "pos/receiptposting.h"
#include "pos/receiptpricechange.h"
#include "pos/tillheader.h"
#include "support/queryplans.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The till's look-ups walk indexes; its article lists read the articles in
// the order of an index and ask the lots of each on theirs.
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
        bool wholeList = false;
    } lookups[] = {
        { "issued receipt", pos::upitIzdanogRacuna(), { 1, 1, 2026, 5 } },
        { "customer by name", pos::upitKupcaPoNazivu(), { QStringLiteral("Kupac u maloprodaji") } },
        { "lots holding goods", pos::lotsSql(true), { 1, 2026, 1 } },
        { "lots of the year", pos::lotsSql(false), { 1, 2026, 1 } },
        { "line prices beside their lots", pos::upitStavkiSCijenomLota(false), { 1, 2026, 7 } },
        { "line prices beside one lot", pos::upitStavkiSCijenomLota(true), { 1, 2026, 5, 7 } },
    };
    for (const auto &l : lookups) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(test::fullScans(db, l.sql, l.values, l.wholeList), "") << l.sql.toStdString();
    }
    for (pos::ArticleListForm form : { pos::ArticleListForm::LotsOfTheYear,
             pos::ArticleListForm::StockOrBillOfMaterials, pos::ArticleListForm::StockOrBillOfMaterialsPriced })
        for (const char *naming : { "po nazivu", "po nazivu i šifri", "po šifri i nazivu" }) {
            SCOPED_TRACE(naming);
            const pos::ArticleListSql list = pos::articleListSql(form, QString::fromUtf8(naming), 1, 2026);
            EXPECT_EQ(test::fullScans(db, list.sql, list.values, true), "") << list.sql.toStdString();
        }
}

} // namespace
