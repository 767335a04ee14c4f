#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>

namespace velto::db {

// A statement of the connection whose values travel apart from its text.
// A file's is the driver's own. A server's is prepared on the server by
// prepare() and run by exec() with the bound values sent as its
// parameters: Qt's PostgreSQL driver would write each value into the text
// of an EXECUTE as a quoted literal instead, where a NUL character cuts the
// statement short. Its rows come back as that driver gives them (the same
// types, nulls and error texts), all at once.
QSqlQuery boundStatement(const QSqlDatabase &connection);

} // namespace velto::db
