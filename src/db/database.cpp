#include "db/database.h"

#include "db/detaillinks.h"
#include "db/enginetext.h"
#include "db/error.h"
#include "db/filecheck.h"
#include "db/networkfs.h"
#include "db/refusals.h"

#include <QFileInfo>
#include <QSqlError>

#include <atomic>

namespace velto::db {

namespace {

QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("velto-%1").arg(++counter);
}

} // namespace

void throwQueryError(const QSqlQuery &query, const QString &sql, const QString &path)
{
    const QString engineText = query.lastError().databaseText();
    // A refusal by the design's own rules is told in the user's words; the
    // engine's text stays in the detail.
    if (const QString refusal = refusalMessage(query, sql); !refusal.isEmpty())
        throw DbError(refusal, engineText + u'\n' + sql);
    const QString said = path.isEmpty() ? QString() : engineMessage(engineText, path);
    throw DbError(QStringLiteral("Greška u radu s bazom podataka: %1").arg(said.isEmpty() ? engineText : said),
                  engineText + u'\n' + sql);
}

Database::Database(const QString &path, Kind kind)
    : m_path(path)
    , m_connectionName(nextConnectionName())
{
    // SQLite would quietly make a new empty file.
    if (!QFileInfo(path).isFile())
        throw DbError(QStringLiteral("Nema datoteke baze podataka: %1").arg(path));
    // Nor may an empty file become a database by being opened.
    if (QFileInfo(path).size() == 0)
        throw DbError(QStringLiteral("Datoteka %1 je prazna: nije baza podataka.").arg(path));
    try {
        open(kind);
    } catch (...) {
        QSqlDatabase::removeDatabase(m_connectionName);
        throw;
    }
}

Database::~Database()
{
    connection().close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void Database::open(Kind kind)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        // A user who may only read the file reads it without journal files:
        // left behind, they would keep its owner from writing.
        m_readOnly = isReadOnlyFile(m_path);
        db.setDatabaseName(engineOpenName(m_path));
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
        if (m_readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
        db.setConnectOptions(options);
        if (!db.open()) {
            const QString said = engineMessage(db.lastError().databaseText(), m_path);
            throw DbError(said.isEmpty() ? QStringLiteral("Nije moguće otvoriti bazu podataka: %1").arg(m_path) : said,
                          db.lastError().text());
        }
    }
    try {
        // The first statement also tells whether the file is a database at all.
        if (m_readOnly)
            exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
        else
            exec(QStringLiteral("PRAGMA journal_mode = %1").arg(journalModeFor(m_path)));
        exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        if (kind == Kind::Company)
            attachDetailDatabase(*this);
    } catch (...) {
        connection().close();
        throw;
    }
}

QSqlDatabase Database::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

QSqlQuery Database::run(const QString &sql, const std::function<void(QSqlQuery &)> &bind, bool forwardOnly)
{
    QSqlQuery query(connection());
    query.setForwardOnly(forwardOnly);
    if (!query.prepare(sql))
        throwQueryError(query, sql, m_path);
    bind(query);
    if (!query.exec())
        throwQueryError(query, sql, m_path);
    return query;
}

namespace {

std::function<void(QSqlQuery &)> positional(const QVariantList &values)
{
    return [&values](QSqlQuery &query) {
        for (const QVariant &value : values)
            query.addBindValue(value);
    };
}

std::function<void(QSqlQuery &)> named(const QVariantMap &values)
{
    return [&values](QSqlQuery &query) {
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            query.bindValue(u':' + it.key(), it.value());
    };
}

} // namespace

QSqlQuery Database::exec(const QString &sql, const QVariantList &values)
{
    return run(sql, positional(values), true);
}

QSqlQuery Database::select(const QString &sql, const QVariantList &values)
{
    return run(sql, positional(values), false);
}

QSqlQuery Database::selectNamed(const QString &sql, const QVariantMap &values)
{
    return run(sql, named(values), false);
}

QSqlQuery Database::execNamed(const QString &sql, const QVariantMap &values)
{
    return run(sql, named(values), true);
}

QVariant Database::scalar(const QString &sql, const QVariantList &values)
{
    QSqlQuery query = exec(sql, values);
    return query.next() ? query.value(0) : QVariant();
}

qint64 Database::insert(const QString &sql, const QVariantList &values)
{
    return exec(sql, values).lastInsertId().toLongLong();
}

} // namespace velto::db
