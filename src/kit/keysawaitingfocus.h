#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

#include <xcb/xcb.h>

class QDialog;
class QWindow;

namespace velto::kit {

// Between an application-modal dialog's window appearing and its taking
// the focus, an X desktop still hands the keys typed to the window
// beneath, which the dialog already blocks, and Qt drops them there. From
// the dialog's showing those keys are held back and, once the dialog has
// the focus, sent back through the X server, so that Qt takes them as
// typed into the dialog, in their order and with the keys typed after them
// behind them. Elsewhere this does nothing.
void holdKeysUntilFocused(QDialog *dialog);

// The X event filter behind it, given how the held keys are sent back to
// this program (they return marked as sent by a client, with the mark of
// the filter).
class KeysAwaitingFocus : public QObject, public QAbstractNativeEventFilter
{
public:
    using HandOn = std::function<void(const QList<xcb_key_press_event_t> &keys)>;

    // What a key sent back carries in its padding, which the X server
    // leaves as sent: keys other programs send are not taken for ours.
    static constexpr uint8_t mark = 0x56;
    // How long keys sent back may take to return before holding ends.
    static constexpr int returnWaitMs = 500;

    explicit KeysAwaitingFocus(HandOn handOn, QObject *parent = nullptr);

    void await(QDialog *dialog);
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *result) override;

private:
    bool awaitingFocus(xcb_window_t window) const;
    void focusChanged(QWindow *window);
    void handOnHeld();
    void returned();

    HandOn m_handOn;
    QPointer<QDialog> m_dialog;
    QPointer<QDialog> m_target;
    xcb_window_t m_targetWindow = XCB_NONE;
    QList<xcb_key_press_event_t> m_held;
    int m_onTheirWay = 0;
    QTimer m_returnWait;
};

} // namespace velto::kit
