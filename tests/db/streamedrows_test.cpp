// Rows read forward, never held whole: every row in its order, and an
// error of the engine after many rows thrown rather than taken for the
// end, so that a copy made from them never stops short unnoticed. A
// server's come from a cursor, in a transaction that the read ends as it
// found it.

#include "db/error.h"
#include "db/streamedrows.h"
#include "db/transaction.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using velto::db::Database;
using velto::db::DbError;
using velto::db::StreamedRows;
using velto::db::Transaction;

namespace {

// Rows of several blocks of a server's, the failing one in the last.
constexpr int numbersRead = 3 * StreamedRows::blockRows;
constexpr int failingRow = numbersRead - StreamedRows::blockRows / 2;

// The numbers 1 to numbersRead; at `failing`, one that overflows on either
// engine (the absolute value of the smallest 64-bit number), worked out
// from the row so that no planner works it out before the rows are read.
// With `bound` both numbers are values of the statement, else its text.
StreamedRows numbersFailingAt(Database &db, int failing, bool bound)
{
    const QString sql = QStringLiteral("WITH RECURSIVE C(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM C WHERE X < %1) "
                                       "SELECT CASE WHEN X = %2 THEN ABS(X - X - 9223372036854775807 - 1) ELSE X END "
                                       "FROM C");
    if (bound)
        return db.readForward(sql.arg(QStringLiteral("?"), QStringLiteral("?")), { numbersRead, failing });
    return db.readForward(sql.arg(numbersRead).arg(failing));
}

// Whether the connection is outside every transaction of the server's,
// where a statement is a transaction of its own, begun with it. A file's
// read takes none of its own.
bool outsideServerTransaction(Database &db)
{
    return !db.onServer()
        || db.scalar(QStringLiteral("SELECT statement_timestamp() = transaction_timestamp()")).toBool();
}

struct Reading
{
    const char *name;
    bool bound;
    bool inTransaction;
};

const Reading readings[] = {
    { "without values", false, false },
    { "with values", true, false },
    { "with values inside a transaction", true, true },
};

// Reads every row as `reading` makes them, in their order, running
// `between` after each with its number.
void readEveryRow(Database &db, const Reading &reading, const std::function<void(qint64)> &between = {})
{
    std::optional<Transaction> transaction;
    if (reading.inTransaction)
        transaction.emplace(db);
    StreamedRows all = numbersFailingAt(db, 0, reading.bound);
    qint64 expected = 0;
    while (all.next()) {
        ASSERT_EQ(all.value(0).toLongLong(), ++expected);
        if (between)
            between(expected);
    }
    EXPECT_EQ(expected, numbersRead);
}

TEST(StreamedRows, EveryRowComesInItsOrderAndAFailureMidwayIsThrown)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    for (const Reading &reading : readings) {
        SCOPED_TRACE(reading.name);
        readEveryRow(db, reading);

        int read = 0;
        EXPECT_THROW(
            {
                std::optional<Transaction> transaction;
                if (reading.inTransaction)
                    transaction.emplace(db);
                StreamedRows failing = numbersFailingAt(db, failingRow, reading.bound);
                while (failing.next())
                    ++read;
            },
            DbError);
        // Rows came before the failing one was worked out: they were
        // never read whole first.
        EXPECT_GT(read, 0);
        EXPECT_LT(read, failingRow);
        // The connection reads on after the failure.
        EXPECT_TRUE(outsideServerTransaction(db));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT 7")).toInt(), 7);
    }
}

// Read to its last row or given up midway, a read leaves no cursor and no
// transaction of its own behind, and a transaction it was read in is
// still the caller's: rolled back, it takes back what it wrote before.
TEST(StreamedRows, AReadEndsAsItFoundTheConnection)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    const QString users = QStringLiteral("SELECT COUNT(*) FROM Multiuser");
    const int before = db.scalar(users).toInt();
    for (const bool givenUp : { false, true }) {
        SCOPED_TRACE(givenUp ? "given up midway" : "read to its end");
        const auto read = [&] {
            StreamedRows rows = numbersFailingAt(db, 0, true);
            for (int i = 0; i < (givenUp ? StreamedRows::blockRows + 1 : numbersRead + 1); ++i)
                rows.next();
        };
        read();
        EXPECT_TRUE(outsideServerTransaction(db));
        {
            Transaction transaction(db);
            db.insert(QStringLiteral("INSERT INTO Multiuser DEFAULT VALUES"));
            read();
            read();
        }
        EXPECT_EQ(db.scalar(users).toInt(), before);
    }
}

// A server is asked for the next block while the rows of one are read:
// statements run between the rows wait for it and leave the read whole,
// and one that goes round the database's own statements (straight to the
// driver) makes the read fail rather than lose the block it overtook.
TEST(StreamedRows, StatementsBetweenItsRowsLeaveItWhole)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    const QString users = QStringLiteral("SELECT COUNT(*) FROM Multiuser");
    const int before = db.scalar(users).toInt();
    for (const Reading &reading : readings) {
        SCOPED_TRACE(reading.name);
        readEveryRow(db, reading, [&](qint64 row) {
            // Around each block's end, and once within a block.
            if (row % StreamedRows::blockRows > 1 && row % StreamedRows::blockRows != 77)
                return;
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT ?"), { row }).toLongLong(), row);
            if (reading.inTransaction)
                db.insert(QStringLiteral("INSERT INTO Multiuser DEFAULT VALUES"));
        });
    }
    EXPECT_EQ(db.scalar(users).toInt(), before);

    if (!db.onServer())
        return;
    int read = 0;
    bool overtaken = false;
    EXPECT_THROW(
        {
            StreamedRows rows = numbersFailingAt(db, 0, true);
            while (rows.next()) {
                if (++read == 10)
                    overtaken = QSqlQuery(db.connection()).exec(QStringLiteral("SELECT 1"));
            }
        },
        DbError);
    EXPECT_TRUE(overtaken);
    EXPECT_EQ(read, StreamedRows::blockRows);
    EXPECT_TRUE(outsideServerTransaction(db));
}

} // namespace
