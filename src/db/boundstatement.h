#pragma once

#include <QMetaType>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

#include <vector>

struct pg_result;

namespace velto::db {

// A statement of the connection whose values travel apart from its text.
// A file's is the driver's own. A server's is prepared on the server by
// prepare() and run by exec() with the bound values sent as its
// parameters: Qt's PostgreSQL driver would write each value into the text
// of an EXECUTE as a quoted literal instead, where a NUL character cuts the
// statement short. Its rows come back as that driver gives them (the same
// types, nulls and error texts), all at once.
QSqlQuery boundStatement(const QSqlDatabase &connection);

// The rows a server's statement of boundStatement() holds whole, read with
// the precision it was given.
struct ServerResult
{
    pg_result *rows = nullptr;
    QSql::NumericalPrecisionPolicy precision = QSql::LowPrecisionDouble;
};
// Takes the rows of an executed query of boundStatement(): they are the
// caller's to clear from then on, and the query has none. None of any
// other query's (a file's, the server driver's own).
ServerResult takeServerResult(QSqlQuery &query);
// Runs a prepared and bound query of boundStatement() as exec() would, but
// sends it without waiting for its rows, which the connection then gives a
// row at a time to whoever receives them there (ServerRows); false when the
// query is not one of boundStatement()'s or it could not be sent.
bool sendServerStatement(QSqlQuery &query);
// The query of a server's result, as boundStatement()'s exec() leaves it:
// active with its rows, or inactive with its error (null: another
// statement took the result).
QSqlQuery adoptServerResult(const QSqlDatabase &connection, const QString &sql, pg_result *result);
// A server's rows as boundStatement()'s give them: the type each column is
// read as, its fields, and the value of a row's column of that type.
std::vector<QMetaType> serverTypes(const pg_result *rows);
QSqlRecord serverRecord(const pg_result *rows);
QVariant serverValue(const pg_result *rows, int row, int field, QMetaType type, QSql::NumericalPrecisionPolicy precision);

// Rows written into one table of a server in a single COPY stream, within
// the connection's open transaction: a bulk load is many times quicker than
// a statement per row. Each value is written as a bound value of its
// column is sent (a fraction into a whole-number column rounded the same).
// A refused value shows only at finish(), for the whole copy.
class ServerCopy
{
public:
    // `table` and `columns` are written as the program's statements write
    // them (quoted where they need it); they reach the server as its own.
    ServerCopy(const QSqlDatabase &connection, const QString &table, const QStringList &columns);
    ~ServerCopy();
    ServerCopy(const ServerCopy &) = delete;
    ServerCopy &operator=(const ServerCopy &) = delete;

    // Adds the row made of the first values of the query's current row,
    // one for each column.
    void add(const QSqlQuery &row);
    // Adds the row of these values, one for each column.
    void add(const QVariantList &row);
    // Ends the copy; throws DbError with the server's words when it
    // refuses it.
    void finish();

private:
    // The row of the columns' values, the i-th of `value(i)`.
    template <typename Value>
    void addRow(const Value &value);
    void send();

    void *m_connection = nullptr;
    QList<unsigned int> m_types;
    QByteArray m_buffer;
    QString m_table;
    bool m_open = false;
};

} // namespace velto::db
