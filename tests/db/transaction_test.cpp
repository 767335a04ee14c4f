/*
 * Checks how transactions on one connection commit, roll back, nest and give way to read-only
 * work, and that opening refuses a missing file and one that is no database. The fixture's tests
 * count the warehouses first, write inside scoped transaction objects and count again once the
 * scopes have ended. A Transaction destroyed without commit undoes its work, so the place of each
 * closing brace matters as much as the calls.
 */
#include "db/error.h"
#include "db/readonlytransaction.h"
#include "db/transaction.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <optional>

using velto::db::DbError;
using velto::db::ReadOnlyTransaction;
using velto::db::Transaction;

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with its own company. Counts
// are compared with the number found at the start, so the tests don't depend on how many
// warehouses a new company holds.
class TransactionTest : public ::testing::Test
{
protected:
    int warehouses() { return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA")).toInt(); }
    void addWarehouse(const QString &name)
    {
        company.db().exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {name});
    }

    velto::test::TempCompany company;
};

TEST_F(TransactionTest, ThrowAfterWritingLeavesNoRowAndNextTransactionWorks)
{
    const int before = warehouses();
    // The exception destroys tx on its way out of the block, so the rollback is done before the
    // count below.
    EXPECT_THROW(
        {
            Transaction tx(company.db());
            addWarehouse(QStringLiteral("Prvo"));
            throw std::runtime_error("posting failed");
        },
        std::runtime_error);
    EXPECT_EQ(warehouses(), before);
    EXPECT_FALSE(company.db().inTransaction());

    Transaction tx(company.db());
    addWarehouse(QStringLiteral("Drugo"));
    tx.commit();
    EXPECT_EQ(warehouses(), before + 1);
}

TEST_F(TransactionTest, FailedStatementRollsBackEverythingBeforeIt)
{
    const int before = warehouses();
    try {
        Transaction tx(company.db());
        addWarehouse(QStringLiteral("Prvo"));
        // The table doesn't exist, so this throws and commit is not reached. The valid insert
        // before it must go as well.
        company.db().exec(QStringLiteral("INSERT INTO NEPOSTOJECA_TABLICA VALUES (1)"));
        tx.commit();
        FAIL() << "the statement should have failed";
    } catch (const DbError &error) {
        EXPECT_FALSE(error.message().isEmpty());
        EXPECT_TRUE(error.detail().contains(QStringLiteral("NEPOSTOJECA_TABLICA")));
    }
    EXPECT_EQ(warehouses(), before);
}

TEST_F(TransactionTest, NestedFailureUndoesOnlyTheInnerWork)
{
    const int before = warehouses();
    Transaction outer(company.db());
    addWarehouse(QStringLiteral("Vanjsko"));
    try {
        Transaction inner(company.db());
        addWarehouse(QStringLiteral("Unutarnje"));
        throw std::runtime_error("inner step failed");
    } catch (const std::runtime_error &) {
    }
    // The inner transaction has ended without a commit by now, yet the outer one is still open and
    // keeps its own row.
    outer.commit();
    EXPECT_EQ(warehouses(), before + 1);
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA WHERE NAZIV = ?"),
                                  {QStringLiteral("Unutarnje")}).toInt(), 0);
}

TEST_F(TransactionTest, OuterRollbackUndoesCommittedInnerWork)
{
    const int before = warehouses();
    {
        Transaction outer(company.db());
        // Declared second, inner is destroyed first. Its commit doesn't outlast outer, which ends
        // without one.
        Transaction inner(company.db());
        addWarehouse(QStringLiteral("Unutarnje"));
        inner.commit();
    }
    EXPECT_EQ(warehouses(), before);
}

// Inside read-only work the engine refuses every write, also inside a
// transaction; afterwards the connection writes again, and the writes of
// the transaction around it stay.
TEST_F(TransactionTest, ReadOnlyWorkRefusesWritesAndEndsWritable)
{
    const int before = warehouses();
    for (const bool insideTransaction : {false, true}) {
        SCOPED_TRACE(insideTransaction);
        // Filled in the second pass only, and declared out here so that it outlives the read-only
        // block.
        std::optional<Transaction> outer;
        if (insideTransaction) {
            outer.emplace(company.db());
            addWarehouse(QStringLiteral("Vanjsko"));
        }
        {
            ReadOnlyTransaction reading(company.db());
            // The first pass leaves one row, "Poslije". The second adds "Vanjsko" before reading,
            // hence 2.
            EXPECT_EQ(warehouses(), before + (insideTransaction ? 2 : 0));
            try {
                addWarehouse(QStringLiteral("Unutarnje"));
                ADD_FAILURE() << "written";
            } catch (const DbError &error) {
                EXPECT_EQ(error.cause(), DbError::Cause::ReadOnly) << error.detail().toStdString();
            }
        }
        addWarehouse(QStringLiteral("Poslije"));
        if (outer)
            outer->commit();
        EXPECT_FALSE(company.db().inTransaction());
    }
    // "Poslije" twice and "Vanjsko" once make 3.
    EXPECT_EQ(warehouses(), before + 3);
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA WHERE NAZIV = ?"),
                                  {QStringLiteral("Unutarnje")}).toInt(), 0);
}

TEST(DatabaseOpen, RefusesMissingFileAndNonDatabase)
{
    QTemporaryDir dir;
    EXPECT_THROW(velto::db::Database(dir.filePath(QStringLiteral("nema.mdb"))), DbError);
    // A refused open must not leave a new, empty file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nema.mdb"))));

    QFile junk(dir.filePath(QStringLiteral("tekst.mdb")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    // Closing writes out the buffered bytes, so the open below meets the full 4096.
    junk.close();
    EXPECT_THROW(velto::db::Database(junk.fileName()), DbError);
}

} // namespace
