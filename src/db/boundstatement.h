#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

namespace velto::db {

// A statement of the connection whose values travel apart from its text.
// A file's is the driver's own. A server's is prepared on the server by
// prepare() and run by exec() with the bound values sent as its
// parameters: Qt's PostgreSQL driver would write each value into the text
// of an EXECUTE as a quoted literal instead, where a NUL character cuts the
// statement short. Its rows come back as that driver gives them (the same
// types, nulls and error texts), all at once.
QSqlQuery boundStatement(const QSqlDatabase &connection);

// A statement without values sent to a server without waiting for its
// result, so that the server works on it while the program goes on. Until
// its result is received no other statement may go over the connection:
// receive() waits for it. A statement another one overtook anyway (the
// server's driver takes whatever result waits) gives an error, never
// another's rows.
class StatementAhead
{
public:
    // Sends `sql`, in the server's words; throws DbError when the
    // connection is gone.
    StatementAhead(const QSqlDatabase &connection, const QString &sql);
    ~StatementAhead();
    StatementAhead(const StatementAhead &) = delete;
    StatementAhead &operator=(const StatementAhead &) = delete;

    // Waits for the result, after which the connection takes other
    // statements again.
    void receive();
    // The statement run, as boundStatement()'s exec() leaves it: active
    // with its rows, or inactive with its error.
    QSqlQuery result();

private:
    const QSqlDriver *m_driver = nullptr;
    QString m_sql;
    void *m_connection = nullptr;
    void *m_result = nullptr;
    bool m_waiting = true;
};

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
