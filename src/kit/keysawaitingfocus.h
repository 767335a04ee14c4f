#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

#include <xcb/xcb.h>

class QDialog;
class QWindow;

namespace velto::kit {

// Between a modal dialog's window appearing and its taking the focus, an X
// desktop still hands the keys typed to the window beneath, which the
// dialog already blocks, and Qt drops them there. From the dialog's
// showing those keys are held back and, once the dialog has the focus,
// handed to it again through the window system, in their order and with
// the keys typed after them behind them. Elsewhere this does nothing.
void holdKeysUntilFocused(QDialog *dialog);

// The X event filter behind it, given how a key is handed on (sent to the
// dialog's window, it comes back to this program behind what the X server
// already holds for it, marked as sent by a client).
class KeysAwaitingFocus : public QObject, public QAbstractNativeEventFilter
{
public:
    using HandOn = std::function<void(const QList<xcb_key_press_event_t> &keys)>;

    explicit KeysAwaitingFocus(HandOn handOn, QObject *parent = nullptr);

    void await(QDialog *dialog);
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *result) override;

private:
    bool awaitingFocus(xcb_window_t window) const;
    void focusChanged(QWindow *window);
    void handOnHeld();

    HandOn m_handOn;
    QPointer<QDialog> m_dialog;
    xcb_window_t m_target = XCB_NONE;
    QList<xcb_key_press_event_t> m_held;
    int m_onTheirWay = 0;
};

} // namespace velto::kit
