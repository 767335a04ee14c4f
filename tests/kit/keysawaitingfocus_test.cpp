// Keys an X desktop hands to the window beneath a dialog that has not yet
// got the focus: held back, then sent back to the dialog in the order
// typed, the keys typed meanwhile behind them.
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

enum class From { Desktop, Returned, OtherProgram };

xcb_key_press_event_t key(WId window, uint8_t code, From from = From::Desktop)
{
    xcb_key_press_event_t k {};
    k.response_type = XCB_KEY_PRESS | (from == From::Desktop ? 0 : sentByAClient);
    k.detail = code;
    k.event = xcb_window_t(window);
    if (from == From::Returned)
        k.pad0 = kit::KeysAwaitingFocus::mark;
    return k;
}

bool focusReaches(QWidget *w)
{
    return QTest::qWaitFor([w] { return QGuiApplication::focusWindow() == w->windowHandle(); });
}

class KeysAwaitingFocusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::activate(&beneath);
        dialog.show(); // the window system gives it the focus a moment later
        filter.await(&dialog);
    }

    // Whether the filter kept the key from Qt.
    bool arrives(xcb_key_press_event_t k) { return filter.nativeEventFilter("xcb_generic_event_t", &k, nullptr); }

    // Each key sent back comes home.
    void returnHandedOn()
    {
        for (const xcb_key_press_event_t &k : std::exchange(handed, {}))
            EXPECT_FALSE(arrives(key(k.event, k.detail, From::Returned)));
    }

    QList<uint8_t> codesHandedOn(WId to) const
    {
        QList<uint8_t> codes;
        for (const xcb_key_press_event_t &k : handed) {
            EXPECT_EQ(k.event, xcb_window_t(to));
            codes << k.detail;
        }
        return codes;
    }

    QWidget beneath;
    QDialog dialog {&beneath};
    QList<xcb_key_press_event_t> handed;
    kit::KeysAwaitingFocus filter {[this](const QList<xcb_key_press_event_t> &keys) { handed << keys; }};
};

TEST_F(KeysAwaitingFocusTest, KeysForTheWindowBeneathReachTheDialogOnceFocusedInTheirOrder)
{
    EXPECT_TRUE(arrives(key(beneath.winId(), 1)));
    EXPECT_TRUE(arrives(key(beneath.winId(), 2)));
    // Already the dialog's, but typed after the two held: it queues behind.
    EXPECT_TRUE(arrives(key(dialog.winId(), 3)));
    EXPECT_TRUE(handed.isEmpty());

    ASSERT_TRUE(focusReaches(&dialog));
    EXPECT_EQ(codesHandedOn(dialog.winId()), (QList<uint8_t> {1, 2, 3}));

    // Typed while those are on their way back, and one another program
    // sends: both wait until the last of ours is back.
    EXPECT_TRUE(arrives(key(dialog.winId(), 4)));
    EXPECT_TRUE(arrives(key(dialog.winId(), 5, From::OtherProgram)));
    returnHandedOn();
    EXPECT_EQ(codesHandedOn(dialog.winId()), (QList<uint8_t> {4, 5}));
    returnHandedOn();

    // Nothing held any more: keys go straight on.
    EXPECT_FALSE(arrives(key(dialog.winId(), 6)));
}

TEST_F(KeysAwaitingFocusTest, KeysWaitForADialogOpenedWhileOthersAreOnTheirWay)
{
    EXPECT_TRUE(arrives(key(beneath.winId(), 1)));
    ASSERT_TRUE(focusReaches(&dialog));
    handed.clear(); // on their way back

    QDialog second(&dialog);
    second.show();
    filter.await(&second);
    EXPECT_TRUE(arrives(key(dialog.winId(), 2)));
    EXPECT_FALSE(arrives(key(dialog.winId(), 1, From::Returned)));
    EXPECT_TRUE(handed.isEmpty()) << "sent before the second dialog has the focus, Qt would drop it";

    ASSERT_TRUE(focusReaches(&second));
    EXPECT_EQ(codesHandedOn(second.winId()), (QList<uint8_t> {2}));
}

TEST_F(KeysAwaitingFocusTest, KeysThatDoNotComeBackHoldNoOthersLonger)
{
    EXPECT_TRUE(arrives(key(beneath.winId(), 1)));
    ASSERT_TRUE(focusReaches(&dialog));
    handed.clear(); // lost on the way
    EXPECT_TRUE(arrives(key(dialog.winId(), 2)));

    QTest::qWait(kit::KeysAwaitingFocus::returnWaitMs + 100);
    EXPECT_EQ(codesHandedOn(dialog.winId()), (QList<uint8_t> {2}));
    returnHandedOn();
    EXPECT_FALSE(arrives(key(dialog.winId(), 3)));
}

TEST_F(KeysAwaitingFocusTest, KeysPassWhereNoDialogAwaitsTheFocus)
{
    xcb_button_press_event_t click {};
    click.response_type = XCB_BUTTON_PRESS;
    click.event = xcb_window_t(beneath.winId());
    EXPECT_FALSE(filter.nativeEventFilter("xcb_generic_event_t", &click, nullptr));

    EXPECT_TRUE(arrives(key(beneath.winId(), 1)));
    dialog.hide(); // gone before it got the focus: what it held goes with it
    EXPECT_FALSE(arrives(key(beneath.winId(), 2)));
    filter.await(nullptr);
    EXPECT_FALSE(arrives(key(beneath.winId(), 3)));
    ASSERT_TRUE(focusReaches(&beneath));
    EXPECT_TRUE(handed.isEmpty());
}

} // namespace
