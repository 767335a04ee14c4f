#include "db/filerows.h"

#include "db/database.h"
#include "db/error.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <utility>

namespace velto::db {

namespace {

sqlite3_stmt *statementOf(const QSqlQuery &query)
{
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt *const *>(handle.constData());
}

// Whether every byte is below 0x80, looked at eight at a time.
bool isAscii(const char *text, int bytes)
{
    std::uint64_t high = 0;
    int i = 0;
    for (; i + 8 <= bytes; i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, text + i, 8);
        high |= eight;
    }
    for (; i < bytes; ++i)
        high |= std::uint64_t(quint8(text[i]));
    return !(high & 0x8080808080808080ULL);
}

// The value of the row's column as the driver makes it.
QVariant valueOf(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column)));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default:
        break;
    }
    // A text of plain ASCII, as most codes, units and numbers written as
    // text are, is taken as the file holds it: the engine's own UTF-16
    // copy costs more than the row's step.
    const auto *utf8 = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    const int bytes = sqlite3_column_bytes(statement, column);
    if (utf8 && isAscii(utf8, bytes))
        return QVariant(QString::fromLatin1(utf8, bytes));
    // Any other text read as UTF-8 is the engine's own where the file holds
    // it well formed; a text with a replacement character is the engine's
    // to read, as broken UTF-8 is read differently, and so is one that
    // begins with a byte order mark, which Qt's reading would drop.
    if (utf8 && !(bytes >= 3 && std::memcmp(utf8, "\xEF\xBB\xBF", 3) == 0)) {
        QString text = QString::fromUtf8(utf8, bytes);
        if (!text.contains(QChar::ReplacementCharacter))
            return QVariant(std::move(text));
    }
    return QVariant(QString(static_cast<const QChar *>(sqlite3_column_text16(statement, column)),
                            sqlite3_column_bytes16(statement, column) / qsizetype(sizeof(QChar))));
}

} // namespace

bool FileRows::reads(const QSqlQuery &query)
{
    // The driver makes a REAL a double only at its default precision.
    const QSql::NumericalPrecisionPolicy precision = query.numericalPrecisionPolicy();
    return statementOf(query) && query.isActive() && query.isSelect() && query.isForwardOnly()
        && (precision == QSql::LowPrecisionDouble || precision == QSql::HighPrecision);
}

FileRows::FileRows(Database &db, QSqlQuery &query, QString sql)
    : m_db(&db)
    , m_statement(statementOf(query))
    , m_sql(std::move(sql))
    , m_columns(query.record().count())
{
    // The driver stepped to the first row when it ran the statement; after
    // it, the engine's own steps go on from there.
    const bool first = query.next();
    if (!first && query.lastError().isValid())
        fail(query.lastError().databaseText());
    m_block.last = !first;
    if (first) {
        m_block.rows = 1;
        for (int i = 0; i < m_columns; ++i)
            m_block.values.push_back(query.value(i));
    }
    m_db->m_reads->add(this);
    // One read of the connection at a time reads ahead.
    if (m_block.last || m_db->m_reads->count() > 1)
        return;
    // Asked every thousand of the engine's instructions while the thread
    // lives, set before it steps: the engine would let the handler be set
    // only between two of its steps.
    sqlite3_progress_handler(
        sqlite3_db_handle(m_statement), 1000,
        [](void *read) { return static_cast<FileRows *>(read)->m_interrupted.load(std::memory_order_relaxed) ? 1 : 0; },
        this);
    // Without a thread to be had the blocks are stepped here.
    if (!m_ahead.start([this](Block &block, const std::atomic<bool> &cut) { step(block, cut); }))
        sqlite3_progress_handler(sqlite3_db_handle(m_statement), 0, nullptr, nullptr);
}

FileRows::~FileRows()
{
    endThread();
    if (!m_db)
        return;
    m_db->m_reads->remove(this);
    // The statement's end goes over the connection too.
    m_db->m_reads->pause();
}

bool FileRows::next()
{
    while (++m_row >= m_block.rows) {
        if (m_block.last) {
            m_row = m_block.rows;
            if (!m_block.engineText.isEmpty())
                fail(m_block.engineText);
            return false;
        }
        takeBlock();
    }
    return true;
}

std::optional<std::size_t> FileRows::valueAt(int column) const
{
    if (m_row < 0 || m_row >= m_block.rows || column < 0 || column >= m_columns)
        return std::nullopt;
    return std::size_t(m_row) * std::size_t(m_columns) + std::size_t(column);
}

QVariant FileRows::value(int column) const
{
    const std::optional<std::size_t> at = valueAt(column);
    return at ? m_block.values[*at] : QVariant();
}

QVariant FileRows::takeValue(int column)
{
    const std::optional<std::size_t> at = valueAt(column);
    return at ? std::move(m_block.values[*at]) : QVariant();
}

void FileRows::takeBlock()
{
    m_row = -1;
    // The statement went with its connection.
    if (!m_db)
        throw DbError(QStringLiteral("Greška u radu s bazom podataka: veza s bazom je zatvorena."), m_sql);
    m_db->m_reads->pause(this);
    if (m_ahead.running()) {
        // The thread steps into a block let go before; the rows gone
        // through are let go here, while it steps, so that its steps do
        // not wait for them.
        std::swap(m_block, m_spare);
        m_ahead.take(m_block);
        m_spare.values.clear();
        return;
    }
    static const std::atomic<bool> never{false};
    step(m_block, never);
}

void FileRows::step(Block &block, const std::atomic<bool> &cut) const
{
    block.values.clear();
    block.rows = 0;
    block.last = false;
    block.engineText.clear();
    while (block.rows < blockRows && !cut.load(std::memory_order_relaxed)) {
        const int stepped = sqlite3_step(m_statement);
        if (stepped == SQLITE_ROW) {
            for (int i = 0; i < m_columns; ++i)
                block.values.push_back(valueOf(m_statement, i));
            ++block.rows;
            continue;
        }
        block.last = true;
        if (stepped != SQLITE_DONE)
            block.engineText = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement)));
        // As the driver leaves a statement read to its end or failed.
        sqlite3_reset(m_statement);
        return;
    }
}

void FileRows::pause() noexcept
{
    m_ahead.pause(true);
}

void FileRows::detach() noexcept
{
    endThread();
    m_db = nullptr;
}

void FileRows::endThread() noexcept
{
    if (!m_ahead.running())
        return;
    m_interrupted = true;
    m_ahead.end();
    sqlite3_progress_handler(sqlite3_db_handle(m_statement), 0, nullptr, nullptr);
}

void FileRows::fail(const QString &engineText) const
{
    throwEngineError(engineText, m_sql, m_db ? m_db->location() : CompanyLocation());
}

} // namespace velto::db
