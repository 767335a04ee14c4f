/*
 * Posts document headers and lines into a test company database and checks that the bindings for
 * the item grids select the right rows and hide the right columns. A binding carries a query name,
 * its parameters and the column positions to hide. The functions that build one take no database,
 * so hidden columns and query names are compared directly, while row checks go through
 * openBinding. The company belongs to the fixture, so each test starts with its own and posts the
 * rows it needs.
 */
#include "core/itemgridbinding.h"
#include "db/error.h"
#include "documentrows.h"
#include "support/tempcompany.h"

#include <QSqlQueryModel>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace velto;
using core::PriceRights;
using core::SalesDocumentKey;
using core::SalesLines;

namespace {

class ItemGridBinding : public ::testing::Test
{
protected:
    db::Database &db() { return company.db(); }

    // The line kinds of each query, as a binding of them shows them.
    QStringList lineKinds(const core::ItemBinding &binding)
    {
        // The loop's first next() must land on the first row, so the query has to come back opened
        // but not yet advanced. Each row adds one entry, which makes surplus rows show up as a
        // longer list.
        QSqlQuery q = core::openBinding(db(), binding);
        QStringList kinds;
        while (q.next())
            kinds << q.value(QStringLiteral("TIP_STAVKE")).toString();
        return kinds;
    }

    test::TempCompany company;
};

// Every query takes the parameters under the names the binding gives, so
// each grid shows exactly the lines of its kind of its own document.
TEST_F(ItemGridBinding, PostedSalesGridsShowTheirOwnDocumentsLines)
{
    // The keys differ only in their last figure, so a query that ignored it would show two lines
    // instead of one. Within a key all four figures differ, so parameters bound in the wrong order
    // would find nothing.
    const SalesDocumentKey own{2, 3, 2025, 5};
    const SalesDocumentKey other{2, 3, 2025, 6};
    const PriceRights all{true, true};
    for (const test::PostedSales &kind : test::postedSales) {
        for (const SalesDocumentKey &key : {own, other}) {
            test::postHeader(db(), kind, key);
            for (const char *tip : {"ART", "USL", "AMB"})
                test::postLine(db(), kind, key, QLatin1String(tip));
        }
        // With one line of each kind per document, a grid must give exactly one entry; a query
        // that did not filter by kind would give three.
        const struct
        {
            SalesLines lines;
            const char *tip;
        } grids[] = {{SalesLines::Artikli, "ART"}, {SalesLines::Usluge, "USL"}, {SalesLines::Ambalaza, "AMB"}};
        for (const auto &g : grids) {
            const core::ItemBinding binding = core::postedSalesLines(kind.document, g.lines, own, all);
            EXPECT_EQ(lineKinds(binding), QStringList{QLatin1String(g.tip)}) << qPrintable(binding.query);
        }
    }
}

TEST_F(ItemGridBinding, DetailedReceiptBindsTheDetailedQueries)
{
    const core::ItemBinding binding =
        core::postedSalesLines(core::SalesDocument::RacunDetaljno, SalesLines::Usluge, {1, 1, 2026, 1}, {});
    EXPECT_EQ(binding.query, QStringLiteral("STAVKE_RACUNA_USLUGE_DETALJNO"));
}

// The hidden positions are the purchase figures and the price figures of
// every sales article query; the service and packaging grids hide nothing.
TEST_F(ItemGridBinding, ArticleGridsHideColumnsByTheUsersRights)
{
    // Positions count from zero, as fieldName() does below. The lists are compared in order, so
    // without either right the purchase positions 6 to 9 must come before the price positions 12
    // to 18.
    const struct
    {
        PriceRights rights;
        QList<int> hidden;
    } cases[] = {
        {{true, true}, {}},
        {{false, true}, {6, 7, 8, 9}},
        {{true, false}, {12, 13, 14, 15, 16, 17, 18}},
        {{false, false}, {6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18}},
    };
    const SalesDocumentKey key{1, 1, 2026, 1};
    for (const auto &c : cases) {
        for (const test::PostedSales &kind : test::postedSales) {
            EXPECT_EQ(core::postedSalesLines(kind.document, SalesLines::Artikli, key, c.rights).hiddenColumns,
                      c.hidden);
            for (SalesLines other : {SalesLines::Usluge, SalesLines::Ambalaza})
                EXPECT_TRUE(core::postedSalesLines(kind.document, other, key, c.rights).hiddenColumns.isEmpty());
        }
    }
    // Ties the bare positions above to real columns: a column inserted into or moved within a
    // query would make the grid hide the wrong figures. No document is posted here, and none is
    // needed, since an opened SELECT describes its columns even without rows.
    for (const test::PostedSales &kind : test::postedSales) {
        const QSqlRecord columns =
            core::openBinding(db(), core::postedSalesLines(kind.document, SalesLines::Artikli, key, {})).record();
        for (int i : {6, 7})
            EXPECT_TRUE(columns.fieldName(i).startsWith(u"NABAVNA_", Qt::CaseInsensitive)) << kind.lines << i;
        EXPECT_EQ(columns.fieldName(9).toUpper(), QStringLiteral("RUC_IZNOS")) << kind.lines;
        EXPECT_EQ(columns.fieldName(12).toUpper(), QStringLiteral("RABAT_%")) << kind.lines;
        EXPECT_EQ(columns.fieldName(18).toUpper(), QStringLiteral("UKUPNO_")) << kind.lines;
    }
}

TEST_F(ItemGridBinding, PostedReceivingNoteGridsShowTheirOwnNotesLines)
{
    // Both notes share warehouse and year and get the same two kinds of line, so only the number
    // of entries tells whether note 5 leaked into the grid of note 4.
    for (int broj : {4, 5}) {
        test::insertRow(db(), QStringLiteral("PRIMKE"), {{"SKLADISTE", 1}, {"GODINA", 2026}, {"BROJ PRIMKE", broj}});
        for (const char *tip : {"ART", "AMB"}) {
            test::insertRow(db(), QStringLiteral("STAVKE_PRIMKI"),
                            {{"SKLADISTE", 1}, {"GODINA", 2026}, {"BROJ_PRIMKE", broj}, {"TIP_STAVKE", tip}});
        }
    }
    const core::ItemBinding articles = core::postedReceivingNoteLines(core::ReceivingNoteLines::Artikli, 1, 2026, 4);
    EXPECT_EQ(articles.query, QStringLiteral("STAVKE_PRIMKE_ARTIKLI"));
    EXPECT_EQ(lineKinds(articles), QStringList{QStringLiteral("ART")});
    EXPECT_EQ(lineKinds(core::postedReceivingNoteLines(core::ReceivingNoteLines::Ambalaza, 1, 2026, 4)),
              QStringList{QStringLiteral("AMB")});
}

TEST_F(ItemGridBinding, BindingOpensForAGridModelAndReportsAMissingQuery)
{
    // The first entry of postedSales must stay the one whose tables the Racun query reads, or the
    // model below would find no row.
    test::postHeader(db(), test::postedSales[0], {1, 1, 2026, 1});
    test::postLine(db(), test::postedSales[0], {1, 1, 2026, 1}, QStringLiteral("ART"));
    QSqlQueryModel model;
    // QSqlQueryModel needs an active query that is not forward-only, so this also holds
    // openBinding to returning one that a grid can scroll.
    model.setQuery(core::openBinding(
        db(), core::postedSalesLines(core::SalesDocument::Racun, SalesLines::Artikli, {1, 1, 2026, 1}, {})));
    EXPECT_EQ(model.rowCount(), 1);

    EXPECT_THROW(core::openBinding(db(), {QStringLiteral("NEMA_TAKVOG_UPITA"), {}, {}}), db::DbError);
}

} // namespace
