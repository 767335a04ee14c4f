#include "db/readonlytransaction.h"

#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"

#include <QDebug>
#include <QRegularExpression>

namespace velto::db {

ReadOnlyTransaction::ReadOnlyTransaction(Database &db)
    : m_db(db)
    , m_level(db.m_transactionDepth)
{
    if (!m_db.onServer()) {
        // A file has no read-only transaction; the connection itself reads
        // only for a while, also inside a transaction already open. Outside
        // one, a transaction of its own keeps every read of the work on one
        // state of the file.
        m_wasQueryOnly = m_db.scalar(QStringLiteral("PRAGMA query_only")).toInt() != 0;
        if (!m_wasQueryOnly)
            m_db.exec(QStringLiteral("PRAGMA query_only = ON"));
        if (m_level == 0) {
            m_db.exec(QStringLiteral("BEGIN"));
            ++m_db.m_transactionDepth;
        }
        return;
    }
    if (m_level == 0) {
        // Every statement of the work reads the same state of the company.
        m_db.exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
    } else {
        m_db.exec(QStringLiteral("SAVEPOINT ") + savepointName(m_level));
        // Rolling back to the savepoint makes the transaction writable again.
        m_db.exec(QStringLiteral("SET TRANSACTION READ ONLY"));
    }
    // A lone writing statement inside takes no transaction of its own.
    ++m_db.m_transactionDepth;
}

ReadOnlyTransaction::~ReadOnlyTransaction()
{
    try {
        if (!m_db.onServer()) {
            if (m_level == 0) {
                --m_db.m_transactionDepth;
                // Nothing was written: ending it keeps nothing.
                m_db.exec(QStringLiteral("COMMIT"));
            }
            if (!m_wasQueryOnly)
                m_db.exec(QStringLiteral("PRAGMA query_only = OFF"));
            return;
        }
        --m_db.m_transactionDepth;
        rollBackLevel(m_db, m_level);
    } catch (const DbError &error) {
        qWarning() << "read-only work:" << error.what();
    }
}

bool isSingleQuery(const QString &sql)
{
    static const QRegularExpression query(QStringLiteral(R"(^\s*(SELECT|WITH)\b[^;]*;?\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    return query.match(sql).hasMatch();
}

} // namespace velto::db
