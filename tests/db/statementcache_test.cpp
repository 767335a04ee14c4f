/*
 * Runs the same SQL texts repeatedly on one connection and checks that they stay prepared once
 * while every caller still gets its own rows and values. Each test starts from three rows in
 * SKLADISTA and refers to them by position through the codes the fixture reads back. Results are
 * compared first; where reuse itself matters, the connection is then asked which statements it
 * holds prepared. Nested reads, a second connection, roll-backs, a full cache and a closed
 * connection are the cases that could upset that reuse.
 */
#include "db/error.h"
#include "db/statementcache.h"
#include "db/transaction.h"
#include "support/tempcompany.h"

#include <QSqlDriver>

#include <gtest/gtest.h>
#include <sqlite3.h>

using velto::db::Database;
using velto::db::DbError;
using velto::db::StatementCache;
using velto::db::Transaction;

namespace {

const QString nameOf = QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA = ?");
const QString namesAfter = QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA > ? ORDER BY SIFRA");

// How many statements the connection holds prepared whose text contains
// `marker` (a part before any value, which the server numbers): SQLite's
// own statements of the connection, or the server session's prepared
// statements.
int prepared(Database &db, const QString &marker)
{
    int count = 0;
    if (db.onServer()) {
        // The view lists the current session's statements only, so the query must run on the
        // connection under test. Its own text contains none of the markers used here and does not
        // count itself.
        QSqlQuery statements = db.exec(QStringLiteral("SELECT statement FROM pg_prepared_statements"));
        while (statements.next())
            count += statements.value(0).toString().contains(marker, Qt::CaseInsensitive);
        return count;
    }
    // The driver's handle is a QVariant holding a sqlite3 pointer; constData() gives the address
    // of that pointer, hence the extra dereference.
    auto *connection = *static_cast<sqlite3 *const *>(db.connection().driver()->handle().constData());
    for (sqlite3_stmt *s = sqlite3_next_stmt(connection, nullptr); s; s = sqlite3_next_stmt(connection, s))
        count += QString::fromUtf8(sqlite3_sql(s)).contains(marker, Qt::CaseInsensitive);
    return count;
}

// Reads from where the query stands to its end, so the caller's query is left past its last row.
QStringList rows(QSqlQuery &query)
{
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

class StatementCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const QString &name : {QStringLiteral("Prvo"), QStringLiteral("Drugo"), QStringLiteral("Treće")})
            db().exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {name});
        // The codes are read back instead of being taken as 1, 2, 3. Ordered by code they follow
        // the insertions: sifre[0] is Prvo, sifre[1] Drugo, sifre[2] Treće.
        QSqlQuery codes = db().exec(QStringLiteral("SELECT SIFRA FROM SKLADISTA ORDER BY SIFRA"));
        while (codes.next())
            sifre << codes.value(0).toInt();
    }
    Database &db() { return company.db(); }
    QString nameOfWarehouse(int sifra) { return db().scalar(nameOf, {sifra}).toString(); }

    velto::test::TempCompany company;
    QList<int> sifre;
};

TEST_F(StatementCacheTest, StatementRunAgainIsPreparedOnce)
{
    // The codes are asked out of order, so a value left bound from the run before would give a
    // wrong name.
    EXPECT_EQ(nameOfWarehouse(sifre[0]), QStringLiteral("Prvo"));
    EXPECT_EQ(nameOfWarehouse(sifre[2]), QStringLiteral("Treće"));
    EXPECT_EQ(nameOfWarehouse(sifre[1]), QStringLiteral("Drugo"));
    EXPECT_EQ(prepared(db(), QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA =")), 1);
}

TEST_F(StatementCacheTest, NestedRunOfTheSameStatementLeavesTheOuterReadWhole)
{
    QStringList outer;
    QStringList inner;
    QSqlQuery reading = db().exec(namesAfter, {0});
    while (reading.next()) {
        outer << reading.value(0).toString();
        // Same text as the outer read, but bound to sifre[1]: it yields Treće alone, once for each
        // of the three outer rows. Sharing one running statement would rebind the outer read and
        // cut it short.
        QSqlQuery nested = db().exec(namesAfter, {sifre[1]});
        inner << rows(nested);
    }
    EXPECT_EQ(outer, (QStringList{QStringLiteral("Prvo"), QStringLiteral("Drugo"), QStringLiteral("Treće")}));
    EXPECT_EQ(inner, QStringList(3, QStringLiteral("Treće")));

    // Two results of one statement held at once, read in either order.
    QSqlQuery first = db().select(namesAfter, {sifre[0]});
    QSqlQuery second = db().select(namesAfter, {sifre[1]});
    EXPECT_EQ(rows(second), QStringList{QStringLiteral("Treće")});
    EXPECT_EQ(rows(first), (QStringList{QStringLiteral("Drugo"), QStringLiteral("Treće")}));
    // Stepping back after the end was reached works only on a result that is not forward-only.
    ASSERT_TRUE(first.seek(0));
    EXPECT_EQ(first.value(0).toString(), QStringLiteral("Drugo"));
}

// A look-up read only to its first row must not keep the connection on
// an old picture of the company: another instance's row is seen next.
TEST_F(StatementCacheTest, UnfinishedReadLetGoSeesAnotherInstancesWrite)
{
    QSqlQuery all = db().exec(namesAfter, {0});
    EXPECT_EQ(rows(all).size(), 3);
    {
        // Only one of three rows is read; the end of the block destroys the query and must end its
        // read, while the fully read `all` lives on.
        QSqlQuery firstOnly = db().exec(namesAfter, {0});
        ASSERT_TRUE(firstOnly.next());
    }
    company.openAnother()->exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {QStringLiteral("Četvrto")});
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA")).toInt(), 4);
    QSqlQuery again = db().exec(namesAfter, {0});
    EXPECT_EQ(rows(again).size(), 4);
    // And writes on top of it.
    Transaction write(db());
    db().exec(QStringLiteral("DELETE FROM SKLADISTA WHERE NAZIV = ?"), {QStringLiteral("Četvrto")});
    write.commit();
}

// A failed statement spoils a server's transaction up to its savepoint or
// its end; the statements kept prepared outlive both roll-backs.
TEST_F(StatementCacheTest, KeptStatementsOutliveRollbacks)
{
    const QString rename = QStringLiteral("UPDATE SKLADISTA SET NAZIV = ? WHERE SIFRA = ?");
    // Given a code that already exists, this breaks the key and throws.
    const QString duplicate = QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, ?)");
    EXPECT_EQ(nameOfWarehouse(sifre[0]), QStringLiteral("Prvo"));
    {
        Transaction outer(db());
        db().exec(rename, {QStringLiteral("Prvo novo"), sifre[0]});
        // The second round runs both statements again after a roll-back to the savepoint has
        // already happened once.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Never committed: the exception leaves the loop body's expectation, and the end of
            // the body rolls Unutarnje back, so sifre[1] reads Drugo again below.
            Transaction inner(db());
            db().exec(rename, {QStringLiteral("Unutarnje"), sifre[1]});
            EXPECT_THROW(db().exec(duplicate, {sifre[2], QStringLiteral("Dvojnik")}), DbError);
        }
        // Back at the savepoint: the kept statements run on.
        EXPECT_EQ(nameOfWarehouse(sifre[1]), QStringLiteral("Drugo"));
        db().exec(rename, {QStringLiteral("Drugo novo"), sifre[1]});
        outer.commit();
    }
    EXPECT_EQ(nameOfWarehouse(sifre[0]), QStringLiteral("Prvo novo"));
    EXPECT_EQ(nameOfWarehouse(sifre[1]), QStringLiteral("Drugo novo"));

    // Prepared inside a transaction spoilt by a failure and rolled back.
    const QString countAbove = QStringLiteral("SELECT COUNT(*) FROM SKLADISTA WHERE SIFRA >= ?");
    // The count is prepared for the first time inside this transaction; from sifre[1] it finds two
    // rows. The exception then destroys `spoilt` uncommitted, and the same text must still run
    // afterwards, finding one row from sifre[2].
    EXPECT_THROW(
        {
            Transaction spoilt(db());
            EXPECT_EQ(db().scalar(countAbove, {sifre[1]}).toInt(), 2);
            db().exec(rename, {QStringLiteral("Vraćeno"), sifre[2]});
            db().exec(duplicate, {sifre[2], QStringLiteral("Dvojnik")});
        },
        DbError);
    EXPECT_EQ(db().scalar(countAbove, {sifre[2]}).toInt(), 1);
    EXPECT_EQ(nameOfWarehouse(sifre[2]), QStringLiteral("Treće"));
    // Exactly one of each: a roll-back neither dropped a kept statement nor led to a second copy.
    for (const char *marker : {"SELECT NAZIV FROM SKLADISTA WHERE SIFRA =", "UPDATE SKLADISTA SET NAZIV =",
                               "INSERT INTO SKLADISTA (SIFRA, NAZIV)", "WHERE SIFRA >="})
        EXPECT_EQ(prepared(db(), QString::fromUtf8(marker)), 1) << marker;
}

// A model reads its rows anew by running the query it holds again.
TEST_F(StatementCacheTest, HeldQueryRunsAgainWithItsValues)
{
    QSqlQuery held = db().select(namesAfter, {sifre[1]});
    EXPECT_EQ(rows(held), QStringList{QStringLiteral("Treće")});
    db().exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {QStringLiteral("Četvrto")});
    // No values are bound again: the query must still carry sifre[1], and the new row appears
    // because its code is higher.
    ASSERT_TRUE(held.exec());
    EXPECT_EQ(rows(held), (QStringList{QStringLiteral("Treće"), QStringLiteral("Četvrto")}));
}

TEST_F(StatementCacheTest, KeepsTheMostRecentlyUsedUpToItsBound)
{
    // Both %1 take the same number, so each n makes a different text with the same meaning: n = 5
    // ends in "AND 5 = 5" and still finds Prvo.
    const auto lookUp = [&](int n) {
        return db().scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA = ? AND %1 = %1").arg(n),
                           {sifre[0]});
    };
    for (int n = 0; n < StatementCache::capacity + 20; ++n) {
        EXPECT_EQ(lookUp(n).toString(), QStringLiteral("Prvo"));
        lookUp(0); // used all along, never the least recent
    }
    EXPECT_EQ(prepared(db(), QStringLiteral(" AND 0 = 0")), 1);
    // Text 1 ran once and was followed by capacity + 18 new texts, so it must have been dropped,
    // while text 0 was used after each of them.
    EXPECT_EQ(prepared(db(), QStringLiteral(" AND 1 = 1")), 0);
    EXPECT_LE(prepared(db(), QStringLiteral("FROM SKLADISTA WHERE SIFRA = ")), StatementCache::capacity);
}

TEST_F(StatementCacheTest, QueryOutlivingItsConnectionIsLetGoSafely)
{
    std::unique_ptr<Database> another = company.openAnother();
    QSqlQuery kept = another->exec(namesAfter, {0});
    ASSERT_TRUE(kept.next());
    // The connection goes while `kept` still stands on its first row; the assignment below then
    // releases a query whose database no longer exists.
    another.reset();
    kept = QSqlQuery();
    EXPECT_EQ(nameOfWarehouse(sifre[0]), QStringLiteral("Prvo"));
}

} // namespace
