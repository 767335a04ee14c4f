#pragma once

#include "db/error.h"

#include <QString>

namespace velto::db {

class CompanyLocation;
struct ServerAddress;

// The database engine's own English text of a failure said in Croatian
// with the name of the file it concerns, or for a server company with the
// server's or database's name: a connection lost in
// the middle of work, a missing table or column. An empty text for a
// failure that has no sentence of its own here (the caller then shows the
// engine text).
QString engineMessage(const QString &engineText, const CompanyLocation &location);

// Whether the engine's text tells of a damaged or foreign file.
bool isDamageText(const QString &engineText);

// What the program does about a failure with the engine's text: a server
// company's lost connection, a conflict that may be run again, or a write
// the engine refused because it reads only.
DbError::Cause engineCause(const QString &engineText, const CompanyLocation &location);

// What every failure says once the connection to the server is lost.
QString connectionLostMessage(const QString &host);

// The message of a read-only company, shown before anything is written.
QString readOnlyMessage(const QString &path);

// The Croatian text of a server's refusal to connect: a wrong password, a
// missing database, a server that does not answer.
QString serverMessage(const QString &engineText, const ServerAddress &address);

} // namespace velto::db
