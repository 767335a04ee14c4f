#include "kit/enternavigation.h"

#include "kit/accesskeys.h"
#include "kit/typedahead.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace velto::kit {

namespace {

const char windowProperty[] = "velto_enterMovesFocus";
const char keepProperty[] = "velto_keepEnter";
const char firstProperty[] = "velto_firstInTabOrder";
// What tabAfter ties: the field's control, and the control's field.
const char followerProperty[] = "velto_tabFollower";
const char leaderProperty[] = "velto_tabLeader";
const char escapeClosesProperty[] = "velto_escapeCloses";

QWidget *tiedTo(const QWidget *w, const char *tie)
{
    return qobject_cast<QWidget *>(w->property(tie).value<QObject *>());
}

// The field the user sees: the combo or spin box around an inner line edit.
const QWidget *fieldOf(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    if (parent && (qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent)))
        return parent;
    return w;
}

bool isEntryField(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QComboBox *>(w);
}

// A check box or an option: Enter passes it on as it does a field.
bool isChoice(const QWidget *w)
{
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    return button && button->isCheckable() && !qobject_cast<const QPushButton *>(w);
}

// What a dialog may open on: a field, a choice, a list or a note.
bool isFirstFieldKind(const QWidget *w)
{
    return isEntryField(fieldOf(w)) || isChoice(w) || qobject_cast<const QAbstractScrollArea *>(w);
}

bool takesTab(const QWidget *w, const QWidget *window)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window);
}

// Whether the field sits in a window that asked for it; a child window of
// the main window is not a top-level window, so every ancestor up to the
// window is asked. A dialog or message box opened over such a window keeps
// its own keys.
bool inEnterWindow(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (w->property(windowProperty).toBool())
            return true;
        if (w->isWindow())
            return false;
    }
    return false;
}

// A cell's editor in a grid: Enter ends the edit there, as Tab would not.
bool editsACell(const QWidget *w)
{
    for (w = w->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(w))
            return true;
    return false;
}

// Where the window's tab order begins: the control it named, else the
// first in the focus chain.
QWidget *tabOrderStart(QWidget *window)
{
    auto *first = qobject_cast<QWidget *>(window->property(firstProperty).value<QObject *>());
    return first && window->isAncestorOf(first) ? first : window->nextInFocusChain();
}

// A dialog opens on the field its window chose, or else on the first one
// in the tab order: never on a button, where a typed space would press it.
void focusChosenOrFirstField(QWidget *dialog)
{
    if (const QWidget *chosen = dialog->focusWidget(); chosen && chosen != dialog && isFirstFieldKind(chosen))
        return;
    focusFirstField(dialog);
}

// What a dialog's Esc does instead of pressing its "Odustani".
class EscapeAction : public QObject
{
public:
    EscapeAction(QDialog *dialog, std::function<void()> action)
        : QObject(dialog)
        , run(std::move(action))
    {
    }
    const std::function<void()> run;
};

// The dialog a key is pressed in; a message box keeps its own Esc.
QDialog *dialogOf(QWidget *w)
{
    auto *dialog = qobject_cast<QDialog *>(w->window());
    return dialog && !qobject_cast<QMessageBox *>(dialog) ? dialog : nullptr;
}

// Esc in a dialog: what it asked for, else its "Odustani" pressed, else
// the dialog rejected. Taken before the field sees it, so that a field
// that lets only some keys through (a number search box) cannot keep the
// user in a list.
void escapeFrom(QDialog *dialog)
{
    for (const QObject *child : dialog->children()) {
        if (const auto *action = dynamic_cast<const EscapeAction *>(child)) {
            action->run();
            return;
        }
    }
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == u"Odustani" && button->window() == dialog && button->isEnabled()
            && button->isVisibleTo(dialog)) {
            button->click();
            return;
        }
    }
    dialog->reject();
}

// The child window an Esc has reached with no field of it taking the key:
// the frame of one in the main window's area, or a window shown on its own
// where there is no area, closed as its close button closes it.
bool closeOnEscapeReached(QWidget *w)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(w)) {
        frame->close();
        return true;
    }
    if (!w->isWindow() || !w->property(escapeClosesProperty).toBool())
        return false;
    w->close();
    return true;
}

bool isCtrlF4(const QKeyEvent *key)
{
    return key->key() == Qt::Key_F4 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// The child window Ctrl+F4 closes: the active one of the window's area of
// child windows (none in a dialog, which has no such area).
QMdiSubWindow *activeChildWindow(const QWidget *w)
{
    const auto *area = w->window()->findChild<QMdiArea *>();
    return area ? area->activeSubWindow() : nullptr;
}

// One filter on the application sees every key before the field does, and
// so also the fields a window adds after it was set up.
class KeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (takeTypedAhead(watched, event))
            return true;
        if (!watched->isWidgetType())
            return false;
        if (event->type() == QEvent::Show) {
            if (auto *menu = qobject_cast<QMenu *>(watched))
                giveAccessKeys(menu->actions());
            if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow()) {
                if (!takeInWaitingInput(dialog))
                    return true; // answered (or deleted) while the waiting input came in
                focusChosenOrFirstField(dialog);
                typeHeldKeys(dialog);
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = static_cast<QWidget *>(watched);
        if (isCtrlF4(key)) {
            QMdiSubWindow *child = activeChildWindow(widget);
            if (!child)
                return false;
            // Taken before any shortcut of the platform (Ctrl+F4 on
            // Windows only), so that it works alike everywhere.
            if (event->type() == QEvent::ShortcutOverride)
                event->accept();
            else
                child->close(); // as its close button: the window asks first
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const bool escape = key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & ~Qt::KeypadModifier);
        if ((!escape && !enter) || editsACell(widget))
            return false;
        if (escape) {
            if (QDialog *dialog = dialogOf(widget)) {
                escapeFrom(dialog);
                return true;
            }
            // Seen again as the key climbs from the field that left it.
            return closeOnEscapeReached(widget);
        }
        const QWidget *field = fieldOf(widget);
        if (field->property(keepProperty).toBool())
            return false;
        // A focused button is pressed in every window, as Space presses it.
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            if (button->isEnabled())
                button->click();
            return true;
        }
        if (!inEnterWindow(widget))
            return false;
        if (!isEntryField(widget) && !isChoice(widget))
            return false;
        if (const auto *combo = qobject_cast<const QComboBox *>(field); combo && combo->view()->isVisible())
            return false; // Enter picks the item of an open list
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &tab);
        if (QWidget *control = tiedTo(field, followerProperty); control && QApplication::focusWidget() == control)
            QCoreApplication::sendEvent(control, &tab);
        return true;
    }
};

// Enter in one field, moving the focus to the first target that can take
// it.
class EnterTarget : public QObject
{
public:
    EnterTarget(QWidget *field, std::initializer_list<QWidget *> targets, EnterKey key)
        : QObject(field)
        , m_key(key)
    {
        for (QWidget *target : targets)
            m_targets.append(target);
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *press = static_cast<QKeyEvent *>(event);
        if ((press->key() != Qt::Key_Return && press->key() != Qt::Key_Enter)
            || (press->modifiers() & ~Qt::KeypadModifier))
            return false;
        for (const QPointer<QWidget> &target : std::as_const(m_targets)) {
            if (target && target->isEnabled() && target->isVisibleTo(target->window())) {
                target->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        return m_key == EnterKey::Dropped;
    }

private:
    QList<QPointer<QWidget>> m_targets;
    EnterKey m_key;
};

} // namespace

void installSharedKeys()
{
    static KeyFilter *filter = nullptr;
    if (!filter) {
        filter = new KeyFilter(qApp);
        qApp->installEventFilter(filter);
        // The file dialogs are the program's own, never the desktop's: the
        // keys typed while one opens reach its field as in every dialog.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }
}

void enterMovesFocus(QWidget *window)
{
    installSharedKeys();
    window->setProperty(windowProperty, true);
}

void onEscape(QDialog *dialog, std::function<void()> action)
{
    new EscapeAction(dialog, std::move(action));
}

void focusFirstField(QWidget *window)
{
    QWidget *start = tabOrderStart(window);
    QWidget *w = start;
    do {
        // A child window's chain runs on through the main window's.
        if (w == window || !window->isAncestorOf(w))
            continue;
        if (isFirstFieldKind(w) && takesTab(w, window)) {
            if (isChoice(w) && qobject_cast<const QAbstractButton *>(w)->autoExclusive()
                && !qobject_cast<const QAbstractButton *>(w)->isChecked())
                continue; // Tab reaches an option group at its chosen option
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    } while ((w = w->nextInFocusChain()) && w != start);
}

void closeOnEscape(QWidget *window)
{
    window->setProperty(escapeClosesProperty, true);
}

void setFirstInTabOrder(QWidget *control)
{
    control->window()->setProperty(firstProperty, QVariant::fromValue<QObject *>(control));
}

void tabAfter(QWidget *field, QWidget *control)
{
    field->setProperty(followerProperty, QVariant::fromValue<QObject *>(control));
    control->setProperty(leaderProperty, QVariant::fromValue<QObject *>(field));
    QWidget::setTabOrder(field, control);
}

void keepTabTies(const QList<QWidget *> &order)
{
    for (QWidget *w : order) {
        if (QWidget *control = tiedTo(w, followerProperty))
            QWidget::setTabOrder(w, control);
        if (QWidget *field = tiedTo(w, leaderProperty))
            QWidget::setTabOrder(field, w);
    }
}

void keepEnter(QWidget *field)
{
    field->setProperty(keepProperty, true);
}

void enterMovesTo(QWidget *field, std::initializer_list<QWidget *> targets, EnterKey key)
{
    // The window-wide Enter navigation, where there is one, leaves the key to us.
    keepEnter(field);
    new EnterTarget(field, targets, key);
}

} // namespace velto::kit
