#pragma once

#include "db/serveraddress.h"

#include <QString>
#include <QStringList>

// Company databases on a PostgreSQL server: made from the same design as a
// company file, with the detail tables in a schema "det" of the same
// database (reached under their own and their linked names), and with the
// byte order of the C collation so that the Croatian key sorts there as it
// does in a file. Its letter classes are C's too: lower(), upper() and
// ILIKE change only the ASCII letters, as a file's do, so that the key is
// one on both.
namespace velto::db {

class Database;

// Makes the database the address names and builds the company design in
// it; with `templateDatabase`, copies that company database of the same
// server instead (as tests do, to save the design's time). Throws DbError,
// with the server's refusal in Croatian, when the name is taken or the
// user may not make databases; a half-made database is dropped.
void createServerCompany(const ServerAddress &address, const QString &templateDatabase = {});
// The same through an open connection to the server's maintenance
// database, for one who makes many companies (as tests do).
void createServerCompany(Database &server, const ServerAddress &address, const QString &templateDatabase = {});

// Throws DbError "Na poslužitelju … već postoji baza podataka …" when the
// server (its maintenance database, open) holds a database of that name.
void refuseTakenServerName(Database &server, const ServerAddress &address);

// Drops a server company and everything in it; throws DbError.
void dropServerCompany(const ServerAddress &address);
void dropServerCompany(Database &server, const ServerAddress &address);

// Whether the server holds a database of that name; throws DbError when
// the server cannot be reached.
bool serverCompanyExists(const ServerAddress &address);

// The design's statements as the server runs them, in order: the detail
// tables in their schema, then the company's tables, views and rows, then
// the linked names.
QStringList serverDesignStatements();

} // namespace velto::db
