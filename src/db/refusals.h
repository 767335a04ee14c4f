#pragma once

#include <QString>
#include <QVariant>

class QSqlDriver;
class QSqlError;
class QSqlQuery;

namespace velto::db {

// A statement refused by one of the database's own rules (a unique index,
// a foreign key, a required column, a check), in the words the user is
// shown instead of the engine's: a file's rule is known by the engine's
// text, a server's by its SQLSTATE. The value is the one that was written,
// when the writer knows it; a unique refusal names it. The driver is the
// connection's that failed. Empty when the failure is no such refusal.
QString refusalMessage(const QSqlError &error, const QSqlDriver *driver, const QVariant &value = {},
                       const QString &sql = {});

// The same for a failed query: the value written into the refused column
// is taken from the statement's bound values where the statement shows it
// ("COL = ?" or an INSERT column list).
QString refusalMessage(const QSqlQuery &query, const QString &sql);

// The column a unique or not-null refusal names (from "T.COL", a server's
// "Key (COL)=" or the index "T_COL"); empty when it names none.
QString refusedColumn(const QSqlError &error, const QSqlDriver *driver);

} // namespace velto::db
