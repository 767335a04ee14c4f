/*
 * Steps through a query's rows from FileRows, from ServerRows or, when neither is set, from the
 * QSqlQuery itself. The constructors pick the source, and next(), value() and takeValue() look for
 * it in that same order. m_server is set only while a server's cursor is open; endRead() and
 * giveUp() both take it through takeCursorServer(), so the cursor is ended once.
 */
#include "db/streamedrows.h"

#include "db/database.h"
#include "db/error.h"
#include "db/filerows.h"
#include "db/serverrows.h"

#include <QSqlError>

#include <utility>

namespace velto::db {

namespace {

// One read forward at a time on a connection: a second one while the
// first is open fails at once, the cursor's name being taken.
const QString cursorName = QStringLiteral("velto_rows");

} // namespace

StreamedRows::StreamedRows(QSqlQuery query, QString sql, CompanyLocation location)
    : m_rows(std::move(query))
    , m_sql(std::move(sql))
    , m_location(std::move(location))
{
}

StreamedRows::StreamedRows(Database &db, QSqlQuery query, QString sql)
    : StreamedRows(std::move(query), std::move(sql), db.location())
{
    if (FileRows::reads(m_rows))
        m_fileRows = std::make_unique<FileRows>(db, m_rows, m_sql);
    else if (const ServerResult held = takeServerResult(m_rows); held.rows)
        m_serverRows = std::make_unique<ServerRows>(held, m_sql);
}

// The cursor must be declared on this connection beforehand, as each block comes from "FETCH
// FORWARD 10000 FROM velto_rows". m_sql is declared before m_serverRows and so is already filled
// when passed on.
StreamedRows::StreamedRows(Database &server, QString sql, bool ownTransaction)
    : m_rows(server.connection())
    , m_sql(std::move(sql))
    , m_location(server.location())
    , m_server(&server)
    , m_ownTransaction(ownTransaction)
    , m_serverRows(std::make_unique<ServerRows>(
          server, QStringLiteral("FETCH FORWARD %1 FROM %2").arg(blockRows).arg(cursorName), blockRows, m_sql))
{
}

StreamedRows::StreamedRows(Database &server, QSqlQuery sent, QString sql, AsSent)
    : StreamedRows(std::move(sent), std::move(sql), server.location())
{
    // m_server stays null here: no cursor was declared, so none is closed at the end.
    m_serverRows = std::make_unique<ServerRows>(server, m_sql);
}

StreamedRows::~StreamedRows()
{
    m_fileRows.reset();
    giveUp();
}

QSqlRecord StreamedRows::record() const
{
    return m_serverRows ? m_serverRows->record() : m_rows.record();
}

QString StreamedRows::cursorOver(const QString &sql)
{
    return QStringLiteral("DECLARE %1 NO SCROLL CURSOR FOR ").arg(cursorName) + sql;
}

bool StreamedRows::next()
{
    if (m_fileRows)
        return m_fileRows->next();
    if (!m_serverRows) {
        if (m_rows.next())
            return true;
        // QSqlQuery::next() returns false for a failure as well as for the end; only the error
        // tells them apart.
        if (m_rows.lastError().isValid())
            throwQueryError(m_rows, m_sql, m_location);
        return false;
    }
    if (!m_server) // a result held whole, or a cursor read to its end
        return m_serverRows->next();
    try {
        if (m_serverRows->next())
            return true;
    } catch (const DbError &) {
        // The cursor goes before the error is passed on; giveUp() swallows a DbError of its own,
        // so the caller gets the first one.
        giveUp();
        throw;
    }
    endRead();
    return false;
}

QVariant StreamedRows::value(int column) const
{
    if (m_fileRows)
        return m_fileRows->value(column);
    return m_serverRows ? m_serverRows->value(column) : m_rows.value(column);
}

QVariant StreamedRows::takeValue(int column)
{
    if (m_fileRows)
        return m_fileRows->takeValue(column);
    return m_serverRows ? m_serverRows->takeValue(column) : m_rows.value(column);
}

Database *StreamedRows::takeCursorServer() noexcept
{
    // Cleared before any statement runs: if the COMMIT or CLOSE in endRead() throws, the
    // destructor does not try again.
    Database *server = std::exchange(m_server, nullptr);
    // A cursor whose database closed went with it.
    return server && !m_serverRows->detached() ? server : nullptr;
}

void StreamedRows::endRead()
{
    if (Database *server = takeCursorServer())
        server->exec(m_ownTransaction ? QStringLiteral("COMMIT") : QStringLiteral("CLOSE ") + cursorName);
}

void StreamedRows::giveUp() noexcept
{
    Database *server = takeCursorServer();
    if (!server)
        return;
    try {
        // In a transaction the read did not begin, only the cursor is closed and the caller's work
        // stays open.
        server->exec(m_ownTransaction ? QStringLiteral("ROLLBACK") : QStringLiteral("CLOSE ") + cursorName);
    } catch (const DbError &) {
        // The transaction the cursor lived in failed, or the connection
        // is gone: the cursor went with them.
    }
}

} // namespace velto::db
