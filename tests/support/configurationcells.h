#pragma once

#include "kit/boundgrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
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

// Opens the key's value cell for typing (F2) and returns its editor.
inline QWidget *openValue(kit::BoundGrid *grid, const QString &key)
{
    // The editor of a cell left before is gone first, so that the one
    // found is this cell's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QModelIndex cell = grid->model()->index(rowOf(grid, key), 1);
    grid->setFocus(Qt::OtherFocusReason);
    grid->setCurrentIndex(cell);
    QTest::keyClick(grid, Qt::Key_F2);
    return grid->indexWidget(cell);
}

// Types the value by keys into the key's value cell and leaves it with
// Enter: over the text of a field (a list's own too), into a list to
// choose from as its first letters pick the value.
inline void typeValue(kit::BoundGrid *grid, const QString &key, const QString &value)
{
    QWidget *editor = openValue(grid, key);
    ASSERT_TRUE(editor);
    auto *list = qobject_cast<QComboBox *>(editor);
    if (!list || list->isEditable()) {
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
    }
    for (const QChar letter : value)
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate writes after the key
}

} // namespace velto::test
