#include "kit/typedahead.h"

#include "kit/enternavigation.h"
#include "kit/keysawaitingfocus.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

#include <optional>
#include <utility>

namespace velto::kit {

namespace {

// The window the event came to: a widget's, or the one a window handle
// belongs to.
QWidget *topLevelOf(QObject *watched)
{
    if (watched->isWidgetType())
        return static_cast<QWidget *>(watched)->window();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowHandle() == watched)
            return w;
    return nullptr;
}

// The dialog on top that blocks the window the key arrived at: a fast
// typist or a scanner sends its keys as the button that opens a dialog is
// pressed, and those keys still arrive at the window beneath it. A message
// box is left out: keys typed ahead never answer a question not yet seen.
QDialog *dialogTypedAhead(QObject *watched)
{
    auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!modal || qobject_cast<QMessageBox *>(modal) || !modal->isVisible())
        return nullptr;
    const QWidget *target = topLevelOf(watched);
    if (!target)
        return nullptr;
    for (const QWidget *w = target; w; w = w->parentWidget())
        if (w == modal)
            return nullptr; // the dialog itself, or a list it dropped down
    return modal;
}

// Hands the key on to the field the dialog opened on, as if it had been
// typed there. The dialog is made the active window first, as the window
// system would have done before the key: its field sees its focus (and
// selects its text) before the key arrives.
void typeInto(QDialog *dialog, const QKeyEvent *key)
{
    if (QApplication::activeWindow() != dialog)
        QApplication::setActiveWindow(dialog);
    if (!dialog->focusWidget())
        focusFirstField(dialog);
    QWidget *field = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
    QCoreApplication::sendEvent(field, &copy);
}

// The keys typed while a modal dialog was being made, held until it is
// shown; they live and go with the dialog.
class HeldKeys : public QObject
{
public:
    using QObject::QObject;
    struct Key
    {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool autoRepeat;
        int count;
    };
    QList<Key> keys;
};

HeldKeys *heldKeysOf(const QDialog *dialog)
{
    for (QObject *child : dialog->children())
        if (auto *held = dynamic_cast<HeldKeys *>(child))
            return held;
    return nullptr;
}

// The modal dialog whose window is about to be shown, while the input the
// window system still holds for the program is taken in, and the windows
// it is about to block: input to a window shown meanwhile (a message of
// work that ran in that time) is left to that window.
QPointer<QDialog> dialogBeingShown;
QList<QPointer<QWidget>> windowsBeneath;

// Whether the waiting input is taken in: where a desktop queues the typing,
// unless told otherwise. The offscreen platform queues none of its own.
std::optional<bool> takingInWaitingInput;

bool takesInWaitingInput()
{
    if (!takingInWaitingInput)
        takingInWaitingInput = QGuiApplication::platformName() != QLatin1String("offscreen");
    return *takingInWaitingInput;
}

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

bool isBeneath(QObject *watched)
{
    const QWidget *window = topLevelOf(watched);
    return window && windowsBeneath.contains(window);
}

// Input that reaches another window while the dialog is being shown: keys
// are held for the dialog, a Shortcut override is accepted so that the key
// comes as a key rather than as a shortcut of the window beneath, and
// mouse buttons are dropped, as they are over a window the dialog blocks.
bool holdFor(QDialog *dialog, QObject *watched, QEvent *event)
{
    if (!isUserInput(event->type()) || !isBeneath(watched))
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        HeldKeys *held = heldKeysOf(dialog);
        if (!held)
            held = new HeldKeys(dialog);
        const auto *key = static_cast<const QKeyEvent *>(event);
        held->keys.append({ key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count() });
    }
    return true;
}

const char reshowingProperty[] = "velto_reshowingAfterTakingIn";

// What ran while the waiting input came in may have finished the dialog
// already (answered it, closed it): Qt still puts its window on the screen
// once the dialog's showing goes on, and the dialog's own loop would wait
// there for an answer already given. The dialog is shown once more and
// hidden, which ends that loop with the result given, its signals not sent
// again.
void endAfterShowing(QDialog *dialog)
{
    QMetaObject::invokeMethod(
        dialog,
        [dialog] {
            if (!dialog->isHidden())
                return;
            dialog->setProperty(reshowingProperty, true);
            dialog->setVisible(true);
            dialog->setVisible(false);
            dialog->setProperty(reshowingProperty, false);
        },
        Qt::QueuedConnection);
}

} // namespace

// A modal dialog is made before it is shown, and what is typed meanwhile
// waits in the window system's queue. Once its window is shown, the window
// system hands those keys to the window that had the focus, the one the
// dialog now blocks, and Qt drops them there before any filter of the
// program sees them. So, as the dialog is about to be shown, the waiting
// input is taken in first, while the window beneath still takes it: its
// keys are held and typed into the dialog's field once the dialog is shown.
// Timers and sockets wait; the events posted before run as the dialog's own
// loop would run them, in a loop one level deeper as that one is, so that
// nothing the opener left for its own loop to delete goes early.
bool takeInWaitingInput(QDialog *dialog)
{
    if (dialogBeingShown || qobject_cast<QMessageBox *>(dialog) || dialog->windowModality() == Qt::NonModal
        || dialog->property(reshowingProperty).toBool() || !takesInWaitingInput())
        return true;
    dialogBeingShown = dialog;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != dialog && w->isVisible())
            windowsBeneath.append(w);
    QEventLoop loop;
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    loop.exec(QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
    windowsBeneath.clear();
    const QPointer<QDialog> shown = std::exchange(dialogBeingShown, nullptr);
    if (!shown)
        return false;
    if (shown->isHidden()) {
        endAfterShowing(shown);
        return false;
    }
    holdKeysUntilFocused(shown);
    return true;
}

// Once the dialog is shown, the held keys go to the field it opened on, in
// their order.
void typeHeldKeys(QDialog *dialog)
{
    HeldKeys *held = heldKeysOf(dialog);
    if (!held)
        return;
    QMetaObject::invokeMethod(
        held,
        [dialog, held] {
            const QList<HeldKeys::Key> keys = std::exchange(held->keys, {});
            QPointer<QDialog> alive = dialog;
            for (const HeldKeys::Key &k : keys) {
                if (!alive || !alive->isVisible())
                    return;
                const QKeyEvent key(k.type, k.key, k.modifiers, k.text, k.autoRepeat, ushort(k.count));
                typeInto(dialog, &key);
            }
        },
        Qt::QueuedConnection);
}

bool takeTypedAhead(QObject *watched, QEvent *event)
{
    if (dialogBeingShown && holdFor(dialogBeingShown, watched, event))
        return true;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    QDialog *dialog = dialogTypedAhead(watched);
    if (!dialog)
        return false;
    typeInto(dialog, static_cast<QKeyEvent *>(event));
    return true;
}

void setTakingInWaitingInput(bool on)
{
    takingInWaitingInput = on;
}

} // namespace velto::kit
