#pragma once

#include "kit/boundcombo.h"
#include "masterdata/codelistwindow.h"
#include "support/gui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

// Driving a code-list window and its message boxes the way a user does.
namespace velto::test {

// Shows the window and makes it the active one, so that focus moves as
// it does for the user. Without the main window a child window has no
// client area to take: it gets a screen's worth.
inline void showActive(QWidget &window)
{
    window.resize(window.size().expandedTo(QSize(1000, 700)));
    test::activate(&window);
}

inline QStringList listed(const masterdata::CodeListWindow &window)
{
    QStringList all;
    for (int row = 0; row < window.nameList->model()->rowCount(); ++row)
        all << window.nameList->model()->index(row, window.nameList->modelColumn()).data().toString();
    return all;
}

// A click that comes through the window, as the user's does: the clicked
// control takes the focus first (the focus of the control left goes out).
inline void clickAsUser(QWidget *control, QPoint at)
{
    QWidget *window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, at));
}

// Clicks the row in the window's list.
inline void chooseRow(masterdata::CodeListWindow &window, int row)
{
    ASSERT_GE(row, 0);
    const QModelIndex index = window.nameList->model()->index(row, window.nameList->modelColumn());
    window.nameList->scrollTo(index);
    clickAsUser(window.nameList->viewport(), window.nameList->visualRect(index).center());
}

// Clicks the (first) row of this name.
inline void choose(masterdata::CodeListWindow &window, const QString &name)
{
    ASSERT_TRUE(listed(window).contains(name)) << qPrintable(name);
    chooseRow(window, listed(window).indexOf(name));
}

// Clicks the row of this code.
inline void chooseCode(masterdata::CodeListWindow &window, int sifra)
{
    // The list's rows, read whole or a page at a time, name their columns
    // in their captions.
    const QAbstractItemModel *model = window.nameList->model();
    int column = 0;
    while (column < model->columnCount()
        && model->headerData(column, Qt::Horizontal).toString().compare(QStringLiteral("SIFRA"), Qt::CaseInsensitive) != 0)
        ++column;
    ASSERT_LT(column, model->columnCount()) << "no column SIFRA";
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, column).data().toInt() == sifra)
            return chooseRow(window, row);
    FAIL() << "no row of code " << sifra;
}

} // namespace velto::test
