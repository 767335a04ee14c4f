/*
 * Checks when the callback given to kit::whenLeft runs. The first test sends focus-out events
 * straight to a field, so each reason is tried without moving the real focus. The second tabs
 * between two fields of an active window, then hides that window.
 */
#include "kit/leaving.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace velto;

namespace {

// Which ways of losing the focus count as the user leaving the field,
// changed or not.
TEST(Leaving, EveryLeavingActsButAPopupOrAnotherWindowDoesNot)
{
    const struct
    {
        Qt::FocusReason reason;
        int acts;
    } cases[] = {
        {Qt::TabFocusReason, 1},   {Qt::BacktabFocusReason, 1},  {Qt::MouseFocusReason, 1},
        {Qt::OtherFocusReason, 1}, {Qt::ShortcutFocusReason, 1}, {Qt::PopupFocusReason, 0},
        {Qt::ActiveWindowFocusReason, 0},
    };
    for (const auto &c : cases) {
        QWidget window;
        auto *field = new QLineEdit(QStringLiteral("125"), &window);
        // The window must be shown: a hidden field's leaving does not count, so the cases
        // expecting a call would get none.
        window.show();
        int acted = 0;
        kit::whenLeft(field, [&acted] { ++acted; });
        QFocusEvent out(QEvent::FocusOut, c.reason);
        QCoreApplication::sendEvent(field, &out);
        QCoreApplication::sendEvent(field, &out); // unchanged, left again
        // Two events per reason: Tab must give 2 calls, a popup 0.
        EXPECT_EQ(acted, 2 * c.acts) << int(c.reason);
    }
}

TEST(Leaving, TabbingOutOfAnUnchangedFieldActsEachTimeAndAHiddenFieldNever)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *price = new QLineEdit(QStringLiteral("125"));
    auto *other = new QLineEdit;
    layout->addWidget(price);
    layout->addWidget(other);
    test::activate(&window);
    int acted = 0;
    kit::whenLeft(price, [&acted] { ++acted; });
    for (int pass = 1; pass <= 2; ++pass) {
        price->setFocus();
        QTest::keyClick(price, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), other);
        EXPECT_EQ(acted, pass);
    }
    price->setFocus();
    window.hide();
    // This reason does act on a visible field, as the table above has it, so only the hiding can
    // hold the count at 2.
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(price, &out);
    EXPECT_EQ(acted, 2) << "a closed window no longer acts";
}

} // namespace
