/*
 * Builds the form for a server connection and hands the input back through address() and
 * password(), which the caller reads once the dialog is accepted. "Prihvati" runs
 * acceptIfComplete(), which closes the dialog only when host, database and user are filled in;
 * "Odustani" rejects at once. The dialog only collects values and does not try the connection
 * itself.
 */
#include "admin/serverconnectiondialog.h"

#include "kit/enternavigation.h"
#include "kit/messages.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velto::admin {

ServerConnectionDialog::ServerConnectionDialog(const QString &title, const QString &database, QWidget *parent)
    : QDialog(parent)
    , m_host(new QLineEdit(QStringLiteral("localhost"), this))
    , m_port(new QSpinBox(this))
    , m_database(new QLineEdit(database, this))
    , m_user(new QLineEdit(QStringLiteral("postgres"), this))
    , m_password(new QLineEdit(this))
{
    setObjectName(QStringLiteral("ServerConnectionDialog"));
    setWindowTitle(title);
    m_host->setObjectName(QStringLiteral("txtPosluzitelj"));
    m_port->setObjectName(QStringLiteral("txtPort"));
    m_database->setObjectName(QStringLiteral("txtBaza"));
    m_user->setObjectName(QStringLiteral("txtKorisnik"));
    m_password->setObjectName(QStringLiteral("txtLozinka"));
    // The range has to come before the value: QSpinBox starts with 0 to 99 and clamps setValue()
    // to its range, so a port such as 5432 set first would end up as 99.
    m_port->setRange(1, 65535);
    m_port->setValue(db::ServerAddress::defaultPort);
    m_password->setEchoMode(QLineEdit::Password);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Poslužitelj:"), m_host);
    form->addRow(QStringLiteral("Port:"), m_port);
    form->addRow(QStringLiteral("Baza podataka:"), m_database);
    form->addRow(QStringLiteral("Korisnik:"), m_user);
    form->addRow(QStringLiteral("Lozinka:"), m_password);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Prihvati"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("cmdPrihvati"));
    buttons->addButton(QStringLiteral("Odustani"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cmdOdustani"));
    // Goes to acceptIfComplete() and not straight to accept(), so the check stands between the
    // button and the closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &ServerConnectionDialog::acceptIfComplete);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    kit::enterMovesFocus(this);
}

db::ServerAddress ServerConnectionDialog::address() const
{
    db::ServerAddress address;
    address.host = m_host->text().trimmed();
    address.port = m_port->value();
    address.database = m_database->text().trimmed();
    address.user = m_user->text().trimmed();
    return address;
}

QString ServerConnectionDialog::password() const
{
    // Returned as typed, without the trimming address() applies, because spaces can belong to a
    // password.
    return m_password->text();
}

void ServerConnectionDialog::acceptIfComplete()
{
    // Checks the same trimmed values the caller will get, so a host of two blanks counts as empty
    // and is refused. The port needs no check, as the spin box keeps it within 1 to 65535, and an
    // empty password is let through.
    const db::ServerAddress given = address();
    if (given.host.isEmpty() || given.database.isEmpty() || given.user.isEmpty()) {
        kit::inform(this, QStringLiteral("Upišite poslužitelj, bazu podataka i korisnika."));
        return;
    }
    accept();
}

} // namespace velto::admin
