/*
 * Feeds a small recordset to the viewer window and checks, through its grid's model, that rows,
 * columns and headings arrive unchanged in number and order, dates as text. A recordset without
 * rows must still give its columns.
 */
#include "reports/running/recordsetviewer.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

TEST(RecordsetViewer, ShowsEveryRowAndColumnReadOnlyAndFillsTheWindow)
{
    reports::Recordset rows;
    rows.columns = QStringList { "Skladiste", "Broj", "Datum" };
    // The two dates cover both cases: 5 March 2024 must read "05.03.2024", day first and
    // zero-padded, and the null QVariant must read as an empty text.
    rows.rows
        = { { QStringLiteral("Veleprodaja"), 7, QDate(2024, 3, 5) }, { QStringLiteral("Trgovina"), 12, QVariant() } };
    reports::RecordsetViewer viewer(rows);
    viewer.setWindowTitle(QStringLiteral("Računi - 'x'"));
    viewer.resize(500, 300);
    viewer.show();

    auto *grid = viewer.findChild<QTableView *>(QStringLiteral("DataGrid1"));
    ASSERT_TRUE(grid);
    const QAbstractItemModel *model = grid->model();
    QAbstractItemModelTester tester(const_cast<QAbstractItemModel *>(model));
    ASSERT_EQ(model->rowCount(), 2);
    ASSERT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Datum"));
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Veleprodaja"));
    EXPECT_EQ(model->index(0, 1).data().toInt(), 7);
    EXPECT_EQ(model->index(0, 2).data().toString(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(model->index(1, 2).data().toString(), QString());
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);

    // The size changes after the window is shown, so the grid has to follow a later resize; events
    // still waiting are handled before its geometry is compared with the window's.
    viewer.resize(640, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->geometry(), viewer.rect());
}

TEST(RecordsetViewer, ShowsAnEmptyGridWhenNothingWasFound)
{
    reports::RecordsetViewer viewer(reports::Recordset { QStringList { "Skladiste", "Broj" }, {} });
    auto *grid = viewer.findChild<QTableView *>(QStringLiteral("DataGrid1"));
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_EQ(grid->model()->columnCount(), 2);
}

} // namespace
