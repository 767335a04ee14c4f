/*
 * Builds the form and repeats the attempt until it succeeds or the user cancels. setAddress() can
 * fill the fields beforehand; OK leads to tryEntry(), which checks the entry, hands it with the
 * password to m_attempt and closes the dialog only when an empty string comes back. After that the
 * caller can read the entry through address(), which leaves the password out.
 */
#include "kit/servercompanydialog.h"

#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velto::kit {

// Every widget gets the dialog as its parent, which deletes it; the layouts only arrange them.
ServerCompanyDialog::ServerCompanyDialog(const QString &title, Attempt attempt, QWidget *parent)
    : QDialog(parent)
    , hostEdit(new QLineEdit(this))
    , portBox(new QSpinBox(this))
    , databaseEdit(new QLineEdit(this))
    , userEdit(new QLineEdit(this))
    , passwordEdit(new QLineEdit(this))
    , m_attempt(std::move(attempt))
    , okButton(new QPushButton(QStringLiteral("OK"), this))
    , cancelButton(new QPushButton(QStringLiteral("Odustani"), this))
{
    setObjectName(QStringLiteral("ServerCompanyDialog"));
    setWindowTitle(title);
    hostEdit->setObjectName(QStringLiteral("txtHost"));
    portBox->setObjectName(QStringLiteral("txtPort"));
    // The range is set before the value: a spin box starts with a maximum of 99 and would cut a
    // larger port down to that.
    portBox->setRange(1, 65535);
    portBox->setValue(db::ServerAddress::defaultPort);
    // A port is a number, not an amount.
    portBox->setGroupSeparatorShown(false);
    databaseEdit->setObjectName(QStringLiteral("txtDatabase"));
    userEdit->setObjectName(QStringLiteral("txtUser"));
    passwordEdit->setObjectName(QStringLiteral("txtPassword"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    // Enter in the fields moves on; on a button it presses it.
    okButton->setDefault(false);
    // Push buttons in a QDialog are auto-default from the start, and the dialog would click one
    // when Enter is pressed in a field, so this is switched off for both.
    okButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);

    auto *form = new QFormLayout;
    // addRow() makes each label the buddy of its field, so the letter after & becomes the shortcut
    // to that field.
    form->addRow(QStringLiteral("&Poslužitelj:"), hostEdit);
    form->addRow(QStringLiteral("&Vrata:"), portBox);
    form->addRow(QStringLiteral("&Baza podataka:"), databaseEdit);
    form->addRow(QStringLiteral("&Korisnik:"), userEdit);
    form->addRow(QStringLiteral("&Lozinka:"), passwordEdit);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    kit::setTabOrder({ hostEdit, portBox, databaseEdit, userEdit, passwordEdit, okButton, cancelButton });
    enterMovesFocus(this);

    connect(okButton, &QPushButton::clicked, this, &ServerCompanyDialog::tryEntry);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ServerCompanyDialog::setAddress(const db::ServerAddress &address, bool passwordOnly)
{
    hostEdit->setText(address.host);
    portBox->setValue(address.port);
    databaseEdit->setText(address.database);
    userEdit->setText(address.user);
    // The casts give the list a single element type, as the port box is of another class than the
    // line edits. Disabled fields keep their contents, so address() still returns the whole entry
    // when only the password is asked.
    for (QWidget *known : { static_cast<QWidget *>(hostEdit), static_cast<QWidget *>(portBox),
             static_cast<QWidget *>(databaseEdit), static_cast<QWidget *>(userEdit) })
        known->setEnabled(!passwordOnly);
    if (passwordOnly)
        passwordEdit->setFocus();
}

// Spaces around the texts are dropped, so a host of blanks alone counts as empty in tryEntry().
// The password is never trimmed, as spaces may belong to it.
db::ServerAddress ServerCompanyDialog::address() const
{
    db::ServerAddress address;
    address.host = hostEdit->text().trimmed();
    address.port = portBox->value();
    address.database = databaseEdit->text().trimmed();
    address.user = userEdit->text().trimmed();
    return address;
}

void ServerCompanyDialog::tryEntry()
{
    const db::ServerAddress entry = address();
    // An empty password is let through to the attempt; only these three fields are required, and
    // the port box always holds a number.
    if (entry.host.isEmpty() || entry.database.isEmpty() || entry.user.isEmpty()) {
        inform(this, QStringLiteral("Upišite poslužitelj, bazu podataka i korisnika."));
        return;
    }
    // Without an attempt function the entry is accepted as it stands; calling an empty
    // std::function would throw.
    const QString refused = m_attempt ? m_attempt(entry, passwordEdit->text()) : QString();
    if (refused.isEmpty()) {
        accept();
        return;
    }
    // The password is typed again; the rest stays as it was.
    passwordEdit->clear();
    inform(this, refused);
    passwordEdit->setFocus();
}

} // namespace velto::kit
