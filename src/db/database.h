#pragma once

#include "db/companylocation.h"
#include "db/connectionreads.h"
#include "db/statementcache.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace velto::db {

class FileRows;
class ServerRows;
class StreamedRows;

// One open connection to a company database: an SQLite file with its
// detail database attached so that the linked tables resolve, or a
// database on a PostgreSQL server, whose detail tables are its own
// (companylocation.h).
//
// Several program instances may work on one file at once: the journal is
// WAL and a busy connection waits up to busyTimeoutMs for the other. On a
// network file system the journal is the rollback one (see networkfs.h).
// Every value reaches SQL as a bound parameter; never splice values into
// the statement text.
class Database
{
public:
    static constexpr int busyTimeoutMs = 10000;

    // A company database reaches its detail database through the linked
    // tables; the settings and detail databases stand alone.
    enum class Kind { Company, Standalone };
    enum class Engine { SQLite, PostgreSQL };
    // A connection that only reads refuses every write (DbError with
    // Cause::ReadOnly), whatever this user may do to the file or server:
    // as another company is read as a source of data.
    enum class Access { ReadWrite, ReadOnly };

    // Opens an existing file or server database; throws DbError when it is
    // missing, is not a database or the server refuses the log-on.
    explicit Database(const CompanyLocation &location, Kind kind = Kind::Company, Access access = Access::ReadWrite);
    // The same at a file's path or a server address written out.
    explicit Database(const QString &path, Kind kind = Kind::Company, Access access = Access::ReadWrite);
    ~Database();

    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    const CompanyLocation &location() const { return m_location; }
    // The file's path or the server company's address.
    const QString &path() const { return m_location.text(); }
    Engine engine() const { return m_engine; }
    bool onServer() const { return m_engine == Engine::PostgreSQL; }
    // Whether a read left open lets others write meanwhile: a server's and
    // a file's in the write-ahead journal do; a file's rollback journal (a
    // network share's) holds every writer back until the read ends.
    bool readsBesideWriters();
    QSqlDatabase connection() const;
    // A statement as this connection's engine takes it, for SQL handed to
    // Qt's own classes (a model's query, a statement only prepared) instead
    // of to exec() and its kin, which do this themselves.
    QString engineSql(const QString &sql) const;
    // The engine's hidden identity of a row (rowid, ctid): the one way to
    // name a single row of a table that has no key of its own.
    QString rowIdentity() const;

    // Runs one statement with positional (?) values and returns the
    // executed query, positioned before its first row.
    QSqlQuery exec(const QString &sql, const QVariantList &values = {});
    // Runs one statement with named (:NAME) values, as the stored queries
    // take them.
    QSqlQuery execNamed(const QString &sql, const QVariantMap &values);
    // A query that a model or grid can scroll both ways, positioned before
    // its first row: with positional or with named values.
    QSqlQuery select(const QString &sql, const QVariantList &values = {});
    QSqlQuery selectNamed(const QString &sql, const QVariantMap &values);
    // Rows read once, from the first to the last, so that a large result is
    // never held whole: a server sends them from a cursor a block at a
    // time, a thread of the read's own fetching the next and making its
    // values while the program reads one. The cursor lives in the
    // transaction open, or outside one in a transaction of the read's own
    // until its last row. Until then no other read forward may start on
    // this connection, nor, outside a transaction, a transaction or a
    // write; the connection's statements go through this class alone,
    // which waits for the fetch under way (the driver itself would meet
    // the thread on the connection).
    StreamedRows readForward(const QString &sql, const QVariantList &values = {});
    // Rows read once, from the first to the last, as the server makes them
    // under the statement's own plan (its parallel workers too, which a
    // cursor never has), received a block at a time a block ahead by a
    // thread of the read's own (ServerRows), so that they are never held
    // whole; a file's as exec() gives them. A statement run on the
    // connection meanwhile first receives every row still to come and
    // holds it. A read given up before its last row is cancelled on the
    // server, which fails the transaction it ran in: a reading's own.
    StreamedRows readAsSent(const QString &sql, const QVariantList &values = {});
    // The first column of the first row; a null QVariant when there is none.
    QVariant scalar(const QString &sql, const QVariantList &values = {});
    // Runs an INSERT and returns the new row's id.
    qint64 insert(const QString &sql, const QVariantList &values = {});

    bool inTransaction() const { return m_transactionDepth > 0; }
    // Opened read-only: this user may read the file but not write it, or
    // the connection was opened to read only.
    bool readOnly() const { return m_readOnly; }

private:
    friend class Transaction;
    friend class ReadOnlyTransaction;
    friend class PrivateWork;
    friend class StreamedRows;
    friend class FileRows;
    friend class ServerRows;

    void open(Kind kind, Access access);
    void openOnServer(Access access);
    // The column a server table numbers itself, empty when it has none.
    QString identityColumn(const QString &table);
    // How a statement's rows are read: both ways (a model, a grid), once
    // forward, a server's held whole, so that other statements may run
    // while they are read, or a server's as it sends them (readAsSent()).
    enum class Rows { Scrollable, Forward, Sent };
    // Runs one statement as run() does, a lone writing one under the
    // company's write lock.
    QSqlQuery statement(const QString &sql, const std::function<void(QSqlQuery &)> &bind, Rows rows,
                        bool takesValues);
    // Throws DbError for the failed statement, naming the file it failed on.
    [[noreturn]] void fail(const QSqlQuery &query, const QString &sql);
    // Prepares, binds and runs one statement; throws DbError on failure.
    QSqlQuery run(const QString &sql, const std::function<void(QSqlQuery &)> &bind, Rows rows, bool takesValues);

    CompanyLocation m_location;
    QString m_connectionName;
    Engine m_engine = Engine::SQLite;
    QHash<QString, QString> m_identityColumns;
    StatementCache m_statements;
    // The reads open on the connection, whose threads a statement pauses.
    std::shared_ptr<ConnectionReads> m_reads = std::make_shared<ConnectionReads>();
    int m_transactionDepth = 0;
    bool m_readOnly = false;
};

// Throws DbError for a failed query, naming the statement; the engine's
// text is said in Croatian with the file's name where it can be.
[[noreturn]] void throwQueryError(const QSqlQuery &query, const QString &sql, const CompanyLocation &location = {});
// Throws DbError for a statement the engine failed with `engineText`.
[[noreturn]] void throwEngineError(const QString &engineText, const QString &sql, const CompanyLocation &location = {});

} // namespace velto::db
