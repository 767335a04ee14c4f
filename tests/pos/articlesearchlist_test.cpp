#include "pos/articlelistmodel.h"
#include "pos/articlesearchlist.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The search list over the kept rows: typing, the arrows and a code chosen
// by the program find their row; a new list replaces the rows whole.
TEST(ArticleSearchList, TypingArrowsAndCodesChooseTheirRowOverTheKeptRows)
{
    pos::ArticleListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    pos::ArticleSearchList search;
    search.setModel(&model);
    model.setRows({ { 7, QStringLiteral("Čaj") }, { 3, QStringLiteral("Mlijeko") }, { 9, QStringLiteral("Mlinci") } });
    search.show();
    search.setFocus();

    QTest::keyClicks(search.textLine(), QStringLiteral("mli"));
    EXPECT_EQ(search.boundValue().toInt(), 3);
    EXPECT_EQ(search.textLine()->text(), QStringLiteral("mli")) << "typing keeps what was typed";
    QTest::keyClick(search.textLine(), Qt::Key_Down);
    EXPECT_EQ(search.boundValue().toInt(), 9);
    EXPECT_EQ(search.textLine()->text(), QStringLiteral("Mlinci"));
    QTest::keyClick(search.textLine(), Qt::Key_Down); // the last row stays
    EXPECT_EQ(search.currentRow(), 2);

    search.setBoundValue(7);
    EXPECT_EQ(search.currentRow(), 0);
    EXPECT_EQ(search.textLine()->text(), QStringLiteral("Čaj"));
    search.setBoundValue(42);
    EXPECT_EQ(search.currentRow(), -1);
    EXPECT_TRUE(search.textLine()->text().isEmpty());
    EXPECT_TRUE(search.boundValue().isNull());

    model.setRows({ { 5, QStringLiteral("Sol") } });
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.data(model.index(0)).toString(), QStringLiteral("Sol"));
    EXPECT_EQ(model.rowOf(3), -1);
}

} // namespace
