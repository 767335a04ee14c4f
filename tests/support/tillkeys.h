#pragma once

#include "support/gui.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// The cashier's keys at the till ("POS Kasa"), wherever the till was
// opened from: each goes to the control that has the focus.
namespace velto::test::tillkeys {

inline void press(int key)
{
    QTest::keyClick(focused(), Qt::Key(key));
}

inline void type(const QString &text)
{
    QTest::keyClicks(focused(), text);
}

// Every message box the action shows, answered with its default, and every
// other dialog handed to otherDialog; the window that was active is made
// active again, as no window manager gives the activation back offscreen.
inline QStringList messagesOf(
    const std::function<void()> &action, std::function<void(QWidget *dialog)> otherDialog = {})
{
    QPointer<QWidget> active = QApplication::activeWindow();
    const QStringList told = messagesDuring(
        [&action] {
            action();
            QTest::qWait(30);
        },
        {}, std::move(otherDialog));
    if (active && active->isVisible() && QApplication::activeWindow() != active)
        activate(active);
    return told;
}

// A barcode scanned in the barcode-only mode (F5), with no message.
inline void scan(const QString &barcode)
{
    EXPECT_TRUE(messagesOf([&] {
        press(Qt::Key_F5);
        type(barcode);
        press(Qt::Key_Return);
    }).isEmpty());
}

// The posting's action, with the payment dialog that follows a retail
// receipt paid in cash by Enter on the amount given and Enter on
// "Prihvati"; the messages shown.
inline QStringList postedAndPaid(const std::function<void()> &post)
{
    return messagesOf(post, [](QWidget *dialog) {
        QWidget *field = QApplication::focusWidget();
        if (dialog->objectName() == QLatin1String("Form117") && field && dialog->isAncestorOf(field))
            QTest::keyClick(field, Qt::Key_Return);
    });
}

} // namespace velto::test::tillkeys
