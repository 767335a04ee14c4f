#include "kit/keysawaitingfocus.h"

#include <QDialog>
#include <QGuiApplication>
#include <QWindow>

#include <utility>

namespace velto::kit {

namespace {

constexpr uint8_t sentByAClient = 0x80;

KeysAwaitingFocus *keysAwaitingFocus()
{
    static QPointer<KeysAwaitingFocus> filter;
    if (!filter) {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return nullptr;
        filter = new KeysAwaitingFocus(
            [connection](const QList<xcb_key_press_event_t> &keys) {
                for (const xcb_key_press_event_t &key : keys)
                    xcb_send_event(connection, false, key.event, XCB_EVENT_MASK_NO_EVENT,
                                   reinterpret_cast<const char *>(&key));
                xcb_flush(connection);
            },
            qApp);
        qApp->installNativeEventFilter(filter);
    }
    return filter;
}

} // namespace

void holdKeysUntilFocused(QDialog *dialog)
{
    // A window-modal dialog leaves the other windows typing as before.
    if (dialog->windowModality() != Qt::ApplicationModal)
        return;
    if (KeysAwaitingFocus *filter = keysAwaitingFocus())
        filter->await(dialog);
}

KeysAwaitingFocus::KeysAwaitingFocus(HandOn handOn, QObject *parent)
    : QObject(parent)
    , m_handOn(std::move(handOn))
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &KeysAwaitingFocus::focusChanged);
    // Keys that do not come back (their window went meanwhile) hold no
    // others back for longer.
    m_returnWait.setSingleShot(true);
    m_returnWait.setInterval(returnWaitMs);
    connect(&m_returnWait, &QTimer::timeout, this, [this] {
        m_onTheirWay = 0;
        returned();
    });
}

void KeysAwaitingFocus::await(QDialog *dialog)
{
    m_dialog = dialog;
    if (m_onTheirWay == 0)
        m_held.clear(); // left from a dialog that went without the focus
}

bool KeysAwaitingFocus::nativeEventFilter(const QByteArray &type, void *message, qintptr *)
{
    if (type != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    const uint8_t kind = event->response_type & ~sentByAClient;
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
        return false;
    auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
    if ((event->response_type & sentByAClient) && key->pad0 == mark && m_onTheirWay > 0) {
        if (--m_onTheirWay == 0)
            returned();
        return false;
    }
    if (m_onTheirWay > 0 || awaitingFocus(key->event)) {
        m_held.append(*key);
        return true;
    }
    return false;
}

// Once one is held, the later ones queue behind it, also those the desktop
// already hands to the dialog before Qt has given it the focus.
bool KeysAwaitingFocus::awaitingFocus(xcb_window_t window) const
{
    if (!m_dialog || !m_dialog->isVisible() || QGuiApplication::focusWindow() == m_dialog->windowHandle())
        return false;
    return !m_held.isEmpty() || window != m_dialog->internalWinId();
}

void KeysAwaitingFocus::focusChanged(QWindow *window)
{
    if (!m_dialog || window != m_dialog->windowHandle())
        return;
    m_target = std::exchange(m_dialog, nullptr);
    m_targetWindow = m_target->internalWinId();
    if (m_onTheirWay == 0)
        handOnHeld();
}

// Every key sent back is home: the keys typed meanwhile follow, unless a
// dialog opened since still waits for the focus they are meant for.
void KeysAwaitingFocus::returned()
{
    m_returnWait.stop();
    if (!m_dialog)
        handOnHeld();
}

void KeysAwaitingFocus::handOnHeld()
{
    QList<xcb_key_press_event_t> keys = std::exchange(m_held, {});
    if (keys.isEmpty() || !m_target)
        return; // nothing held, or nowhere left to type it
    for (xcb_key_press_event_t &key : keys) {
        key.event = m_targetWindow;
        key.child = XCB_NONE;
        key.pad0 = mark;
    }
    m_onTheirWay += keys.size();
    m_returnWait.start();
    m_handOn(keys);
}

} // namespace velto::kit
