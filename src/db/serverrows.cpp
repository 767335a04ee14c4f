#include "db/serverrows.h"

#include "db/database.h"
#include "db/error.h"
#include "db/filehandle.h"

#include <QSqlDriver>

#include <libpq-fe.h>

#include <algorithm>
#include <utility>

namespace velto::db {

namespace {

// Why the connection gave no result: never empty, so that the read fails
// at that block rather than seem to end there.
QString connectionWords(pg_conn *connection)
{
    const QString said = QString::fromUtf8(PQerrorMessage(connection)).trimmed();
    return said.isEmpty() ? QStringLiteral("no result from the server") : said;
}

} // namespace

void ServerRows::ClearResult::operator()(pg_result *result) const noexcept
{
    PQclear(result);
}

ServerRows::ServerRows(ServerResult result, QString sql)
    : m_sql(std::move(sql))
    , m_result(result.rows)
    , m_precision(result.precision)
    , m_types(serverTypes(result.rows))
    , m_record(serverRecord(result.rows))
{
    start();
}

ServerRows::ServerRows(Database &server, const QString &fetch, int fetchRows, QString sql)
    : m_server(&server)
    , m_connection(serverHandleOf(server.connection()))
    , m_fetch(fetch.toUtf8())
    , m_fetchRows(fetchRows)
    , m_sql(std::move(sql))
{
    startOnConnection();
}

ServerRows::ServerRows(Database &server, QString sql)
    : m_server(&server)
    , m_connection(serverHandleOf(server.connection()))
    , m_receiving(true)
    , m_sql(std::move(sql))
{
    startOnConnection();
}

void ServerRows::startOnConnection()
{
    // As the driver's own results read their numbers.
    if (const QSqlDriver *driver = m_server->connection().driver())
        m_precision = driver->numericalPrecisionPolicy();
    m_server->m_reads->add(this);
    if (m_receiving)
        m_cancel = PQgetCancel(m_connection);
    start();
}

ServerRows::~ServerRows()
{
    // Given up: the server stops making the rest.
    cancelOnServer();
    m_ahead.end();
    if (m_receiving && m_server) {
        while (PGresult *result = PQgetResult(m_connection))
            PQclear(result);
    }
    if (m_server)
        m_server->m_reads->remove(this);
    PQclear(m_result);
    PQfreeCancel(m_cancel);
}

void ServerRows::cancelOnServer() noexcept
{
    if (!m_cancel || !m_server || !m_receiving)
        return;
    char said[256];
    PQcancel(m_cancel, said, int(sizeof said));
}

void ServerRows::start()
{
    // Without a thread to be had the blocks are made here.
    m_ahead.start([this](Block &block, const std::atomic<bool> &cut) { make(block, cut); });
}

bool ServerRows::next()
{
    while (++m_row >= m_block.rows) {
        if (m_block.last) {
            m_row = m_block.rows;
            if (m_block.failed || !m_block.unsent.isEmpty())
                fail(m_block);
            return false;
        }
        takeBlock();
    }
    return true;
}

std::optional<std::size_t> ServerRows::valueAt(int column) const
{
    const int columns = int(m_types.size());
    if (m_row < 0 || m_row >= m_block.rows || column < 0 || column >= columns)
        return std::nullopt;
    return std::size_t(m_row) * std::size_t(columns) + std::size_t(column);
}

QVariant ServerRows::value(int column) const
{
    const std::optional<std::size_t> at = valueAt(column);
    return at ? m_block.values[*at] : QVariant();
}

QVariant ServerRows::takeValue(int column)
{
    const std::optional<std::size_t> at = valueAt(column);
    return at ? std::move(m_block.values[*at]) : QVariant();
}

void ServerRows::takeBlock()
{
    m_row = -1;
    // The connection is used for the next block only when none is held.
    if (m_server && m_held.empty())
        m_server->m_reads->pause(this);
    // Rows held come after the block the thread has made.
    if (m_ahead.running() && (m_held.empty() || m_ahead.pending())) {
        m_ahead.take(m_block, m_held.empty());
    } else if (!m_held.empty()) {
        m_block = std::move(m_held.front());
        m_held.pop_front();
    } else {
        // The cursor went with its connection.
        if (detached())
            throw DbError(QStringLiteral("Greška u radu s bazom podataka: veza s bazom je zatvorena."), m_sql);
        static const std::atomic<bool> never{false};
        make(m_block, never);
    }
    if (!m_block.record.isEmpty())
        m_record = m_block.record;
}

void ServerRows::make(Block &block, const std::atomic<bool> &cut)
{
    block.values.clear();
    block.rows = 0;
    block.last = false;
    block.failed.reset();
    block.unsent.clear();
    block.record = {};
    if (!m_result) {
        if (m_fetchRows > 0)
            fetchInto(block, cut);
        else
            receiveInto(block, cut);
        return;
    }
    const int count = std::min(resultBlockRows, PQntuples(m_result) - m_made);
    convert(block, m_result, m_made, count, cut);
    m_made += count;
    block.last = m_made >= PQntuples(m_result);
}

void ServerRows::convert(Block &block, const pg_result *rows, int from, int count,
                         const std::atomic<bool> &cut) const
{
    const int columns = int(m_types.size());
    block.values.reserve(std::size_t(count) * std::size_t(columns));
    for (int row = from; row < from + count && !cut.load(std::memory_order_relaxed); ++row) {
        for (int i = 0; i < columns; ++i)
            block.values.push_back(serverValue(rows, row, i, m_types[std::size_t(i)], m_precision));
        ++block.rows;
    }
}

void ServerRows::fetchInto(Block &block, const std::atomic<bool> &cut)
{
    block.last = true;
    if (PQsendQuery(m_connection, m_fetch.constData()) != 1) {
        block.unsent = connectionWords(m_connection);
        return;
    }
    // A statement sent alone gives one result, then none; an error among
    // them comes last.
    PGresult *fetched = nullptr;
    while (PGresult *result = PQgetResult(m_connection)) {
        PQclear(fetched);
        fetched = result;
    }
    if (!fetched) {
        block.unsent = connectionWords(m_connection);
        return;
    }
    if (PQresultStatus(fetched) != PGRES_TUPLES_OK) {
        block.failed.reset(fetched);
        return;
    }
    describe(block, fetched);
    const int count = PQntuples(fetched);
    convert(block, fetched, 0, count, cut);
    PQclear(fetched);
    block.last = count < m_fetchRows;
}

void ServerRows::receiveInto(Block &block, const std::atomic<bool> &cut)
{
    while (m_receiving && block.rows < resultBlockRows && !cut.load(std::memory_order_relaxed)) {
        // Rows received are handed over when the next is not here yet: the
        // server may take long to make it.
        if (block.rows > 0 && PQisBusy(m_connection) && (PQconsumeInput(m_connection) != 1 || PQisBusy(m_connection)))
            break;
        PGresult *result = PQgetResult(m_connection);
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_SINGLE_TUPLE) {
            describe(block, result);
            convert(block, result, 0, 1, cut);
            PQclear(result);
            continue;
        }
        // The end of the rows, or the server's error after them; the
        // connection is free once no result is left.
        if (status == PGRES_TUPLES_OK)
            describe(block, result);
        if (!result)
            block.unsent = connectionWords(m_connection);
        else if (status == PGRES_TUPLES_OK)
            PQclear(result);
        else
            block.failed.reset(result);
        while (PGresult *after = PQgetResult(m_connection))
            PQclear(after);
        m_receiving = false;
    }
    block.last = !m_receiving;
}

void ServerRows::describe(Block &block, const pg_result *rows)
{
    if (!m_types.empty() || PQnfields(rows) == 0)
        return;
    m_types = serverTypes(rows);
    block.record = serverRecord(rows);
}

void ServerRows::pause() noexcept
{
    m_ahead.pause(false);
    // The connection takes another statement only once every row of this
    // one is received.
    static const std::atomic<bool> never{false};
    while (m_receiving) {
        m_held.emplace_back();
        make(m_held.back(), never);
    }
}

void ServerRows::detach() noexcept
{
    cancelOnServer();
    m_ahead.end();
    m_server = nullptr;
    // The block the thread made went with it: the rows held after it are
    // not the read's next.
    m_held.clear();
}

void ServerRows::fail(Block &block)
{
    if (!block.unsent.isEmpty())
        throw DbError(QStringLiteral("Veza s poslužiteljem je prekinuta."), block.unsent);
    if (!m_server)
        throw DbError(QStringLiteral("Greška u radu s bazom podataka: veza s bazom je zatvorena."), m_sql);
    const QSqlQuery failed
        = adoptServerResult(m_server->connection(), QString::fromUtf8(m_fetch), block.failed.release());
    throwQueryError(failed, m_sql, m_server->location());
}

} // namespace velto::db
