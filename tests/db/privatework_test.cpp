#include "db/database.h"
#include "db/error.h"
#include "db/privatework.h"
#include "db/transaction.h"
#include "support/queryplans.h"
#include "support/tempcompany.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <optional>

using velto::db::Database;
using velto::db::DbError;
using velto::db::PrivateWork;

namespace {

const QString ownBookTable = QStringLiteral("KNJIGA_POPISA");

class PrivateWorkTest : public ::testing::Test
{
protected:
    static int entries(Database &db) { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM KNJIGA_POPISA")).toInt(); }
    static void addEntry(Database &db, const QString &isprava)
    {
        db.exec(QStringLiteral("INSERT INTO KNJIGA_POPISA (BROJ_STRANICE, RBR, ISPRAVA) VALUES (1, 1, ?)"), {isprava});
    }
    int warehouses() { return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA")).toInt(); }

    velto::test::TempCompany company;
};

// The copy takes the work's rows, which no other connection sees, has the
// design's index and takes statistics; meanwhile another connection posts
// at once. Once the work ends the name is the company's table again, which
// the work never wrote.
TEST_F(PrivateWorkTest, TheCopyIsTheConnectionsOwnAndGoesWithTheWork)
{
    Database &db = company.db();
    Database other(company.location());
    {
        PrivateWork work(db, {ownBookTable});
        addEntry(db, QStringLiteral("PRIMKA 1 - Alfa"));
        addEntry(db, QStringLiteral("RAČUN 1"));
        work.checkWritesNothingShared();
        EXPECT_EQ(entries(db), 2);
        EXPECT_EQ(entries(other), 0);
        EXPECT_EQ(velto::test::fullScans(db,
                                         db.engineSql(QStringLiteral(
                                             "SELECT MIN(RBR) FROM KNJIGA_POPISA WHERE ISPRAVA = ?"
                                             " AND RBR IS NOT NULL AND ISPRAVA NOT LIKE 'RAČUN %'")),
                                         {QStringLiteral("PRIMKA 1 - Alfa")}),
                  "");
        EXPECT_NO_THROW(db.exec(QStringLiteral("ANALYZE KNJIGA_POPISA")));

        QElapsedTimer waited;
        waited.start();
        velto::db::Transaction posting(other);
        other.exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES ('Drugo')"));
        posting.commit();
        EXPECT_LT(waited.elapsed(), 1000) << "the posting waited for the work";
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA WHERE NAZIV = 'Drugo'")).toInt(), 0)
            << "the work reads one state of the company";
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(entries(db), 0);
    addEntry(db, QStringLiteral("PRIMKA 2"));
    EXPECT_EQ(entries(other), 1) << "the name is the company's table again";
}

// Work that comes to write a table of the company is refused: a file's
// when it is checked, a server's at the write; nothing of it stays.
TEST_F(PrivateWorkTest, AWriteOfTheCompanyIsRefusedAndLeavesNothing)
{
    Database &db = company.db();
    const int before = warehouses();
    {
        PrivateWork work(db, {ownBookTable});
        EXPECT_THROW(
            {
                db.exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES ('Iz rada')"));
                work.checkWritesNothingShared();
            },
            DbError);
    }
    EXPECT_EQ(warehouses(), before);
    EXPECT_THROW(PrivateWork(db, {QStringLiteral("NEMA_TABLICE")}), DbError);
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(warehouses(), before);
}

} // namespace
