#pragma once

#include "db/serveraddress.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace velto::kit {

// The form of a company on a database server: host, port, database, the
// server's user and the password, for a new company and for opening one.
// OK tries the entry at once; while the try fails the reason is said and
// the form stays open for another.
class ServerCompanyDialog : public QDialog
{
    Q_OBJECT
public:
    // Tries the entry: empty when it went through, else the reason.
    using Attempt = std::function<QString(const db::ServerAddress &address, const QString &password)>;

    ServerCompanyDialog(const QString &title, Attempt attempt, QWidget *parent = nullptr);

    // Shows a known company; with `passwordOnly` only its password is asked.
    void setAddress(const db::ServerAddress &address, bool passwordOnly);
    db::ServerAddress address() const;

    QLineEdit *hostEdit;
    QSpinBox *portBox;
    QLineEdit *databaseEdit;
    QLineEdit *userEdit;
    QLineEdit *passwordEdit;

private:
    void tryEntry();

    Attempt m_attempt;
    QPushButton *okButton;
    QPushButton *cancelButton;
};

} // namespace velto::kit
