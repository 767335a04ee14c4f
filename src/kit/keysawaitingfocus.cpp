#include "kit/keysawaitingfocus.h"

#include <QAbstractNativeEventFilter>
#include <QDialog>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QWindow>

#include <xcb/xcb.h>

namespace velto::kit {

namespace {

constexpr uint8_t sentByAClient = 0x80;

class KeysAwaitingFocus : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit KeysAwaitingFocus(xcb_connection_t *connection)
        : QObject(qApp)
        , m_connection(connection)
    {
        qApp->installNativeEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &KeysAwaitingFocus::focusChanged);
    }

    void await(QDialog *dialog)
    {
        m_dialog = dialog;
        if (m_onTheirWay == 0)
            m_held.clear();
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto *event = static_cast<xcb_generic_event_t *>(message);
        const uint8_t kind = event->response_type & ~sentByAClient;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
        if ((event->response_type & sentByAClient) && m_onTheirWay > 0) {
            // One handed on comes back; the keys typed meanwhile follow.
            if (--m_onTheirWay == 0)
                handOn();
            return false;
        }
        // Once one is held, the later ones queue behind it, also those the
        // desktop already hands to the dialog before Qt has given it the
        // focus.
        if (m_onTheirWay > 0 || awaitingFocus(key->event)) {
            m_held.append(*key);
            return true;
        }
        return false;
    }

private:
    bool awaitingFocus(xcb_window_t window) const
    {
        if (!m_dialog || !m_dialog->isVisible() || QGuiApplication::focusWindow() == m_dialog->windowHandle())
            return false;
        return !m_held.isEmpty() || window != m_dialog->winId();
    }

    void focusChanged(QWindow *window)
    {
        if (!m_dialog || window != m_dialog->windowHandle())
            return;
        m_target = m_dialog->winId();
        m_dialog = nullptr;
        if (m_onTheirWay == 0)
            handOn();
    }

    // Sent to the dialog's own window, a key comes back to this program
    // behind what the window system already holds for it, and Qt takes it
    // as typed there, with the modifiers it was typed with.
    void handOn()
    {
        const QList<xcb_key_press_event_t> keys = std::exchange(m_held, {});
        for (xcb_key_press_event_t key : keys) {
            key.event = m_target;
            key.child = XCB_NONE;
            xcb_send_event(m_connection, false, m_target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&key));
            ++m_onTheirWay;
        }
        if (!keys.isEmpty())
            xcb_flush(m_connection);
    }

    xcb_connection_t *m_connection;
    QPointer<QDialog> m_dialog;
    xcb_window_t m_target = XCB_NONE;
    QList<xcb_key_press_event_t> m_held;
    int m_onTheirWay = 0;
};

KeysAwaitingFocus *keysAwaitingFocus()
{
    static QPointer<KeysAwaitingFocus> filter;
    if (!filter) {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection())
            return nullptr;
        filter = new KeysAwaitingFocus(x11->connection());
    }
    return filter;
}

} // namespace

void holdKeysUntilFocused(QDialog *dialog)
{
    if (KeysAwaitingFocus *filter = keysAwaitingFocus())
        filter->await(dialog);
}

} // namespace velto::kit
