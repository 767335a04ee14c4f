#pragma once

#include <QString>

#include <optional>

// Where a company lives is one text, kept in the recent list and the
// program's state like a file's path: either the path of an SQLite file or
// the address of a database on a PostgreSQL server,
//   postgresql://user@host:port/database
// The server's password is never part of it: it is asked when the company
// is opened and kept in memory for the program's run.
namespace velto::db {

struct ServerAddress
{
    static constexpr int defaultPort = 5432;

    QString host;
    int port = defaultPort;
    QString database;
    QString user;

    QString toString() const;
    // The same server's maintenance database, through which databases are
    // made and dropped.
    ServerAddress maintenance() const;
    // The same server, another database.
    ServerAddress withDatabase(const QString &name) const;

    bool operator==(const ServerAddress &) const = default;
};

// True for a server company's address, false for a file's path.
bool isServerAddress(const QString &location);
// The parts of a server address; nothing for a file's path or a malformed
// address.
std::optional<ServerAddress> parseServerAddress(const QString &location);

// How a location is shown to the user: a file's path, or "database on host".
QString displayName(const QString &location);

// The password of a server address for this run of the program. A password
// not set here is left to the client library (its environment or the
// user's own password file).
void rememberServerPassword(const ServerAddress &address, const QString &password);
QString serverPassword(const ServerAddress &address);
void forgetServerPassword(const ServerAddress &address);

} // namespace velto::db
