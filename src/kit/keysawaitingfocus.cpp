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
    if (KeysAwaitingFocus *filter = keysAwaitingFocus())
        filter->await(dialog);
}

KeysAwaitingFocus::KeysAwaitingFocus(HandOn handOn, QObject *parent)
    : QObject(parent)
    , m_handOn(std::move(handOn))
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &KeysAwaitingFocus::focusChanged);
}

void KeysAwaitingFocus::await(QDialog *dialog)
{
    m_dialog = dialog;
    if (m_onTheirWay == 0)
        m_held.clear();
}

bool KeysAwaitingFocus::nativeEventFilter(const QByteArray &type, void *message, qintptr *)
{
    if (type != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    const uint8_t kind = event->response_type & ~sentByAClient;
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
        return false;
    if ((event->response_type & sentByAClient) && m_onTheirWay > 0) {
        // One handed on comes back; the keys typed meanwhile follow.
        if (--m_onTheirWay == 0)
            handOnHeld();
        return false;
    }
    auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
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
    return !m_held.isEmpty() || window != m_dialog->winId();
}

void KeysAwaitingFocus::focusChanged(QWindow *window)
{
    if (!m_dialog || window != m_dialog->windowHandle())
        return;
    m_target = m_dialog->winId();
    m_dialog = nullptr;
    if (m_onTheirWay == 0)
        handOnHeld();
}

void KeysAwaitingFocus::handOnHeld()
{
    QList<xcb_key_press_event_t> keys = std::exchange(m_held, {});
    if (keys.isEmpty())
        return;
    for (xcb_key_press_event_t &key : keys) {
        key.event = m_target;
        key.child = XCB_NONE;
    }
    m_onTheirWay += keys.size();
    m_handOn(keys);
}

} // namespace velto::kit
