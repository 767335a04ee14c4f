#pragma once

#include <QString>

namespace velto::db {

struct ServerAddress;

// The database engine's own English text of a failure said in Croatian
// with the name of the file it concerns, or for a server company (path is
// its address) with the server's or database's name: a connection lost in
// the middle of work, a missing table or column. An empty text for a
// failure that has no sentence of its own here (the caller then shows the
// engine text).
QString engineMessage(const QString &engineText, const QString &path);

// The message of a read-only company, shown before anything is written.
QString readOnlyMessage(const QString &path);

// The Croatian text of a server's refusal to connect: a wrong password, a
// missing database, a server that does not answer.
QString serverMessage(const QString &engineText, const ServerAddress &address);

} // namespace velto::db
