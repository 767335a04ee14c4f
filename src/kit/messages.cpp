#include "kit/messages.h"

#include "core/postingerror.h"
#include "db/error.h"

#include <QPushButton>

namespace velto::kit {

namespace {

const QString title = QStringLiteral("Velto");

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
    box.exec();
    return box.clickedButton() == yesButton;
}

} // namespace

void inform(QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("U redu"), QMessageBox::AcceptRole)->setObjectName(QStringLiteral("ok"));
    box.exec();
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

bool ask(QWidget *parent, const QString &text)
{
    return twoWay(parent, text, QStringLiteral("Da"), QStringLiteral("Ne"));
}

bool ask(QWidget *parent, const QString &text, const QString &caption)
{
    return twoWay(parent, text, QStringLiteral("Da"), QStringLiteral("Ne"), caption);
}

bool askYesFirst(QWidget *parent, const QString &text)
{
    return twoWay(parent, text, QStringLiteral("Da"), QStringLiteral("Ne"), title, true);
}

bool confirm(QWidget *parent, const QString &text)
{
    return twoWay(parent, text, QStringLiteral("U redu"), QStringLiteral("Odustani"));
}

} // namespace velto::kit
