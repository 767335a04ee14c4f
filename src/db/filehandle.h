#pragma once

class QSqlDatabase;
struct sqlite3;

namespace velto::db {

// SQLite's own handle of a company file's open connection, for what the
// driver does not ask of it; null for a server's or a closed connection.
sqlite3 *fileHandleOf(const QSqlDatabase &connection);

} // namespace velto::db
