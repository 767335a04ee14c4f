#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

// Driving windows offscreen: modal dialogs run their own event loop, so
// what happens in them is scheduled before they open.
namespace velto::test {

// Runs the action on the next modal dialog as soon as it is shown (within
// a few seconds); the dialog is passed in.
void whenModalShown(std::function<void(QWidget *dialog)> action);

// Presses a key on the next modal dialog, as the user would.
void pressOnModal(Qt::Key key);

// Clicks the button with this text on the next modal dialog.
void clickOnModal(const QString &buttonText);

// Answers the next message box with the button of this text and keeps its
// title and text as "title|text".
void answerMessage(const QString &button, QString *text = nullptr);

// Runs the action and closes every message box it shows (a question is
// answered No), keeping their texts: a message that should not come is
// seen, not waited on.
QStringList messagesDuring(const std::function<void()> &action);

// What a test's end-program hook throws: the program ends there, the test
// process does not.
struct EndedAtOnce
{
};

// A child by objectName that must exist.
template<typename T>
T *child(const QWidget *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

// What the window's field of this name shows when, emptied, it is typed
// "1" and the keypad's decimal key: "1," in a number field.
QString typedWithKeypadDecimal(const QWidget *window, const QString &field);

} // namespace velto::test
