#include "db/streamedrows.h"

#include "db/database.h"
#include "db/error.h"
#include "db/filerows.h"

#include <QSqlError>

#include <optional>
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

StreamedRows::StreamedRows(Database &file, QSqlQuery query, QString sql)
    : StreamedRows(std::move(query), std::move(sql), file.location())
{
    if (FileRows::reads(m_rows))
        m_fileRows = std::make_unique<FileRows>(file, m_rows, m_sql);
}

StreamedRows::StreamedRows(Database &server, QString sql, bool ownTransaction)
    : m_rows(server.connection())
    , m_sql(std::move(sql))
    , m_location(server.location())
    , m_server(&server)
    , m_ownTransaction(ownTransaction)
{
}

StreamedRows::~StreamedRows()
{
    m_fileRows.reset();
    giveUp();
}

QString StreamedRows::cursorOver(const QString &sql)
{
    return QStringLiteral("DECLARE %1 NO SCROLL CURSOR FOR ").arg(cursorName) + sql;
}

bool StreamedRows::next()
{
    if (m_fileRows)
        return m_fileRows->next();
    while (!m_rows.next()) {
        if (m_rows.lastError().isValid())
            throwQueryError(m_rows, m_sql, m_location);
        if (!m_server)
            return false;
        if (m_lastBlock) {
            endRead();
            return false;
        }
        fetchBlock();
    }
    return true;
}

QVariant StreamedRows::value(int column) const
{
    return m_fileRows ? m_fileRows->value(column) : m_rows.value(column);
}

void StreamedRows::fetchBlock()
{
    // Each block is asked for as the one before it comes, so that the
    // server works on it while the program goes through that one.
    const QString fetch = QStringLiteral("FETCH FORWARD %1 FROM %2").arg(blockRows).arg(cursorName);
    std::optional<QSqlQuery> block = m_server->takeAhead();
    try {
        if (!block) {
            m_server->sendAhead(fetch);
            block = m_server->takeAhead();
        }
        if (!block->isActive())
            throwQueryError(*block, m_sql, m_location);
        m_lastBlock = block->size() < blockRows;
        if (!m_lastBlock)
            m_server->sendAhead(fetch);
    } catch (const DbError &) {
        giveUp();
        throw;
    }
    m_rows = std::move(*block);
}

void StreamedRows::endRead()
{
    Database &server = *std::exchange(m_server, nullptr);
    server.dropAhead();
    server.exec(m_ownTransaction ? QStringLiteral("COMMIT") : QStringLiteral("CLOSE ") + cursorName);
}

void StreamedRows::giveUp() noexcept
{
    if (!m_server)
        return;
    Database &server = *std::exchange(m_server, nullptr);
    server.dropAhead();
    try {
        server.exec(m_ownTransaction ? QStringLiteral("ROLLBACK") : QStringLiteral("CLOSE ") + cursorName);
    } catch (const DbError &) {
        // The transaction the cursor lived in failed, or the connection
        // is gone: the cursor went with them.
    }
}

} // namespace velto::db
