#include "db/transaction.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <barrier>
#include <thread>

using velto::db::Transaction;

namespace {

// Two program instances on one company file, each with its own connection,
// write at the same moment; the second waits for the first within the busy
// timeout and both succeed.
TEST(Concurrency, TwoInstancesWriteAtOnceAndBothSucceed)
{
    velto::test::TempCompany company;
    const QString path = company.path();
    std::barrier start(2);
    std::atomic<int> failures{0};

    auto instance = [&](const QString &name) {
        std::unique_ptr<velto::db::Database> db;
        try {
            db = std::make_unique<velto::db::Database>(path);
        } catch (const std::exception &error) {
            ADD_FAILURE() << error.what();
            ++failures;
        }
        start.arrive_and_wait();
        if (!db)
            return;
        try {
            Transaction tx(*db);
            for (int i = 0; i < 20; ++i)
                db->exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {name});
            QThread::msleep(300); // hold the write lock while the other waits
            tx.commit();
        } catch (const std::exception &error) {
            ADD_FAILURE() << error.what();
            ++failures;
        }
    };
    std::thread first(instance, QStringLiteral("prvi"));
    std::thread second(instance, QStringLiteral("drugi"));
    first.join();
    second.join();

    EXPECT_EQ(failures, 0);
    for (const char *name : {"prvi", "drugi"}) {
        EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA WHERE NAZIV = ?"),
                                      {QString::fromLatin1(name)}).toInt(), 20)
            << name;
    }
}

// A reader keeps reading while another instance writes (WAL).
TEST(Concurrency, ReaderIsNotBlockedByWriter)
{
    velto::test::TempCompany company;
    auto writer = company.openAnother();
    Transaction tx(*writer);
    writer->exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {QStringLiteral("x")});
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA WHERE NAZIV = 'x'")).toInt(), 0);
    tx.commit();
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA WHERE NAZIV = 'x'")).toInt(), 1);
}

} // namespace
