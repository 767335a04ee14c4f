#include "db/database.h"

#include "db/columnlimits.h"
#include "db/detaillinks.h"
#include "db/enginetext.h"
#include "db/error.h"
#include "db/filecheck.h"
#include "db/filehandle.h"
#include "db/networkfs.h"
#include "db/readonlytransaction.h"
#include "db/refusals.h"
#include "db/serverdialect.h"
#include "db/boundstatement.h"
#include "db/statementvalues.h"
#include "db/streamedrows.h"
#include "db/transaction.h"
#include "db/values.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

#include <atomic>

namespace velto::db {

namespace {

QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("velto-%1").arg(++counter);
}

// Once a server's connection is lost the driver closes it: no later
// statement reaches the server, nor has an engine text of its own.
bool connectionClosed(const QSqlQuery &query, const CompanyLocation &location)
{
    return location.serverAddress() && query.lastError().databaseText().isEmpty() && query.driver()
        && !query.driver()->isOpen();
}

} // namespace

void throwQueryError(const QSqlQuery &query, const QString &sql, const CompanyLocation &location)
{
    const QString engineText = query.lastError().databaseText();
    // A refusal by the design's own rules is told in the user's words; the
    // engine's text stays in the detail.
    if (const QString refusal = refusalMessage(query, sql); !refusal.isEmpty())
        throw DbError(refusal, engineText + u'\n' + sql);
    if (connectionClosed(query, location))
        throw DbError(QStringLiteral("Greška u radu s bazom podataka: %1")
                          .arg(connectionLostMessage(location.serverAddress()->host)),
                      sql, DbError::Cause::ConnectionLost);
    throwEngineError(engineText, sql, location);
}

void throwEngineError(const QString &engineText, const QString &sql, const CompanyLocation &location)
{
    const QString said = location.isEmpty() ? QString() : engineMessage(engineText, location);
    throw DbError(QStringLiteral("Greška u radu s bazom podataka: %1").arg(said.isEmpty() ? engineText : said),
                  engineText + u'\n' + sql, engineCause(engineText, location));
}

Database::Database(const QString &path, Kind kind, Access access)
    : Database(CompanyLocation::fromText(path), kind, access)
{
}

Database::Database(const CompanyLocation &location, Kind kind, Access access)
    : m_location(location)
    , m_connectionName(nextConnectionName())
{
    if (location.onServer()) {
        m_engine = Engine::PostgreSQL;
        try {
            openOnServer(access);
        } catch (...) {
            QSqlDatabase::removeDatabase(m_connectionName);
            throw;
        }
        return;
    }
    const QString &path = location.filePath();
    // SQLite would quietly make a new empty file.
    if (!QFileInfo(path).isFile())
        throw DbError(QStringLiteral("Nema datoteke baze podataka: %1").arg(path));
    // Nor may an empty file become a database by being opened.
    if (QFileInfo(path).size() == 0)
        throw DbError(QStringLiteral("Datoteka %1 je prazna: nije baza podataka.").arg(path));
    try {
        open(kind, access);
    } catch (...) {
        QSqlDatabase::removeDatabase(m_connectionName);
        throw;
    }
}

Database::~Database()
{
    m_reads->detachAll();
    m_statements.clear();
    connection().close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void Database::open(Kind kind, Access access)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        // A user who may only read the file reads it without journal files:
        // left behind, they would keep its owner from writing.
        m_readOnly = isReadOnlyFile(m_location.filePath());
        db.setDatabaseName(engineOpenName(m_location.filePath()));
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
        if (m_readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
        db.setConnectOptions(options);
        if (!db.open()) {
            const QString said = engineMessage(db.lastError().databaseText(), m_location);
            throw DbError(said.isEmpty()
                    ? QStringLiteral("Nije moguće otvoriti bazu podataka: %1").arg(m_location.filePath())
                    : said,
                db.lastError().text());
        }
    }
    try {
        // The first statement also tells whether the file is a database at all.
        if (m_readOnly)
            exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
        else
            setJournalMode(*this, QStringLiteral("main"), m_location.filePath());
        exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        // A report of a year groups and orders a million rows by sorting
        // them: one helper thread sorts beside the reading one (the tills
        // have two cores). A larger page cache than the default made those
        // reads no faster and tripled their memory.
        exec(QStringLiteral("PRAGMA threads = 1"));
        if (kind == Kind::Company)
            attachDetailDatabase(*this);
        // Last: attaching the detail database writes the link views.
        if (access == Access::ReadOnly) {
            exec(QStringLiteral("PRAGMA query_only = ON"));
            m_readOnly = true;
        }
    } catch (...) {
        m_statements.clear();
        connection().close();
        throw;
    }
}

void Database::openOnServer(Access access)
{
    const std::optional<ServerAddress> &address = m_location.serverAddress();
    if (!address)
        throw DbError(QStringLiteral("Adresa baze podataka na poslužitelju nije ispravna: %1").arg(m_location.text()));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connectionName);
    db.setHostName(address->host);
    db.setPort(address->port);
    db.setDatabaseName(address->database);
    db.setUserName(address->user);
    if (const QString password = serverPassword(*address); !password.isEmpty())
        db.setPassword(password);
    // Keepalives tell a link dropped under an idle session within minutes,
    // where the next statement would wait out the system's retransmissions.
    db.setConnectOptions(QStringLiteral("connect_timeout=10;application_name=Velto;keepalives=1;keepalives_idle=60;"
                                        "keepalives_interval=10;keepalives_count=3"));
    if (!db.open()) {
        const QString engineText = db.lastError().databaseText();
        throw DbError(serverMessage(engineText, *address), db.lastError().text());
    }
    // A writer waits for another's write lock as long as a file's busy
    // connection would, then is told the company is in use.
    exec(QStringLiteral("SET lock_timeout = %1").arg(busyTimeoutMs));
    // The statements name the detail tables without their schema, det. The
    // path is the connection's own, not the database's: a database's
    // settings stay behind when its backup is restored into another.
    exec(QStringLiteral("SET search_path = public, det"));
    // A cursor is read to its last row (readForward): its plan is the one
    // for the whole result, not for the first rows.
    exec(QStringLiteral("SET cursor_tuple_fraction = 1"));
    if (access == Access::ReadOnly) {
        exec(QStringLiteral("SET default_transaction_read_only = on"));
        m_readOnly = true;
    }
}

void Database::fail(const QSqlQuery &query, const QString &sql)
{
    // The engine's text of a damaged page names no file, and a company file
    // reads the pages of its detail database too.
    const QString engineText = query.lastError().databaseText();
    if (!onServer() && isDamageText(engineText))
        if (const QString detail = attachedDetailPath(*this); !detail.isEmpty())
            if (const QString problem = detailFileProblem(detail, true); !problem.isEmpty())
                throw DbError(problem, engineText + u'\n' + sql);
    throwQueryError(query, sql, m_location);
}

QSqlDatabase Database::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

QString Database::rowIdentity() const
{
    return onServer() ? QStringLiteral("ctid") : QStringLiteral("rowid");
}

bool Database::readsBesideWriters()
{
    return onServer()
        || scalar(QStringLiteral("PRAGMA main.journal_mode")).toString().compare(u"wal", Qt::CaseInsensitive) == 0;
}

QString Database::engineSql(const QString &sql) const
{
    return onServer() ? toServerSql(sql) : sql;
}

QSqlQuery Database::run(const QString &sql, const std::function<void(QSqlQuery &)> &bind, Rows rows,
                        bool takesValues)
{
    // The connection takes one statement at a time: a read's block under
    // way is stepped or received first and waits to be read.
    m_reads->pause();
    // A server's forward-only result is fetched row by row and cut short by
    // the next statement on the connection; code that writes while it reads
    // rows needs the whole result at once.
    const bool forwardOnly = rows == Rows::Forward && !onServer();
    // The server prepares only statements that take values; the design's
    // statements and those without values run as they are. A lone query's
    // rows come as a bound statement's: Qt's driver would ask the server
    // the name of each table its columns come from, a round trip apiece.
    if (onServer() && !takesValues && rows != Rows::Sent) {
        QSqlQuery query = isSingleQuery(sql) ? boundStatement(connection()) : QSqlQuery(connection());
        query.setForwardOnly(forwardOnly);
        if (!query.exec(toServerSql(sql)))
            throwQueryError(query, sql, m_location);
        m_statements.clearAfter(sql);
        return query;
    }
    std::shared_ptr<QSqlQuery> query = m_statements.idle(sql, forwardOnly);
    if (!query) {
        query = std::make_shared<QSqlQuery>(boundStatement(connection()));
        query->setForwardOnly(forwardOnly);
        if (!query->prepare(engineSql(sql)))
            fail(*query, sql);
        m_statements.keep(sql, forwardOnly, query);
    }
    bind(*query);
    if (rows == Rows::Sent ? !sendServerStatement(*query) : !query->exec())
        fail(*query, sql);
    // A read ahead lets go of the connection before the caller's rows are
    // read on, or its statement is run again or ended.
    return StatementCache::lease(query, [reads = m_reads] { reads->pause(); });
}

namespace {

std::function<void(QSqlQuery &)> positional(const QString &sql, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        refuseUnstorable(sql, values.at(i), [&] { return columnOfValue(sql, i); });
    return [&values](QSqlQuery &query) {
        for (const QVariant &value : values)
            query.addBindValue(boundValue(value));
    };
}

std::function<void(QSqlQuery &)> named(const QString &sql, const QVariantMap &values)
{
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        refuseUnstorable(sql, it.value(), [&] { return columnOfNamedValue(sql, it.key()); });
    return [&values](QSqlQuery &query) {
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            query.bindValue(u':' + it.key(), boundValue(it.value()));
    };
}

} // namespace

namespace {

// Whether a file's connection is outside any transaction of the engine's.
bool autocommits(const QSqlDatabase &connection)
{
    sqlite3 *handle = fileHandleOf(connection);
    return !handle || sqlite3_get_autocommit(handle) != 0;
}

bool writes(const QString &sql)
{
    static const QRegularExpression writing(QStringLiteral(R"(^\s*(INSERT|UPDATE|DELETE)\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return writing.match(sql).hasMatch();
}

} // namespace

QSqlQuery Database::statement(const QString &sql, const std::function<void(QSqlQuery &)> &bind, Rows rows,
                              bool takesValues)
{
    // The connection takes one statement at a time.
    m_reads->pause();
    // A lone writing statement becomes a transaction of its own. A file's
    // would wait for the write lock through the busy timeout alone, and
    // give up while other instances go on committing, where a transaction's
    // start waits its turn. A server's would lock its rows without the
    // company's lock, in an order of its own, deadlocking with a
    // transaction that holds the lock and reading what such a transaction
    // has not committed yet; there it may run again when it still clashes.
    // A file read as one snapshot (its own BEGIN) or only read writes
    // nothing worth the wait.
    if (m_transactionDepth > 0 || !writes(sql) || (!onServer() && (m_readOnly || !autocommits(connection()))))
        return run(sql, bind, rows, takesValues);
    return rerunOnConflict([&] {
        Transaction transaction(*this);
        QSqlQuery query = run(sql, bind, rows, takesValues);
        transaction.commit();
        return query;
    });
}

QSqlQuery Database::exec(const QString &sql, const QVariantList &values)
{
    return statement(sql, positional(sql, values), Rows::Forward, !values.isEmpty());
}

QSqlQuery Database::select(const QString &sql, const QVariantList &values)
{
    return statement(sql, positional(sql, values), Rows::Scrollable, !values.isEmpty());
}

QSqlQuery Database::selectNamed(const QString &sql, const QVariantMap &values)
{
    return statement(sql, named(sql, values), Rows::Scrollable, !values.isEmpty());
}

QSqlQuery Database::execNamed(const QString &sql, const QVariantMap &values)
{
    return statement(sql, named(sql, values), Rows::Forward, !values.isEmpty());
}

StreamedRows Database::readForward(const QString &sql, const QVariantList &values)
{
    if (!onServer())
        return StreamedRows(*this, exec(sql, values), sql);
    // A cursor lives only inside a transaction.
    const bool ownTransaction = m_transactionDepth == 0;
    if (ownTransaction)
        exec(QStringLiteral("BEGIN"));
    try {
        statement(StreamedRows::cursorOver(sql), positional(sql, values), Rows::Forward, !values.isEmpty());
    } catch (const DbError &) {
        if (ownTransaction) {
            try {
                exec(QStringLiteral("ROLLBACK"));
            } catch (const DbError &) {
                // The connection is gone, and the transaction with it.
            }
        }
        throw;
    }
    return StreamedRows(*this, sql, ownTransaction);
}

StreamedRows Database::readAsSent(const QString &sql, const QVariantList &values)
{
    if (!onServer())
        return StreamedRows(*this, exec(sql, values), sql);
    QSqlQuery sent = statement(sql, positional(sql, values), Rows::Sent, true);
    return StreamedRows(*this, std::move(sent), sql, StreamedRows::AsSent{});
}

QVariant Database::scalar(const QString &sql, const QVariantList &values)
{
    QSqlQuery query = exec(sql, values);
    return query.next() ? query.value(0) : QVariant();
}

qint64 Database::insert(const QString &sql, const QVariantList &values)
{
    if (!onServer())
        return exec(sql, values).lastInsertId().toLongLong();
    // The server tells a new row's number only when asked for it.
    static const QRegularExpression into(QStringLiteral(R"(^\s*INSERT\s+INTO\s+("[^"]+"|[\w.]+))"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::UseUnicodePropertiesOption);
    const QString column = identityColumn(into.match(sql).captured(1));
    if (column.isEmpty()) {
        exec(sql, values);
        return 0;
    }
    QSqlQuery query = exec(sql + QStringLiteral(" RETURNING ") + column, values);
    return query.next() ? query.value(0).toLongLong() : 0;
}

QString Database::identityColumn(const QString &table)
{
    if (table.isEmpty())
        return {};
    auto it = m_identityColumns.constFind(table);
    if (it == m_identityColumns.constEnd()) {
        // The server keeps every name of the design in small letters.
        const QString stored = (table.startsWith(u'"') ? table.mid(1, table.size() - 2) : table).toLower();
        const QString column = scalar(QStringLiteral("SELECT column_name FROM information_schema.columns "
                                                     "WHERE table_name = ? AND is_identity = 'YES' "
                                                     "AND table_schema = ANY (current_schemas(false))"),
                                      {stored}).toString();
        it = m_identityColumns.insert(table, column.isEmpty() ? QString() : sqlName(column));
    }
    return *it;
}

} // namespace velto::db
