// Rows read forward, never held whole: every row in its order, and an
// error of the engine after many rows thrown rather than taken for the
// end, so that a copy made from them never stops short unnoticed. A
// server's come from a cursor, in a transaction that the read ends as it
// found it.

#include "db/error.h"
#include "db/filerows.h"
#include "db/streamedrows.h"
#include "db/transaction.h"
#include "support/tempcompany.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

using velto::db::Database;
using velto::db::DbError;
using velto::db::FileRows;
using velto::db::StreamedRows;
using velto::db::Transaction;

namespace {

// Rows of several blocks of a server's, the failing one in the last.
constexpr int numbersRead = 3 * StreamedRows::blockRows;
constexpr int failingRow = numbersRead - StreamedRows::blockRows / 2;

// The numbers 1 to numbersRead; at `failing`, one that overflows on either
// engine (the absolute value of the smallest 64-bit number), worked out
// from the row so that no planner works it out before the rows are read.
// With `bound` both numbers are values of the statement, else its text;
// `asSent` reads them as the server sends them, without a cursor.
StreamedRows numbersFailingAt(Database &db, int failing, bool bound, bool asSent = false)
{
    const QString sql = QStringLiteral("WITH RECURSIVE C(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM C WHERE X < %1) "
                                       "SELECT CASE WHEN X = %2 THEN ABS(X - X - 9223372036854775807 - 1) ELSE X END "
                                       "FROM C");
    if (asSent)
        return db.readAsSent(sql.arg(QStringLiteral("?"), QStringLiteral("?")), { numbersRead, failing });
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
    bool asSent = false;
};

const Reading readings[] = {
    { "without values", false, false },
    { "with values", true, false },
    { "with values inside a transaction", true, true },
    { "as the server sends them", true, false, true },
    { "as the server sends them inside a transaction", true, true, true },
};

// Reads every row as `reading` makes them, in their order, running
// `between` after each with its number.
void readEveryRow(Database &db, const Reading &reading, const std::function<void(qint64)> &between = {})
{
    std::optional<Transaction> transaction;
    if (reading.inTransaction)
        transaction.emplace(db);
    StreamedRows all = numbersFailingAt(db, 0, reading.bound, reading.asSent);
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
                StreamedRows failing = numbersFailingAt(db, failingRow, reading.bound, reading.asSent);
                while (failing.next())
                    ++read;
            },
            DbError);
        // Rows came before the failing one was worked out: they were
        // never read whole first.
        EXPECT_GT(read, 0);
        EXPECT_LT(read, failingRow);
        // A file's rows and those a server sends come to the one the
        // engine failed at, a cursor's to the block it failed in.
        EXPECT_EQ(read, db.onServer() && !reading.asSent ? failingRow - failingRow % StreamedRows::blockRows
                                                         : failingRow - 1);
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
// statements run between the rows wait for it and leave the read whole.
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
}

// Each value of the rows read forward is the one the driver gives for the
// same row: its type, its null and its value, in the first row and in the
// rows after it, within a block and past its end, in a column whose values
// differ in type from row to row. A file's engine steps the rows itself, a
// server's are made into values apart, of a cursor's blocks and of a
// statement's result held whole.
TEST(StreamedRows, EachValueIsTheDriversOwn)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    db.exec(QStringLiteral("CREATE TEMPORARY TABLE vrijednosti (n INTEGER, cijeli BIGINT, realni DOUBLE PRECISION, tekst VARCHAR(40), "
                           "broj NUMERIC(12, 2), datum DATE, trenutak TIMESTAMP, istina BOOLEAN, mali SMALLINT)"));
    struct Case
    {
        const char *name;
        const char *values; // the row of vrijednosti's columns
    };
    std::vector<Case> cases = {
        { "whole numbers", "?, 7, 2.5, 'Čaša šećera', 12.34, '2026-12-31', '2026-03-01 13:45:10', TRUE, 3" },
        { "the largest and smallest", "?, 9223372036854775807, -1e300, '', -0.01, '0001-01-01', '1999-12-31 23:59:59.125', FALSE, -32768" },
        { "nulls in every column", "?, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL" },
        { "a fraction with no part", "?, -9223372036854775807, 3.0, 'ĐŽ ž ČĆ đ', 100, '2024-02-29', '2024-02-29 00:00:00', TRUE, 0" },
        { "a plain ASCII code longer than eight bytes", "?, 0, 0.5, 'ART-0001234 kom', 0, '2025-01-01', '2025-01-01 08:00:00', FALSE, 1" },
        { "a letter past the eighth byte of a text", "?, 1, 1.5, 'Kutija 12 ž', 1, '2025-06-30', '2025-06-30 12:30:00', TRUE, 2" },
        { "a text of eight bytes", "?, 2, 2.5, '12345678', 2, '2025-12-31', '2025-12-31 23:59:59', FALSE, 4" },
        { "a replacement character written", "?, 4, 4.5, 'a�' || 'ž', 4, '2025-02-28', '2025-02-28 10:00:00', TRUE, 5" },
        { "a text that begins with a byte order mark", "?, 5, 5.5, '\uFEFFKava', 5, '2025-04-01', '2025-04-01 09:00:00', FALSE, 7" },
    };
    // A file holds whatever bytes were written as a text; a server takes
    // only well-formed UTF-8.
    if (!db.onServer())
        cases.push_back({ "broken UTF-8: a lead byte alone, an encoded surrogate",
                          "?, 3, 3.5, CAST(X'4B75C3' || X'EDA080' AS TEXT), 3, '2025-03-01', '2025-03-01 00:00:01', FALSE, 6" });
    // Each case in rows of the first block and of the blocks after it, of
    // a file's and of a server's cursor.
    const int rowsRead = 2 * std::max(FileRows::blockRows, StreamedRows::blockRows) + 3;
    Transaction writing(db);
    for (int n = 0; n < rowsRead; ++n) {
        const Case &c = cases[n % cases.size()];
        db.exec(QStringLiteral("INSERT INTO vrijednosti VALUES (%1)").arg(QLatin1String(c.values)), { n });
    }
    writing.commit();
    const QString read = QStringLiteral(
        "SELECT n, cijeli, realni, tekst, broj, cijeli + realni, CASE WHEN n % 2 = 0 THEN realni ELSE cijeli END, "
        "CAST(NULL AS INTEGER), NULL, datum, trenutak, istina, mali, broj * 2 FROM vrijednosti WHERE n >= ? ORDER BY n");
    // The driver's rows, read whole before the read forward begins.
    std::vector<QVariantList> expected;
    int columns = 0;
    {
        QSqlQuery driver = db.exec(read, { 0 });
        columns = driver.record().count();
        while (driver.next()) {
            QVariantList row;
            for (int i = 0; i < columns; ++i)
                row << driver.value(i);
            expected.push_back(row);
        }
    }
    ASSERT_EQ(int(expected.size()), rowsRead);
    struct Reading
    {
        const char *name;
        std::function<StreamedRows()> open;
    };
    const Reading readings[] = {
        { "read forward", [&] { return db.readForward(read, { 0 }); } },
        { "a statement read whole", [&] { return StreamedRows(db, db.exec(read, { 0 }), read); } },
        { "as the server sends them", [&] { return db.readAsSent(read, { 0 }); } },
    };
    for (const Reading &reading : readings) {
        SCOPED_TRACE(reading.name);
        StreamedRows rows = reading.open();
        int n = 0;
        for (const QVariantList &row : expected) {
            SCOPED_TRACE(cases[n % cases.size()].name);
            ASSERT_TRUE(rows.next()) << n;
            for (int i = 0; i < columns; ++i) {
                const QVariant value = rows.value(i);
                EXPECT_STREQ(value.metaType().name(), row.at(i).metaType().name()) << "row " << n << " column " << i;
                EXPECT_EQ(value.isNull(), row.at(i).isNull()) << "row " << n << " column " << i;
                EXPECT_EQ(value, row.at(i)) << "row " << n << " column " << i;
            }
            ++n;
        }
        EXPECT_EQ(rows.record().count(), columns);
        EXPECT_EQ(n, rowsRead);
        EXPECT_FALSE(rows.next());
    }
}

// Two reads open at once on a connection, their rows asked for in turn (a
// report's subreport read beside its rows), each give every row in its
// order, the second run whole or, on a server, sent as the server makes
// its rows while the first fetches its blocks. A read still open when its
// database closes fails rather than ends short, and ends without it.
TEST(StreamedRows, ReadsBesideEachOtherAndPastTheirConnection)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    const QString sql = QStringLiteral("WITH RECURSIVE C(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM C WHERE X < ?) "
                                       "SELECT X FROM C");
    const struct
    {
        const char *name;
        std::function<StreamedRows()> open;
    } seconds[] = {
        { "run whole", [&] { return StreamedRows(db, db.exec(sql, { numbersRead }), sql); } },
        { "as the server sends them", [&] { return db.readAsSent(sql, { numbersRead }); } },
    };
    for (const auto &second : seconds) {
        SCOPED_TRACE(second.name);
        StreamedRows first = db.readForward(sql, { numbersRead });
        StreamedRows beside = second.open();
        for (qint64 expected = 1; expected <= numbersRead; ++expected) {
            ASSERT_TRUE(first.next());
            ASSERT_EQ(first.value(0).toLongLong(), expected);
            ASSERT_TRUE(beside.next());
            ASSERT_EQ(beside.value(0).toLongLong(), expected);
            if (expected % 5000 == 0) {
                EXPECT_EQ(db.scalar(QStringLiteral("SELECT ?"), { expected }).toLongLong(), expected);
            }
        }
        EXPECT_FALSE(first.next());
        EXPECT_FALSE(beside.next());
    }

    // Past their connection: a server's sent rows held for a statement run
    // after the first of them, and a cursor's, as a file's.
    for (const bool asSent : { false, true }) {
        SCOPED_TRACE(asSent ? "as sent" : "read forward");
        std::unique_ptr<Database> another = company.openAnother();
        std::unique_ptr<StreamedRows> rows(new StreamedRows(asSent ? another->readAsSent(sql, { numbersRead })
                                                                    : another->readForward(sql, { numbersRead })));
        ASSERT_TRUE(rows->next());
        EXPECT_EQ(another->scalar(QStringLiteral("SELECT 7")).toInt(), 7);
        another.reset();
        EXPECT_THROW(
            {
                while (rows->next()) {
                }
            },
            DbError);
        rows.reset();
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT 7")).toInt(), 7);
}

// A statement the connection's cache let go while a caller still held it
// ends with its last holder, over the connection (a server's is
// deallocated there): while a read's thread fetches its next block, that
// end waits for the fetch, and the read goes on whole.
TEST(StreamedRows, AStatementEndedBesideAReadWaitsForItsFetch)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    const QString sql = QStringLiteral("WITH RECURSIVE C(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM C WHERE X < ?) "
                                       "SELECT X FROM C");
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        std::optional<QSqlQuery> held = db.exec(QStringLiteral("SELECT ? + 1"), { round });
        ASSERT_TRUE(held->next());
        // A change of the design lets go of every statement kept.
        db.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS Beside_%1 (X INTEGER)").arg(round));
        StreamedRows rows = db.readForward(sql, { numbersRead });
        ASSERT_TRUE(rows.next());
        held.reset();
        qint64 expected = 1;
        while (rows.next())
            ASSERT_EQ(rows.value(0).toLongLong(), ++expected);
        EXPECT_EQ(expected, numbersRead);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT ? + 1"), { round }).toInt(), round + 1);
    }
}

// A read given up while the engine walks far for its next row (fifty
// million steps past its first rows, enough of them that a server sends
// them before its walk) ends at once, the walk given up with it, and the
// connection reads on: a file's, and a server's as it sends them (a
// cursor's ends after the block it fetches).
TEST(StreamedRows, AReadGivenUpWhileTheEngineWalksEndsAtOnce)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    // A server sends its rows as its output buffer fills: rows of a few
    // kilobytes each are all sent before the walk.
    const QString sql = QStringLiteral("WITH RECURSIVE C(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM C WHERE X < ?) "
                                       "SELECT X, CASE WHEN X < 200 THEN %1 END FROM C WHERE X < 200 OR X = ?")
                            .arg(db.onServer() ? QStringLiteral("lpad('', 9000, 'x')") : QStringLiteral("''"));
    // Given up at its first row, and near its last before the walk, where
    // the reading thread already waits for the engine's next row. A file's
    // rows are handed over a whole block at a time, the walk within the
    // first: a file's read is given up at its first row alone.
    struct Case
    {
        bool asSent;
        int readTo;
    };
    for (const auto [asSent, readTo] : { Case{ false, 1 }, Case{ false, 190 }, Case{ true, 1 }, Case{ true, 190 } }) {
        SCOPED_TRACE(asSent ? "as sent" : "read forward");
        SCOPED_TRACE(readTo);
        if (db.onServer() ? !asSent : readTo > 1)
            continue;
        QElapsedTimer givingUp;
        {
            StreamedRows rows = asSent ? db.readAsSent(sql, { 50000000, 50000000 })
                                       : db.readForward(sql, { 50000000, 50000000 });
            for (int x = 1; x <= readTo; ++x) {
                ASSERT_TRUE(rows.next());
                ASSERT_EQ(rows.value(0).toLongLong(), x);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            givingUp.start();
        }
        EXPECT_LT(givingUp.elapsed(), 2000);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM (WITH RECURSIVE C(X) AS (SELECT 1 UNION ALL SELECT X + 1 "
                                           "FROM C WHERE X < 100000) SELECT X FROM C) AS C"))
                      .toInt(),
                  100000);
    }
}

} // namespace
