#include "db/privatework.h"

#include "db/database.h"
#include "db/error.h"
#include "db/filehandle.h"
#include "db/transaction.h"

#include <QDebug>
#include <QRegularExpression>

#include <sqlite3.h>

namespace velto::db {

namespace {

// A file's table and its indexes as the design made them, the table made
// temporary; its indexes follow it into the temporary schema.
void makeOwnCopyInFile(Database &db, const QString &table)
{
    QSqlQuery parts = db.exec(QStringLiteral("SELECT type, sql FROM main.sqlite_master WHERE tbl_name = ? COLLATE NOCASE"
                                             " AND type IN ('table', 'index') AND sql IS NOT NULL"
                                             " ORDER BY type = 'index'"),
                              {table});
    QStringList statements;
    while (parts.next())
        statements << parts.value(1).toString();
    static const QRegularExpression createTable(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (statements.isEmpty() || !createTable.match(statements.first()).hasMatch())
        throw DbError(QStringLiteral("U bazi podataka nema tablice %1.").arg(table));
    statements.first().replace(createTable, QStringLiteral("CREATE TEMP TABLE "));
    for (const QString &statement : std::as_const(statements))
        db.exec(statement);
}

// A server's table copied with its defaults and indexes, in the server's
// own words: the translation of the design's statements would take LIKE
// for the comparison.
void makeOwnCopyOnServer(Database &db, const QString &table)
{
    const QString sql = QStringLiteral("CREATE TEMP TABLE %1 (LIKE public.%1 INCLUDING ALL)").arg(table);
    QSqlQuery query(db.connection());
    if (!query.exec(sql))
        throwQueryError(query, sql, db.location());
}

} // namespace

void makeOwnCopy(Database &db, const QString &table)
{
    // The name goes into the statement's text: a plain name of the design.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plainName.match(table).hasMatch())
        throw DbError(QStringLiteral("U bazi podataka nema tablice %1.").arg(table));
    if (db.onServer())
        makeOwnCopyOnServer(db, table);
    else
        makeOwnCopyInFile(db, table);
}

PrivateWork::PrivateWork(Database &db, const QStringList &ownTables)
    : m_db(db)
{
    if (m_db.inTransaction())
        throw DbError(QStringLiteral("Rad s vlastitim tablicama ne može početi unutar transakcije."));
    // A file's deferred transaction takes no lock of the company until it
    // writes there; a server's reads one state from its first statement.
    m_db.exec(m_db.onServer() ? QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ") : QStringLiteral("BEGIN"));
    ++m_db.m_transactionDepth;
    try {
        for (const QString &table : ownTables)
            makeOwnCopy(m_db, table);
        // From here on only the temporary tables take writes.
        if (m_db.onServer())
            m_db.exec(QStringLiteral("SET TRANSACTION READ ONLY"));
    } catch (...) {
        --m_db.m_transactionDepth;
        try {
            m_db.exec(QStringLiteral("ROLLBACK"));
        } catch (const DbError &) {
        }
        throw;
    }
}

PrivateWork::~PrivateWork()
{
    --m_db.m_transactionDepth;
    try {
        m_db.exec(QStringLiteral("ROLLBACK"));
    } catch (const DbError &error) {
        qWarning() << "private work:" << error.what();
    }
}

void PrivateWork::checkWritesNothingShared()
{
    if (m_db.onServer())
        return;
    sqlite3 *handle = fileHandleOf(m_db.connection());
    if (!handle)
        throw DbError(QStringLiteral("Veza s bazom podataka nije otvorena."));
    QSqlQuery schemas = m_db.exec(QStringLiteral("PRAGMA database_list"));
    while (schemas.next()) {
        const QString schema = schemas.value(1).toString();
        if (schema != QLatin1String("temp")
            && sqlite3_txn_state(handle, schema.toUtf8().constData()) == SQLITE_TXN_WRITE)
            throw DbError(QStringLiteral("Rad s vlastitim tablicama piše u bazu podataka (%1).").arg(schema));
    }
}

} // namespace velto::db
