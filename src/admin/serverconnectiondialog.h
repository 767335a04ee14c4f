#pragma once

#include "db/serveraddress.h"

#include <QDialog>

class QLineEdit;
class QSpinBox;

namespace velto::admin {

// Asks where a company goes on a PostgreSQL server: the server, its port,
// the database, the user and the password (masked, kept in memory only).
class ServerConnectionDialog : public QDialog
{
    Q_OBJECT
public:
    ServerConnectionDialog(const QString &title, const QString &database, QWidget *parent = nullptr);

    db::ServerAddress address() const;
    QString password() const;

private:
    void acceptIfComplete();

    QLineEdit *m_host;
    QSpinBox *m_port;
    QLineEdit *m_database;
    QLineEdit *m_user;
    QLineEdit *m_password;
};

} // namespace velto::admin
