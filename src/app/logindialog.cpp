/*
 * Asks for a user name and password and checks them against the database named in the shared
 * state. The constructor clears the shared user name, and check() fills it only after acceptance,
 * so an empty name tells the caller that nobody logged on. A refused check does not come back: it
 * ends the process.
 */
#include "app/logindialog.h"

#include "app/endprogram.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/windowplacing.h"
#include "state/logon.h"
#include "state/programstate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::app {

LoginDialog::LoginDialog(QWidget *parent)
    : QDialog(parent)
    , userNameEdit(new QLineEdit(this))
    , passwordEdit(new QLineEdit(this))
    , okButton(new QPushButton(QStringLiteral("OK"), this))
    , cancelButton(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login"));
    userNameEdit->setObjectName(QStringLiteral("txtUserName"));
    passwordEdit->setObjectName(QStringLiteral("txtPassword"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    auto *userNameLabel = new QLabel(QStringLiteral("&User Name:"), this);
    userNameLabel->setObjectName(QStringLiteral("Label1"));
    auto *passwordLabel = new QLabel(QStringLiteral("&Password:"), this);
    passwordLabel->setObjectName(QStringLiteral("Label2"));
    userNameLabel->setBuddy(userNameEdit);
    passwordLabel->setBuddy(passwordEdit);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    // Neither button is the default: Enter in the user name moves on, and
    // Enter in the password logs on, so that one Enter on the filled fields
    // does.
    okButton->setDefault(false);
    cancelButton->setDefault(false);

    auto *grid = new QGridLayout;
    grid->addWidget(userNameLabel, 0, 0);
    grid->addWidget(userNameEdit, 0, 1);
    grid->addWidget(passwordLabel, 1, 0);
    grid->addWidget(passwordEdit, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    kit::setTabOrder({ userNameEdit, passwordEdit, okButton, cancelButton });
    kit::placeOnScreen(this, 0.35, 0.4, 0.4, 0.3);
    kit::enterMovesFocus(this);
    // Set after the dialog-wide Enter handling, as an exception for this field: its Enter has to
    // reach returnPressed, which clicks OK.
    kit::keepEnter(passwordEdit);
    connect(passwordEdit, &QLineEdit::returnPressed, okButton, &QPushButton::click);

    // Cleared here, so that leaving by Cancel cannot keep the name of an earlier user.
    state().Korisnik.clear();
    connect(okButton, &QPushButton::clicked, this, &LoginDialog::check);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void LoginDialog::offerUserName(const QString &name)
{
    userNameEdit->setText(name);
    // With the name filled in, typing can start at the password.
    passwordEdit->setFocus();
}

void LoginDialog::check()
{
    bool accepted = false;
    try {
        kit::BusyCursor busy;
        // A connection just for this check. It and the busy cursor are destroyed before any
        // message box below opens, on the error path too.
        db::Database db(state().PutanjaBaze);
        accepted = provjeriKorisnika(db, userNameEdit->text(), passwordEdit->text());
    } catch (const Error &error) {
        kit::showError(this, error);
        // A database error is not a refusal: the dialog stays open and the user can try again.
        return;
    }
    if (!accepted) {
        kit::inform(this, QStringLiteral("Neispravan username ili password."));
        // Does not return, so the lines below run only for an accepted user.
        ZavrsiProgramOdmah();
    }
    // Stored before accept() so that the name is in place when the dialog closes.
    state().Korisnik = userNameEdit->text();
    accept();
}

} // namespace velto::app
