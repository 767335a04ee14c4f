#pragma once

#include <QString>

// The address of a company's database on a PostgreSQL server, written as
//   postgresql://user@host:port/database
// (a company's location, companylocation.h, tells it from a file's path).
// The server's password is never part of it: it is asked when the company
// is opened and kept in memory for the program's run.
namespace velto::db {

struct ServerAddress
{
    static constexpr int defaultPort = 5432;
    static constexpr QLatin1String scheme{"postgresql"};

    QString host;
    int port = defaultPort;
    QString database;
    QString user;

    QString toString() const;
    // How the user is shown it: "database (poslužitelj host)".
    QString displayName() const;
    // The same server's maintenance database, through which databases are
    // made and dropped.
    ServerAddress maintenance() const;
    // The same server, another database.
    ServerAddress withDatabase(const QString &name) const;

    bool operator==(const ServerAddress &) const = default;
};

// The password of a server address for this run of the program. A password
// not set here is left to the client library (its environment or the
// user's own password file).
void rememberServerPassword(const ServerAddress &address, const QString &password);
QString serverPassword(const ServerAddress &address);
void forgetServerPassword(const ServerAddress &address);

} // namespace velto::db
