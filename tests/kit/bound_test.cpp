/*
 * Runs a combo, a list and a grid over models of the SKLADISTA table in a temporary company
 * database, and checks both what the widgets show and what the table then holds. The fixtures
 * build on one another: the first inserts three rows, the next puts an editable table model into a
 * shown grid, the last lets that grid add rows. Each SetUp calls its base first, because the
 * models read rows that must already be there. The answer to a modal question is arranged before
 * the key that raises it, since the question blocks until it is answered.
 */
#include "kit/boundcombo.h"
#include "db/catalog.h"
#include "kit/boundgrid.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QSqlQueryModel>
#include <QSqlTableModel>
#include <QTest>

using namespace velto;

namespace {

class BoundWidgets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SIFRA is not given, so the table numbers the rows in the order of insertion. The tests
        // count on Veleprodaja being 1, Maloprodaja 2 and Skladište 3 being 3.
        for (const char *name : {"Veleprodaja", "Maloprodaja", "Skladište 3"})
            company.db().exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {QString::fromUtf8(name)});
    }

    // The model belongs to the parent passed in. Sorting by SIFRA puts key 1 in row 0 and key 3 in
    // row 2, which the index checks rely on.
    QSqlQueryModel *warehouses(QObject *parent)
    {
        auto *model = new QSqlQueryModel(parent);
        model->setQuery(QStringLiteral("SELECT SIFRA, NAZIV FROM SKLADISTA ORDER BY SIFRA"), company.db().connection());
        return model;
    }

    // As a member of the base class it outlives the grid and model of the derived fixtures, so the
    // connection is still there when they are destroyed.
    test::TempCompany company;
};

TEST_F(BoundWidgets, ComboShowsOneColumnAndBindsAnother)
{
    kit::BoundCombo combo;
    combo.bind(warehouses(&combo), QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.boundText(), QString()) << "no row is chosen at first";

    combo.setShownText(QStringLiteral("Maloprodaja"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Maloprodaja"));
    EXPECT_EQ(combo.boundText(), QStringLiteral("2"));

    combo.setBoundValue(3);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Skladište 3"));

    combo.setShownText(QStringLiteral("maloprodaja")); // names compare exactly
    EXPECT_EQ(combo.boundText(), QString());
}

// The rows of the bound values are remembered only until the model
// changes: read anew, rows inserted or moved, a value edited.
TEST_F(BoundWidgets, ComboFindsValuesAfterTheModelChanges)
{
    kit::BoundCombo combo;
    QSqlQueryModel *model = warehouses(&combo);
    combo.bind(model, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    combo.setBoundValue(3);
    EXPECT_EQ(combo.currentIndex(), 2);
    // After the delete and the insert the keys read 1, 3 and a new one, so key 3 moves from row 2
    // to row 1 and key 2 matches nothing.
    company.db().exec(QStringLiteral("DELETE FROM SKLADISTA WHERE SIFRA = 2"));
    company.db().exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES ('Skladište 4')"));
    // A query model holds the result of its last query; the two statements above do not show in it
    // until the query is set again.
    model->setQuery(QStringLiteral("SELECT SIFRA, NAZIV FROM SKLADISTA ORDER BY SIFRA"), company.db().connection());
    combo.setBoundValue(3);
    EXPECT_EQ(combo.currentIndex(), 1);
    // Row 1 is current from the check before, so a value that is not found must clear the choice
    // and not just leave it.
    combo.setBoundValue(2);
    EXPECT_EQ(combo.currentIndex(), -1);

    // Unlike the query model, this one reports single inserts and edits without a full reset. Its
    // keys are texts, yet they must be found by the integers passed to setBoundValue.
    QStandardItemModel items(0, 2);
    for (const auto &[sifra, naziv] : { std::pair { "1", "Jedan" }, std::pair { "2", "Dva" } })
        items.appendRow({ new QStandardItem(QString::fromUtf8(sifra)), new QStandardItem(QString::fromUtf8(naziv)) });
    combo.bind(&items, 1, 0);
    combo.setBoundValue(2);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Dva"));
    // The keys now read 2, 1, 2 from the top, so the value 2 stands in rows 0 and 2 and the upper
    // one must win.
    items.insertRow(0, { new QStandardItem(QStringLiteral("2")), new QStandardItem(QStringLiteral("Dva prvi")) });
    combo.setBoundValue(2);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Dva prvi")) << "the first row holding the value";
    // With row 0 changed to 3, the value 2 is left only in row 2, which still shows "Dva".
    items.item(0, 0)->setText(QStringLiteral("3"));
    combo.setBoundValue(3);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Dva prvi"));
    combo.setBoundValue(2);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Dva"));
}

TEST_F(BoundWidgets, ListSelectsByTextAndValue)
{
    kit::BoundList list;
    list.bind(warehouses(&list), QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    list.setShownText(QStringLiteral("Veleprodaja"));
    EXPECT_EQ(list.boundValue().toInt(), 1);
    list.setBoundValue(3);
    EXPECT_EQ(list.currentRow(), 2);
    // Row 2 is selected at this point; a text that no row has must take the selection away.
    list.setShownText(QStringLiteral("Nema ga"));
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_EQ(list.boundText(), QString());
}

class BoundGridTest : public BoundWidgets
{
protected:
    void SetUp() override
    {
        BoundWidgets::SetUp();
        // The grid is the model's parent and deletes it.
        model = new QSqlTableModel(&grid, company.db().connection());
        model->setTable(db::modelTableName(company.db().connection(), QStringLiteral("SKLADISTA")));
        // The sort takes effect only with the next select(), so it is set first. Key order lets
        // the tests name rows by number: row 1 is Maloprodaja.
        model->setSort(0, Qt::AscendingOrder);
        model->select();
        QAbstractItemModelTester tester(model);
        grid.setModel(model);
        grid.show();
        grid.setFocus();
    }

    // Counts in the database and not in the model, so a row still pending in the model does not
    // show here.
    int stored() { return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA")).toInt(); }
    // Starts from an empty selection, then adds one row at a time. The Rows flag widens the single
    // index in column 0 to the whole row.
    void selectRows(std::initializer_list<int> rows)
    {
        grid.clearSelection();
        for (int row : rows)
            grid.selectionModel()->select(model->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    kit::BoundGrid grid;
    QSqlTableModel *model = nullptr;
};

TEST_F(BoundGridTest, ColumnsAndHeaderClicks)
{
    grid.setColumnVisible(0, false);
    EXPECT_FALSE(grid.isColumnVisible(0));
    EXPECT_TRUE(grid.isColumnVisible(1));
    grid.setColumnWidth(1, 180);
    EXPECT_EQ(grid.columnWidth(1), 180);

    QSignalSpy clicks(&grid, &kit::BoundGrid::headerClicked);
    QHeaderView *header = grid.horizontalHeader();
    // A header takes its mouse events on the viewport. Column 0 is hidden, so column 1 is the
    // first one shown, yet the signal must carry its own number 1.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.first().first().toInt(), 1);
}

TEST_F(BoundGridTest, SelectedRowsInOrder)
{
    selectRows({2, 0});
    EXPECT_EQ(grid.selectedRows(), (QList<int>{0, 2}));
}

TEST_F(BoundGridTest, DeleteKeyAsksAndNoKeepsTheRows)
{
    grid.setDeleteQuestion(QStringLiteral("Želite li obrisati označene retke?"));
    selectRows({1});
    test::pressOnModal(Qt::Key_Return); // the default answer is No
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(stored(), 3);
}

TEST_F(BoundGridTest, DeleteConfirmedRemovesSelectedRows)
{
    grid.setDeleteQuestion(QStringLiteral("Obrisati?"));
    QSignalSpy deleted(&grid, &kit::BoundGrid::rowsDeleted);
    // The rows are not adjacent, so an index that went wrong after the first removal would show in
    // which name is left. The signal is expected once for the whole deletion, not once a row.
    selectRows({0, 2});
    test::clickOnModal(QStringLiteral("Da"));
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA")).toString(),
              QStringLiteral("Maloprodaja"));
}

TEST_F(BoundGridTest, BeforeDeleteCanCancel)
{
    grid.setDeleteQuestion(QStringLiteral("Obrisati?"));
    QList<int> offered;
    // The hook is handed the selected row numbers, and its false stops the deletion even with a
    // "Da" waiting for the question.
    grid.setBeforeDelete([&offered](const QList<int> &rows) {
        offered = rows;
        return false;
    });
    selectRows({1});
    test::clickOnModal(QStringLiteral("Da"));
    EXPECT_FALSE(grid.deleteSelectedRows());
    EXPECT_EQ(offered, QList<int>{1});
    EXPECT_EQ(stored(), 3);
}

TEST_F(BoundGridTest, WithoutQuestionDeleteDoesNothing)
{
    selectRows({0});
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(stored(), 3);
}

class EditingGridTest : public BoundGridTest
{
protected:
    void SetUp() override
    {
        BoundGridTest::SetUp();
        // With this strategy the tests can look for an edit in the database right after Enter,
        // with no submit of their own.
        model->setEditStrategy(QSqlTableModel::OnFieldChange);
        grid.setAddingRows(true);
        grid.activateWindow();
        // The editor is later found through the application's focus widget, which needs an active
        // window. A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    }

    // Types into the open editor and ends the edit with Enter, whose
    // commit the delegate queues.
    void typeAndEnter(const QString &text)
    {
        QWidget *editor = QApplication::focusWidget();
        // The assertion leaves only this helper; the calling test goes on and fails at its own
        // checks.
        ASSERT_NE(editor, &grid) << "no editor open";
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
};

TEST_F(EditingGridTest, InsertAddsARowWrittenWhenItsCellIsLeft)
{
    grid.setColumnVisible(0, false); // the key numbers itself
    QTest::keyClick(&grid, Qt::Key_Insert);
    // Rows 0 to 2 are taken, so the new row is 3, and with column 0 hidden its first shown cell is
    // in column 1.
    EXPECT_EQ(grid.currentIndex(), model->index(3, 1)) << "the first shown cell of the new row";
    typeAndEnter(QStringLiteral("Skladiste 4"));
    EXPECT_EQ(stored(), 4);
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA = 4")).toString(),
              QStringLiteral("Skladiste 4"));

    grid.setAddingRows(false);
    QTest::keyClick(&grid, Qt::Key_Insert);
    EXPECT_EQ(model->rowCount(), 4);
}

TEST_F(EditingGridTest, RefusedRowIsShownInTheUsersWordsNamingTheValueAndDropped)
{
    QString told;
    test::whenModalShown([&told](QWidget *box) {
        // The text is copied before Enter closes the box. The cast relies on the modal being a
        // message box.
        told = static_cast<QMessageBox *>(box)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::keyClick(&grid, Qt::Key_Insert);
    // Column 0 is visible in this test, so the editor opens on SIFRA and the typed 2 collides with
    // Maloprodaja's key.
    typeAndEnter(QStringLiteral("2")); // a key that is taken
    EXPECT_TRUE(told.contains(QStringLiteral("\"2\" već postoji"))) << qPrintable(told);
    EXPECT_FALSE(told.contains(QStringLiteral("constraint"))) << qPrintable(told);
    EXPECT_EQ(stored(), 3);
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_FALSE(model->isDirty());
}

TEST_F(EditingGridTest, EscapeDropsTheNewRowAndManualSubmitIsLeftToTheOwner)
{
    QTest::keyClick(&grid, Qt::Key_Insert);
    // The key goes to the open editor, not to the grid, and must take the unwritten row away along
    // with the editor.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(model->rowCount(), 3);

    // Under manual submit Enter only leaves the change pending in the model: it is dirty, while
    // the database keeps the old name until the owner submits.
    model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    const QModelIndex name = model->index(0, 1);
    grid.setCurrentIndex(name);
    grid.edit(name);
    typeAndEnter(QStringLiteral("x"));
    EXPECT_TRUE(model->isDirty());
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA = 1")).toString(),
              QStringLiteral("Veleprodaja"));
}

} // namespace
