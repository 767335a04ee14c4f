#pragma once

#include "kit/boundcolumns.h"
#include "kit/boundgrid.h"
#include "kit/numbercells.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

// Driving the books' windows as a user does.
namespace velto::test {

// Types the text over the field's and leaves it by Tab; the messages this
// brought come back.
inline QStringList typeAndLeave(QWidget *window, QLineEdit *field, const QString &text)
{
    return messagesDuring([&] {
        activate(window);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    });
}

// What the grid shows in the column of this name, row by row.
inline QStringList shownColumn(kit::BoundGrid *grid, const char *column)
{
    QStringList texts;
    const QAbstractItemModel *rows = grid->model();
    const int c = kit::columnNamed(rows, QString::fromUtf8(column));
    for (int row = 0; row < rows->rowCount(); ++row)
        texts << kit::NumberCells::of(grid)->text(rows->index(row, c));
    return texts;
}

// Types the text over the cell's in the row and column of this name, as F2
// and Enter do, and leaves the cell; the messages this brought come back.
inline QStringList typeInCell(QWidget *window, kit::BoundGrid *grid, int row, const char *column, const char *typed)
{
    // The editor of a cell left before is gone first, so that the one found
    // is this cell's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QModelIndex cell = grid->model()->index(row, kit::columnNamed(grid->model(), QString::fromUtf8(column)));
    return messagesDuring([&] {
        activate(window);
        grid->setFocus(Qt::OtherFocusReason);
        grid->setCurrentIndex(cell);
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget *editor = grid->indexWidget(cell);
        if (!editor) {
            ADD_FAILURE() << "no editor in " << column;
            return;
        }
        QWidget *typing = editor->focusProxy() ? editor->focusProxy() : editor;
        QTest::keyClick(typing, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(typing, QString::fromUtf8(typed));
        QTest::keyClick(typing, Qt::Key_Return);
        // A number's editor commits as the focus leaves it.
        grid->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace velto::test
