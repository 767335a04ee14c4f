#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>

namespace velto::db {

// A statement of a server connection whose values travel apart from its
// text: prepare() makes it a prepared statement of the server, exec() sends
// the bound values as its parameters. Qt's PostgreSQL driver would write
// each value into the text of an EXECUTE as a quoted literal instead, where
// a NUL character cuts the statement short. The rows come back as the
// driver gives them (the same types, nulls and error texts), all at once.
QSqlQuery boundServerStatement(const QSqlDatabase &connection);

} // namespace velto::db
