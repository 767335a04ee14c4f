// Rows read forward as a server streams them: every row in its order, and
// an error of the engine after many rows thrown rather than taken for the
// end, so that a copy made from them never stops short unnoticed.

#include "db/error.h"
#include "db/streamedrows.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using velto::db::DbError;
using velto::db::StreamedRows;

namespace {

// The numbers 1 to 1 000; at `failing`, one that overflows on either
// engine (the absolute value of the smallest 64-bit number), worked out
// from the row so that no planner works it out before the rows are read.
QString numbersTo1000FailingAt(int failing)
{
    return QStringLiteral("WITH RECURSIVE C(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM C WHERE X < 1000) "
                          "SELECT CASE WHEN X = %1 THEN ABS(X - X - 9223372036854775807 - 1) ELSE X END FROM C")
        .arg(failing);
}

TEST(StreamedRows, EveryRowComesInItsOrderAndAFailureMidwayIsThrown)
{
    velto::test::TempCompany company;
    StreamedRows all = company.db().readForward(numbersTo1000FailingAt(0));
    qint64 expected = 0;
    while (all.next())
        ASSERT_EQ(all.value(0).toLongLong(), ++expected);
    EXPECT_EQ(expected, 1000);

    int read = 0;
    EXPECT_THROW(
        {
            StreamedRows failing = company.db().readForward(numbersTo1000FailingAt(900));
            while (failing.next())
                ++read;
        },
        DbError);
    EXPECT_LT(read, 900);
    // The connection reads on after the failure.
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT 7")).toInt(), 7);
}

} // namespace
