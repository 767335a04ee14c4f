#include "app/logindialog.h"

#include "app/endprogram.h"
#include "app/logon.h"
#include "app/state/programstate.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::app {

frmLogin::frmLogin(QWidget *parent)
    : QDialog(parent)
    , txtUserName(new QLineEdit(this))
    , txtPassword(new QLineEdit(this))
    , Label1(new QLabel(QStringLiteral("&User Name:"), this))
    , Label2(new QLabel(QStringLiteral("&Password:"), this))
    , cmdOK(new QPushButton(QStringLiteral("OK"), this))
    , cmdCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login"));
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1->setBuddy(txtUserName);
    Label2->setBuddy(txtPassword);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Neither button is the default: Enter in the fields moves on, and a
    // second Enter presses the focused OK.
    cmdOK->setDefault(false);
    cmdCancel->setDefault(false);

    auto *grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtUserName, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(txtPassword, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setTabOrder(txtUserName, txtPassword);
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    kit::enterMovesFocus(this);

    state().Korisnik.clear();
    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::check);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmLogin::check()
{
    bool accepted = false;
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        accepted = provjeriKorisnika(db, txtUserName->text(), txtPassword->text());
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    if (!accepted) {
        kit::inform(this, QStringLiteral("Neispravan username ili password."));
        ZavrsiProgramOdmah();
    }
    state().Korisnik = txtUserName->text();
    accept();
}

} // namespace velto::app
