#include "db/transaction.h"

#include "db/codeowners.h"
#include "db/database.h"
#include "db/error.h"

#include <QDebug>
#include <QFile>
#include <QList>

#include <sys/stat.h>

namespace velto::db {

namespace {

// The advisory lock that stands for a server company's write lock; locks
// are kept per database, so one number serves every company.
constexpr int writeLockKey = 860514;

// What shows that writers commit: the size and time of change of the file
// and of its journals.
QList<qint64> writeMark(const QString &path)
{
    QList<qint64> mark;
    for (const QString &file : { path, path + QStringLiteral("-wal"), path + QStringLiteral("-journal") }) {
        struct stat info {};
        if (::stat(QFile::encodeName(file).constData(), &info) == 0)
            mark << qint64(info.st_size) << qint64(info.st_mtim.tv_sec) << qint64(info.st_mtim.tv_nsec);
        else
            mark << -1 << 0 << 0;
    }
    return mark;
}

// A file's write lock is waited for through the busy timeout, and again as
// long as other writers committed meanwhile: under a steady stream of
// postings the lock is making progress and this writer's turn comes,
// where a blind retry would give up on a busy but working company. A lock
// held the whole timeout without a commit (a stopped instance, a long
// rewrite) is still told as the company in use.
void beginWriting(Database &db)
{
    for (;;) {
        const QList<qint64> before = writeMark(db.path());
        try {
            db.exec(QStringLiteral("BEGIN IMMEDIATE"));
            return;
        } catch (const DbError &error) {
            if (error.cause() != DbError::Cause::Busy || writeMark(db.path()) == before)
                throw;
        }
    }
}

} // namespace

Transaction::Transaction(Database &db)
    : m_db(db)
    , m_level(db.m_transactionDepth)
{
    if (m_level > 0) {
        m_db.exec(QStringLiteral("SAVEPOINT ") + savepointName(m_level));
    } else if (m_db.onServer()) {
        // As a file's write lock does: one writing transaction of a company at
        // a time, the others wait for it, as long as a busy file is waited
        // for and then the company is in use (a PC gone silent in the middle
        // of a transaction holds the lock until the server notices). Readers
        // are not held up. A server that restarted since the last write has
        // dropped the locks of this process's codes: they are taken again
        // before anything is written under them, or another instance would
        // give them back as a dead one's.
        keepCodesHeld(m_db);
        m_db.exec(QStringLiteral("BEGIN"));
        try {
            m_db.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(writeLockKey));
        } catch (const DbError &) {
            // The failed statement spoilt the transaction: the connection
            // goes on without it.
            try {
                m_db.exec(QStringLiteral("ROLLBACK"));
            } catch (const DbError &) {
            }
            throw;
        }
    } else {
        beginWriting(m_db);
    }
    ++m_db.m_transactionDepth;
}

Transaction::~Transaction()
{
    if (!m_finished)
        rollback();
}

QString savepointName(int level)
{
    return QStringLiteral("velto_%1").arg(level);
}

void rollBackLevel(Database &db, int level)
{
    if (level == 0) {
        db.exec(QStringLiteral("ROLLBACK"));
    } else {
        db.exec(QStringLiteral("ROLLBACK TO ") + savepointName(level));
        db.exec(QStringLiteral("RELEASE ") + savepointName(level));
    }
}

void Transaction::commit()
{
    Q_ASSERT(!m_finished);
    Q_ASSERT(m_db.m_transactionDepth == m_level + 1);
    // When COMMIT itself fails the transaction is still open: the
    // destructor rolls it back.
    m_db.exec(m_level == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepointName(m_level));
    m_finished = true;
    --m_db.m_transactionDepth;
}

void Transaction::rollback() noexcept
{
    m_finished = true;
    --m_db.m_transactionDepth;
    try {
        rollBackLevel(m_db, m_level);
    } catch (const DbError &error) {
        // SQLite may already have rolled back on its own (after a full disk
        // or an interrupt); the connection stays usable either way.
        qWarning() << "rollback:" << error.what();
    }
}

} // namespace velto::db
