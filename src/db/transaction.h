#pragma once

#include "db/error.h"

#include <QString>

namespace velto::db {

class Database;

// What a window shows after a posting was rolled back.
inline const QString failedTransactionMessage =
    QStringLiteral("Neuspjela transakcija - promjene su vraćene na staro");

// A unit of work that commits only when commit() is called and rolls back
// otherwise, also when an exception leaves the scope. The outermost one
// takes the company's write lock at once (BEGIN IMMEDIATE in a file, an
// advisory lock on a server), so that two program instances queue for it
// instead of deadlocking on a read lock, and a number read and then
// written is never given twice; nested ones are savepoints of the outer.
class Transaction
{
public:
    explicit Transaction(Database &db);
    ~Transaction();

    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    void rollback() noexcept;

    Database &m_db;
    int m_level;
    bool m_finished = false;
};

// The savepoint of work begun inside a transaction that is `level` deep,
// and the undoing of such work: at level 0 the whole transaction is rolled
// back, deeper only back to its savepoint. Throws DbError.
QString savepointName(int level);
void rollBackLevel(Database &db, int level);

// Runs the work, and once more when the server rolled it back to break a
// deadlock or a clash with another writer. The work is a whole transaction
// of its own, with nothing done outside the database: it can run again as
// if for the first time. A second clash reaches the caller.
template<typename Work>
auto rerunOnConflict(Work &&work)
{
    try {
        return work();
    } catch (const DbError &error) {
        if (error.cause() != DbError::Cause::Conflict)
            throw;
    }
    return work();
}

} // namespace velto::db
