// Keys an X desktop hands to the window beneath a dialog that has not yet
// got the focus: held back, then handed to the dialog in the order typed.
#include "kit/keysawaitingfocus.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

using namespace velto;

namespace {

constexpr uint8_t sentByAClient = 0x80;

xcb_key_press_event_t key(WId window, uint8_t code, bool handedOn = false)
{
    xcb_key_press_event_t k {};
    k.response_type = XCB_KEY_PRESS | (handedOn ? sentByAClient : 0);
    k.detail = code;
    k.event = xcb_window_t(window);
    k.child = 7;
    return k;
}

class KeysAwaitingFocusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::activate(&beneath);
        dialog.show(); // the window system activates it later
    }

    // Whether the filter kept the key from Qt.
    bool arrives(xcb_key_press_event_t k) { return filter.nativeEventFilter("xcb_generic_event_t", &k, nullptr); }

    QList<uint8_t> codesHandedOn() const
    {
        QList<uint8_t> codes;
        for (const xcb_key_press_event_t &k : handed)
            codes << k.detail;
        return codes;
    }

    QWidget beneath;
    QDialog dialog {&beneath};
    QList<xcb_key_press_event_t> handed;
    kit::KeysAwaitingFocus filter {[this](const QList<xcb_key_press_event_t> &keys) { handed << keys; }};
};

TEST_F(KeysAwaitingFocusTest, KeysForTheWindowBeneathReachTheDialogOnceFocusedInTheirOrder)
{
    filter.await(&dialog);
    EXPECT_TRUE(arrives(key(beneath.winId(), 1)));
    EXPECT_TRUE(arrives(key(beneath.winId(), 2)));
    // Already the dialog's, but typed after the two held: it queues behind.
    EXPECT_TRUE(arrives(key(dialog.winId(), 3)));
    EXPECT_TRUE(handed.isEmpty());

    ASSERT_TRUE(QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == dialog.windowHandle(); }));
    EXPECT_EQ(codesHandedOn(), (QList<uint8_t> {1, 2, 3}));
    for (const xcb_key_press_event_t &k : handed) {
        EXPECT_EQ(k.event, xcb_window_t(dialog.winId()));
        EXPECT_EQ(k.child, xcb_window_t(XCB_NONE));
    }

    // Typed while those are on their way back: held until the last is back.
    EXPECT_TRUE(arrives(key(dialog.winId(), 4)));
    EXPECT_FALSE(arrives(key(dialog.winId(), 1, true)));
    EXPECT_FALSE(arrives(key(dialog.winId(), 2, true)));
    EXPECT_EQ(codesHandedOn(), (QList<uint8_t> {1, 2, 3}));
    EXPECT_FALSE(arrives(key(dialog.winId(), 3, true)));
    EXPECT_EQ(codesHandedOn(), (QList<uint8_t> {1, 2, 3, 4}));
    EXPECT_FALSE(arrives(key(dialog.winId(), 4, true)));

    // Nothing held any more: keys go straight on.
    EXPECT_FALSE(arrives(key(dialog.winId(), 5)));
}

TEST_F(KeysAwaitingFocusTest, KeysPassWhenNoDialogAwaitsTheFocus)
{
    EXPECT_FALSE(arrives(key(beneath.winId(), 1)));

    filter.await(&dialog);
    dialog.hide(); // gone before it got the focus
    EXPECT_FALSE(arrives(key(beneath.winId(), 2)));

    xcb_button_press_event_t click {};
    click.response_type = XCB_BUTTON_PRESS;
    click.event = xcb_window_t(beneath.winId());
    dialog.show();
    filter.await(&dialog);
    EXPECT_FALSE(filter.nativeEventFilter("xcb_generic_event_t", &click, nullptr));
    EXPECT_TRUE(handed.isEmpty());
}

} // namespace
