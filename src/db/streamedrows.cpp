#include "db/streamedrows.h"

#include "db/database.h"
#include "db/error.h"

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
    giveUp();
}

QString StreamedRows::cursorOver(const QString &sql)
{
    return QStringLiteral("DECLARE %1 NO SCROLL CURSOR FOR ").arg(cursorName) + sql;
}

bool StreamedRows::next()
{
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

void StreamedRows::fetchBlock()
{
    // The block is read whole, as any statement without values the
    // server runs.
    QSqlQuery block(m_server->connection());
    if (!block.exec(QStringLiteral("FETCH FORWARD %1 FROM %2").arg(blockRows).arg(cursorName))) {
        giveUp();
        throwQueryError(block, m_sql, m_location);
    }
    m_lastBlock = block.size() < blockRows;
    m_rows = std::move(block);
}

void StreamedRows::endRead()
{
    Database &server = *std::exchange(m_server, nullptr);
    server.exec(m_ownTransaction ? QStringLiteral("COMMIT") : QStringLiteral("CLOSE ") + cursorName);
}

void StreamedRows::giveUp() noexcept
{
    if (!m_server)
        return;
    Database &server = *std::exchange(m_server, nullptr);
    try {
        server.exec(m_ownTransaction ? QStringLiteral("ROLLBACK") : QStringLiteral("CLOSE ") + cursorName);
    } catch (const DbError &) {
        // The transaction the cursor lived in failed, or the connection
        // is gone: the cursor went with them.
    }
}

} // namespace velto::db
