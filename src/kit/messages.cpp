#include "kit/messages.h"

#include "core/postingerror.h"
#include "db/error.h"
#include "db/transaction.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

namespace velto::kit {

namespace {

const QString title = QStringLiteral("Velto");
// The letter of each answer chooses it, with Alt or alone (a message box
// takes a button's letter typed on its own).
const QString yesAnswer = QStringLiteral("&Da");
const QString noAnswer = QStringLiteral("&Ne");

// Runs the box. The window it was shown over takes the activation back as
// it closes, and with it the focus stands again in the window's field: the
// one the message is about, or the one the user was moving to when the
// message stopped him. Offscreen, or where the window manager activates
// another window, the focus would be nowhere and the next keys lost.
void run(QMessageBox &box, QWidget *parent)
{
    const QPointer<QWidget> window
        = QApplication::activeWindow() ? QApplication::activeWindow() : parent ? parent->window() : nullptr;
    box.exec();
    if (!window || !window->isVisible())
        return;
    if (!window->isActiveWindow())
        window->activateWindow();
    else if (QWidget *field = window->focusWidget(); field && !QApplication::focusWidget())
        field->setFocus(Qt::ActiveWindowFocusReason);
}

// A box with two answers where the second is the default unless asked
// otherwise; true when the first was chosen.
bool twoWay(QWidget *parent, const QString &text, const QString &yes, const QString &no,
            const QString &caption = title, bool yesIsDefault = false)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    QPushButton *yesButton = box.addButton(yes, QMessageBox::YesRole);
    QPushButton *noButton = box.addButton(no, QMessageBox::NoRole);
    yesButton->setObjectName(QStringLiteral("yes"));
    noButton->setObjectName(QStringLiteral("no"));
    box.setDefaultButton(yesIsDefault ? yesButton : noButton);
    box.setEscapeButton(noButton);
    run(box, parent);
    return box.clickedButton() == yesButton;
}

} // namespace

void inform(QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("U redu"), QMessageBox::AcceptRole)->setObjectName(QStringLiteral("ok"));
    run(box, parent);
}

void showError(QWidget *parent, const Error &error)
{
    inform(parent, error.message(), QMessageBox::Critical);
}

void showPostingError(QWidget *parent, const core::PostingError &error)
{
    showError(parent, error);
    inform(parent, error.step(), QMessageBox::Critical);
}

void showFailedPosting(QWidget *parent, const Error &error)
{
    if (const auto *failedStep = dynamic_cast<const core::PostingError *>(&error))
        showPostingError(parent, *failedStep);
    else
        showError(parent, error);
    inform(parent, db::failedTransactionMessage, QMessageBox::Critical);
}

bool ask(QWidget *parent, const QString &text)
{
    return twoWay(parent, text, yesAnswer, noAnswer);
}

bool ask(QWidget *parent, const QString &text, const QString &caption)
{
    return twoWay(parent, text, yesAnswer, noAnswer, caption);
}

bool askYesFirst(QWidget *parent, const QString &text)
{
    return askYesFirst(parent, text, title);
}

bool askYesFirst(QWidget *parent, const QString &text, const QString &caption)
{
    return twoWay(parent, text, yesAnswer, noAnswer, caption, true);
}

bool confirm(QWidget *parent, const QString &text)
{
    return twoWay(parent, text, QStringLiteral("U redu"), QStringLiteral("Odustani"));
}

int choose(QWidget *parent, const QString &caption, const QString &text, const QStringList &answers)
{
    Q_ASSERT(!answers.isEmpty());
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    QList<QPushButton *> buttons;
    for (const QString &answer : answers)
        buttons << box.addButton(answer, QMessageBox::AcceptRole);
    box.setDefaultButton(buttons.first());
    box.setEscapeButton(buttons.last());
    run(box, parent);
    const int chosen = int(buttons.indexOf(box.clickedButton()));
    return chosen < 0 ? int(buttons.size()) - 1 : chosen;
}

} // namespace velto::kit
