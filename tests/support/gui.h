#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class QMessageBox;

// Driving windows offscreen: modal dialogs run their own event loop, so
// what happens in them is scheduled before they open.
namespace velto::test {

// Runs the action on the next modal dialog as soon as it is shown (within
// a few seconds); the dialog is passed in.
void whenModalShown(std::function<void(QWidget *dialog)> action);

// Runs the action on the next message box as soon as it is shown, passing
// over any other modal dialog (a job's progress) shown before it.
void whenMessageShown(std::function<void(QMessageBox *box)> action);

// Presses a key on the next modal dialog, as the user would.
void pressOnModal(Qt::Key key);

// Clicks the button with this text (without the "&" of its letter) on the
// next modal dialog.
void clickOnModal(const QString &buttonText);

// Clicks the box's button of this text (without the "&" of its letter); a
// box without one is closed as Esc closes it, so that a question is
// answered No. True when the box had it.
bool answer(QMessageBox *box, const QString &button = {});

// Answers the next message box with the button of this text and keeps its
// title and text as "title|text".
void answerMessage(const QString &button, QString *text = nullptr);

// Sees each modal dialog shown while it lives, a few milliseconds after it
// is shown, and hands it to the action; a dialog the action leaves open is
// handed again.
class ModalWatch
{
public:
    explicit ModalWatch(std::function<void(QWidget *dialog)> action);
    ModalWatch(const ModalWatch &) = delete;
    ModalWatch &operator=(const ModalWatch &) = delete;

private:
    std::function<void(QWidget *)> m_action;
    QSet<QWidget *> m_handing;
    QTimer m_timer;
};

// The text of the button a test answers this box with; none, or one the
// box lacks: the box is closed as Esc closes it.
using Answer = std::function<QString(const QMessageBox &box)>;

// Answers every message box shown while it lives and keeps their texts in
// turn; any other modal dialog is handed to otherDialog.
class MessageLog
{
public:
    explicit MessageLog(Answer button = {}, std::function<void(QWidget *dialog)> otherDialog = {});

    QStringList texts;

private:
    ModalWatch m_watch;
};

// Runs the action and answers every message box it shows (by default as
// Esc: a question is answered No), keeping their texts: a message that
// should not come is seen, not waited on.
QStringList messagesDuring(const std::function<void()> &action, Answer button = {},
                           std::function<void(QWidget *dialog)> otherDialog = {});

// What a test's end-program hook throws: the program ends there, the test
// process does not.
struct EndedAtOnce
{
};

// Makes the window the active one, as a click on it would (showing it if
// it was never shown): offscreen a window is not active until asked, nor
// again after a message box. A window that does not become active fails
// the test and stops it.
void activate(QWidget *window);

// Where the user's keys go: the control that has the focus, waited for a
// moment (it comes back a moment after a message box closed). With none,
// the test fails and stops there.
QWidget *focused();

// Replaces what the field (a line edit, or an editable combo's) shows by
// the text, typed key by key.
void retype(QWidget *field, const QString &text);

// The control that has the focus in this window, made the active one
// first.
QWidget *focused(QWidget *window);

// The field the user sees of a control: the combo or spin box around an
// inner edit, else the control itself.
QWidget *shownField(QWidget *control);

// Tab from the control that has the focus in the window until the control
// has it, as a user reaches a button by keys. A control that Tab does not
// reach fails the test and stops it.
void tabTo(QWidget *window, QWidget *control);

// Tab to the control, then the key on it.
void keyOn(QWidget *window, QWidget *control, Qt::Key key);

// Posts the opening key on the control (Space on a button, Insert on a
// grid, a function key) and at once the typed text after it, a key press
// and release each ('\n' is Enter), as a fast typist or a barcode scanner
// sends them: none of them is delivered before the caller's event loop
// runs, so they all arrive while the window the key opens is being made,
// and each comes through the window system to the control's window, as a
// desktop delivers it.
void typeAhead(QWidget *opener, Qt::Key openingKey, const QString &typed,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A child by objectName that must exist.
template<typename T>
T *child(const QWidget *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("no child %s in %s %s %s", qPrintable(name), parent->metaObject()->className(), qPrintable(parent->objectName()), qPrintable(parent->windowTitle()));
    return found;
}

// What the window's field of this name shows when, emptied, it is typed
// "1" and the keypad's decimal key: "1," in a number field.
QString typedWithKeypadDecimal(const QWidget *window, const QString &field);

} // namespace velto::test
