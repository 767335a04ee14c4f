#pragma once

#include "kit/boundgrid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

// The cells of the configuration window's grids ("Konfiguracija"), a key
// and its value a row, as a user changes them.
namespace velto::test {

// The grid's row of the key; -1 (and a failure) when it has none.
inline int rowOf(kit::BoundGrid *grid, const QString &key)
{
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        if (grid->model()->index(row, 0).data().toString() == key)
            return row;
    ADD_FAILURE() << "no row " << key.toStdString();
    return -1;
}

// Types the value into the key's value cell and leaves it with Enter.
inline void typeValue(kit::BoundGrid *grid, const QString &key, const QString &value)
{
    // The editor of a cell left before is gone first, so that the one
    // found is this cell's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QModelIndex cell = grid->model()->index(rowOf(grid, key), 1);
    grid->setFocus(Qt::OtherFocusReason);
    grid->setCurrentIndex(cell);
    QTest::keyClick(grid, Qt::Key_F2);
    auto *editor = grid->viewport()->findChild<QLineEdit *>();
    ASSERT_TRUE(editor);
    // Pasted: the test's keys give no Croatian letter.
    editor->setText(value);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate writes after the key
}

} // namespace velto::test
