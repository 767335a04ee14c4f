// Windows placed by shares of the screen stay on it: never larger than its
// available area, moved onto it, and a window whose fields need more room
// than the screen has scrolls over them, following the focus.
#include "kit/controls.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <string>

using namespace velto;

namespace {

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The widget's place on the screen.
QRect onScreen(const QWidget *w)
{
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

// Fields one under another and a button made after them. Tab goes
// another way than they were made: from the button up the fields.
QList<QWidget *> rowsOf(QDialog *dialog, int rows)
{
    QList<QWidget *> controls;
    for (int row = 0; row < rows; ++row) {
        controls << new QLineEdit(dialog);
        controls.last()->setObjectName(QStringLiteral("Text%1").arg(row + 1));
    }
    auto *accept = new QPushButton(QStringLiteral("Prihvati"), dialog);
    accept->setObjectName(QStringLiteral("Command1"));
    QList<QWidget *> order{accept};
    for (auto field = controls.crbegin(); field != controls.crend(); ++field)
        order << *field;
    kit::setTabOrder(order);
    controls.prepend(accept);
    return controls;
}

// A dialog of such rows laid out in shares of its height: the fewer the
// rows, the less it needs.
QDialog *rowsByShares(int rows)
{
    auto *dialog = new QDialog;
    auto *place = new kit::Proportions(dialog);
    const QList<QWidget *> controls = rowsOf(dialog, rows);
    place->place(controls.first(), 0.7, 0.94, 0.25);
    for (int row = 0; row < rows; ++row)
        place->place(controls[row + 1], 0.05, 0.02 + 0.9 * row / rows, 0.9);
    return dialog;
}

// The same rows in a layout.
QDialog *rowsInALayout(int rows)
{
    auto *dialog = new QDialog;
    auto *layout = new QVBoxLayout(dialog);
    for (QWidget *control : rowsOf(dialog, rows))
        layout->addWidget(control);
    return dialog;
}

TEST(WindowPlacing, AWindowKeepsItsShareOnTheScreenAndScrollsWhenItsFieldsNeedMore)
{
    const QRect screen = available();
    const struct
    {
        const char *window;
        std::function<QDialog *()> make;
        double left, top, width, height;
        bool scrolls;
    } cases[] = {
        {"a few rows in its share", [] { return rowsByShares(5); }, 0.1, 0.05, 0.8, 0.9, false},
        {"a share reaching past the screen's edges", [] { return rowsByShares(5); }, 0.5, 0.6, 0.8, 0.6, false},
        {"more rows by shares than the screen holds", [] { return rowsByShares(60); }, 0.1, 0.05, 0.8, 0.9, true},
        {"more rows in a layout than the screen holds", [] { return rowsInALayout(60); }, 0.1, 0.05, 0.8, 0.9,
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        const std::unique_ptr<QDialog> dialog(c.make());
        kit::placeOnScreen(dialog.get(), c.left, c.top, c.width, c.height);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        EXPECT_TRUE(screen.contains(dialog->frameGeometry()));
        EXPECT_NEAR(dialog->width(), c.width * screen.width(), 1);
        EXPECT_NEAR(dialog->height(), c.height * screen.height(), 1);

        auto *scroll = dialog->findChild<QScrollArea *>();
        EXPECT_EQ(scroll != nullptr, c.scrolls);
        // It opens on its first field, not on the button first in its tab
        // order, though its controls moved into the scroll area as it was
        // shown.
        const int rows = c.scrolls ? 60 : 5;
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "Text" + std::to_string(rows));
        // Tab goes round the controls as it was set, in the scroll area
        // too.
        QStringList order{QStringLiteral("Command1")};
        for (int row = rows; row >= 1; --row)
            order << QStringLiteral("Text%1").arg(row);
        order << QStringLiteral("Command1");
        dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->setFocus();
        QStringList tabbed{QApplication::focusWidget()->objectName()};
        for (int stop = 0; stop <= rows; ++stop) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            tabbed << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(tabbed, order);
        auto *last = dialog->findChild<QLineEdit *>(QStringLiteral("Text%1").arg(rows));
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->window(), dialog.get());
        if (!c.scrolls) {
            EXPECT_TRUE(onScreen(dialog.get()).contains(onScreen(last)));
            continue;
        }
        // The fields keep the room they need, and the one the user goes
        // to comes into sight.
        EXPECT_GT(scroll->widget()->height(), scroll->viewport()->height());
        for (QLineEdit *field : {dialog->findChild<QLineEdit *>(QStringLiteral("Text1")), last}) {
            field->setFocus();
            QApplication::processEvents();
            EXPECT_TRUE(onScreen(scroll->viewport()).contains(onScreen(field))) << qPrintable(field->objectName());
        }
        EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
    }
}

} // namespace
