#include "support/gui.h"

#include "kit/typedahead.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace velto::test {

namespace {

// How often the dialog on top is looked at: seldom enough to cost nothing,
// often enough that no test waits on it.
constexpr int lookEvery = 5; // ms

// A dialog on its way to the screen: shown as a widget, its window not yet.
// It takes in what was posted before it (the window kit's typed-ahead
// keys) while the dialog beneath it is still the one on top, which is then
// not the one to hand on.
bool aDialogIsBeingShown()
{
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<const QDialog *>(w) && w->isVisible() && w->windowHandle() && !w->windowHandle()->isVisible())
            return true;
    return false;
}

// Looks for the modal dialog on top until the action takes one; a dialog it
// passes over keeps the wait going.
void poll(std::function<bool(QWidget *)> action, QDeadlineTimer deadline)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && !aDialogIsBeingShown()) {
        if (action(modal))
            return;
        deadline = QDeadlineTimer(5000);
    }
    if (deadline.hasExpired())
        qFatal("no modal dialog was shown");
    QTimer::singleShot(lookEvery,
                       [action = std::move(action), deadline]() mutable { poll(std::move(action), deadline); });
}

// A button's caption as the user reads it, without the mark of its letter.
QString shownCaption(const QAbstractButton *button)
{
    return QString(button->text()).remove(u'&');
}

void whenShown(std::function<bool(QWidget *)> action)
{
    QTimer::singleShot(0, [action = std::move(action)]() mutable { poll(std::move(action), QDeadlineTimer(5000)); });
}

} // namespace

void typeAhead(QWidget *opener, Qt::Key openingKey, const QString &typed, Qt::KeyboardModifiers modifiers)
{
    // Each key is handed to the window system's delivery of the opener's
    // window, as the desktop hands a key to the window that has the focus:
    // a window that a modal dialog blocks by then loses it there, before
    // any filter of the application sees it. Posted, it waits for the event
    // loop, as the desktop's keys wait while the dialog is being made.
    opener->setFocus();
    QPointer<QWindow> window = opener->window()->windowHandle();
    const auto post = [window](Qt::Key key, Qt::KeyboardModifiers mods, const QString &text) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QMetaObject::invokeMethod(
                qApp,
                [window, type, key, mods, text] {
                    if (window)
                        qt_handleKeyEvent(window, type, key, mods, text);
                },
                Qt::QueuedConnection);
    };
    // The window kit takes in what waits in the queue as a desktop has it
    // do, until what was posted here has come.
    kit::setTakingInWaitingInput(true);
    post(openingKey, modifiers, openingKey == Qt::Key_Space ? QStringLiteral(" ") : QString());
    for (const QChar c : typed) {
        if (c == u'\n')
            post(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        else if (c.isLetter())
            post(Qt::Key(Qt::Key_A + (c.toUpper().unicode() - u'A')), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier,
                 c);
        else if (c.isDigit())
            post(Qt::Key(Qt::Key_0 + c.digitValue()), Qt::NoModifier, c);
        else
            post(Qt::Key(c.unicode()), Qt::NoModifier, c);
    }
    QMetaObject::invokeMethod(qApp, [] { kit::setTakingInWaitingInput(false); }, Qt::QueuedConnection);
}

void whenModalShown(std::function<void(QWidget *dialog)> action)
{
    whenShown([action = std::move(action)](QWidget *dialog) {
        action(dialog);
        return true;
    });
}

void whenMessageShown(std::function<void(QMessageBox *box)> action)
{
    whenShown([action = std::move(action)](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (box)
            action(box);
        return box != nullptr;
    });
}

void pressOnModal(Qt::Key key)
{
    whenModalShown([key](QWidget *dialog) {
        QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, key);
    });
}

void clickOnModal(const QString &buttonText)
{
    whenModalShown([buttonText](QWidget *dialog) {
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (shownCaption(button) == buttonText) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        qFatal("no button %s", qPrintable(buttonText));
    });
}

bool answer(QMessageBox *box, const QString &button)
{
    if (!button.isEmpty()) {
        for (QAbstractButton *b : box->buttons()) {
            if (shownCaption(b) == button) {
                b->click();
                return true;
            }
        }
    }
    QTest::keyClick(box, Qt::Key_Escape);
    // A box with no answer for Esc is closed all the same.
    if (box->isVisible())
        box->done(QMessageBox::Cancel);
    return false;
}

void answerMessage(const QString &button, QString *text)
{
    whenModalShown([button, text](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            qFatal("expected a message box");
        if (text)
            *text = box->windowTitle() + QLatin1Char('|') + box->text();
        answer(box, button);
    });
}

ModalWatch::ModalWatch(std::function<void(QWidget *dialog)> action)
    : m_action(std::move(action))
{
    m_timer.setInterval(lookEvery);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible() || m_handing.contains(dialog))
            return;
        // Handed on from a timer of its own: a timer does not fire while its
        // own handler runs, and the action may open the next dialog. By then
        // another may be on top (a window made modal, not run as a dialog,
        // is on top only between dialogs): only the one on top is handed.
        m_handing.insert(dialog);
        QTimer::singleShot(0, &m_timer, [this, dialog, shown = QPointer<QWidget>(dialog)] {
            if (shown && shown->isVisible() && shown == QApplication::activeModalWidget() && !aDialogIsBeingShown())
                m_action(shown);
            m_handing.remove(dialog);
        });
    });
    m_timer.start();
}

MessageLog::MessageLog(Answer button, std::function<void(QWidget *dialog)> otherDialog)
    : m_watch([this, button = std::move(button), otherDialog = std::move(otherDialog)](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            texts << box->text();
            answer(box, button ? button(*box) : QString());
        } else if (otherDialog) {
            otherDialog(dialog);
        }
    })
{
}

QStringList messagesDuring(const std::function<void()> &action, Answer button,
                           std::function<void(QWidget *dialog)> otherDialog)
{
    MessageLog log(std::move(button), std::move(otherDialog));
    action();
    return log.texts;
}

QString typedWithKeypadDecimal(const QWidget *window, const QString &field)
{
    auto *edit = child<QLineEdit>(window, field);
    edit->clear();
    QTest::keyClick(edit, Qt::Key_1);
    QTest::keyClick(edit, Qt::Key_Period, Qt::KeypadModifier);
    return edit->text();
}

namespace {

std::string described(const QWidget *w)
{
    if (!w)
        return "none";
    return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
        .toStdString();
}

// A helper cannot end its caller's test with ASSERT: it fails the test and
// throws, which ends the test body (and aborts, with the reason, inside an
// event loop, as a crash would).
[[noreturn]] void stop(const std::string &why)
{
    ADD_FAILURE() << why;
    throw std::runtime_error(why);
}

} // namespace

void activate(QWidget *window)
{
    if (!window)
        stop("no window to make active");
    // A window not shown yet is shown; one closed stays closed.
    if (!window->testAttribute(Qt::WA_WState_ExplicitShowHide))
        window->show();
    if (!window->isVisible())
        stop("window " + described(window) + " is closed");
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        stop("window " + described(window) + " is not active; the active one: "
            + described(QApplication::activeWindow()));
}

void retype(QWidget *field, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    else if (auto *combo = qobject_cast<QComboBox *>(field); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    QTest::keyClicks(field, text);
}

QWidget *shownField(QWidget *control)
{
    if (!control)
        return nullptr;
    QWidget *parent = control->parentWidget();
    if (parent && (qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent)))
        return parent;
    return control;
}

QWidget *focused()
{
    if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000))
        stop("no control has the focus; the active window: " + described(QApplication::activeWindow()));
    return QApplication::focusWidget();
}

QWidget *focused(QWidget *window)
{
    activate(window);
    QWidget *w = window->focusWidget();
    if (!w)
        stop("no control of " + described(window) + " has the focus");
    return w;
}

void tabTo(QWidget *window, QWidget *control)
{
    for (int i = 0; i < 30 && !control->hasFocus(); ++i)
        QTest::keyClick(focused(window), Qt::Key_Tab);
    if (!control->hasFocus())
        stop("Tab does not reach " + described(control));
}

void keyOn(QWidget *window, QWidget *control, Qt::Key key)
{
    tabTo(window, control);
    QTest::keyClick(control, key);
}

} // namespace velto::test
