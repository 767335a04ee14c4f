#pragma once

class QSqlDatabase;
struct sqlite3;
struct pg_conn;

namespace velto::db {

// SQLite's own handle of a company file's open connection, for what the
// driver does not ask of it; null for a server's or a closed connection.
sqlite3 *fileHandleOf(const QSqlDatabase &connection);

// libpq's own connection of a server company's open connection; null for
// a file's or a closed connection.
pg_conn *serverHandleOf(const QSqlDatabase &connection);

} // namespace velto::db
