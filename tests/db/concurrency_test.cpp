#include "db/rowwrite.h"
#include "db/transaction.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <chrono>
#include <barrier>
#include <thread>

using velto::db::Transaction;

namespace {

// Another instance posting without pause on the company: a row in a
// transaction held 20 ms, committed, and again, until the waiter is done
// or the time is up.
void keepCommitting(const QString &path, const std::atomic<bool> &waiterDone, std::atomic<int> &commits,
    std::chrono::milliseconds busyFor)
{
    velto::db::Database db(path);
    const auto end = std::chrono::steady_clock::now() + busyFor;
    while (!waiterDone && std::chrono::steady_clock::now() < end) {
        Transaction tx(db);
        db.exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES ('stalni')"));
        QThread::msleep(20);
        tx.commit();
        ++commits;
    }
}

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
// Instances posting without pause on one company hold its write lock
// nearly all the time: a writer that waits meanwhile is not refused as
// "in use" when its busy timeout runs out while the others go on
// committing, and gets its turn once it comes.
TEST(Concurrency, AWriterWaitsItsTurnWhileOthersKeepCommitting)
{
    velto::test::TempCompany company;
    const QString path = company.path();
    std::atomic<bool> waiterDone{false};
    std::atomic<int> commits{0};
    const auto busyFor = std::chrono::milliseconds(velto::db::Database::busyTimeoutMs + 1500);
    std::thread poster([&] { keepCommitting(path, waiterDone, commits, busyFor); });
    while (commits == 0)
        QThread::msleep(1);
    velto::db::Database db(path);
    try {
        Transaction tx(db);
        db.exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES ('na redu')"));
        tx.commit();
    } catch (const std::exception &error) {
        ADD_FAILURE() << error.what();
    }
    waiterDone = true;
    poster.join();
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA WHERE NAZIV = 'na redu'")).toInt(), 1);
}

// A statement written outside any transaction (the clean-up of temporary
// lines as a window opens, an entry of a book) waits its turn as a
// transaction's start does: while others go on committing it is not refused
// when its wait for the lock runs out. A lock held the whole wait without a
// commit still refuses it. The waits are made short here.
TEST(Concurrency, ALoneWriteWaitsItsTurnAsATransactionDoes)
{
    const struct
    {
        const char *what;
        const char *statement;
        bool othersCommit; // or one holds the lock all the while
        bool written;
    } cases[] = {
        {"insert while others commit", "INSERT INTO SKLADISTA (NAZIV) VALUES ('na redu')", true, true},
        {"update while others commit", "UPDATE SKLADISTA SET NAZIV = 'na redu' WHERE NAZIV = 'prije'", true, true},
        {"delete while others commit", "DELETE FROM SKLADISTA WHERE NAZIV = 'prije'", true, true},
        {"insert while the lock is held", "INSERT INTO SKLADISTA (NAZIV) VALUES ('na redu')", false, false},
    };
    // Long enough that a commit slowed by a busy disk still lands within
    // one wait: a wait without any commit is what refuses.
    constexpr int waitMs = 1000;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        velto::test::TempCompany company;
        const QString path = company.path();
        company.db().exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES ('prije')"));
        const int before = company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA")).toInt();
        std::atomic<bool> waiterDone{false};
        std::atomic<int> commits{0};
        std::thread other([&] {
            const auto busyFor = std::chrono::milliseconds(waitMs * 3);
            if (c.othersCommit) {
                keepCommitting(path, waiterDone, commits, busyFor);
                return;
            }
            velto::db::Database db(path);
            const auto end = std::chrono::steady_clock::now() + busyFor;
            Transaction tx(db);
            db.exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES ('drži')"));
            ++commits;
            while (!waiterDone && std::chrono::steady_clock::now() < end)
                QThread::msleep(5);
            tx.commit();
        });
        while (commits == 0)
            QThread::msleep(1);
        velto::db::Database db(path);
        db.exec(db.onServer() ? QStringLiteral("SET lock_timeout = %1").arg(waitMs)
                              : QStringLiteral("PRAGMA busy_timeout = %1").arg(waitMs));
        bool refused = false;
        try {
            db.exec(QString::fromLatin1(c.statement));
        } catch (const velto::db::DbError &error) {
            refused = true;
            if (c.written)
                ADD_FAILURE() << error.what();
        }
        waiterDone = true;
        other.join();
        EXPECT_EQ(refused, !c.written);
        const int stalni
            = company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA WHERE NAZIV IN ('stalni', 'drži')")).toInt();
        const int now = company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA")).toInt() - stalni;
        const int left = company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA WHERE NAZIV = 'prije'")).toInt();
        if (!c.written)
            EXPECT_EQ(now, before);
        else if (QByteArray(c.statement).startsWith("INSERT"))
            EXPECT_EQ(now, before + 1);
        else
            EXPECT_EQ(left, 0);
    }
}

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

// One user's edit of a column goes over the value that user read, never
// over what another instance stored since.
TEST(Concurrency, ColumnIsWrittenOnlyOverTheValueRead)
{
    using velto::db::ColumnWrite;
    velto::test::TempCompany company;
    velto::db::Database &first = company.db();
    const std::unique_ptr<velto::db::Database> second = company.openAnother();
    // The delivery methods the cases name: a partner names only existing ones.
    first.exec(QStringLiteral("INSERT INTO NACINI_ISPORUKE (SIFRA, NAZIV) VALUES (3, 'Pošta'), (4, 'Dostava')"));
    const qint64 sifra = first.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, RABAT, NacinIsporuke) "
                                                     "VALUES ('Alfa', 'Ilica 1', 5, NULL)"));
    const struct
    {
        const char *what;
        const char *otherWrites; // by the second instance, before the first writes
        const char *column;
        QVariant read;
        QVariant value;
        ColumnWrite result;
        QVariant stored;
    } cases[] = {
        {"untouched text", nullptr, "ADRESA", "Ilica 1", "Savska 2", ColumnWrite::Stored, "Savska 2"},
        {"number changed meanwhile", "UPDATE PARTNERI SET RABAT = 12", "RABAT", 5.0, 7.5,
         ColumnWrite::ChangedMeanwhile, 12.0},
        {"number set alike meanwhile", "UPDATE PARTNERI SET RABAT = 7.5", "RABAT", 12.0, 7.5, ColumnWrite::Stored, 7.5},
        {"empty read as empty", nullptr, "NacinIsporuke", QVariant(), 3, ColumnWrite::Stored, 3},
        {"empty filled meanwhile", "UPDATE PARTNERI SET NacinIsporuke = 4", "NacinIsporuke", 3, QVariant(),
         ColumnWrite::ChangedMeanwhile, 4},
        {"row deleted meanwhile", "DELETE FROM PARTNERI WHERE NAZIV = 'Alfa'", "ADRESA", "Savska 2", "Vlaška 3",
         ColumnWrite::RowGone, QVariant()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.otherWrites)
            second->exec(QString::fromLatin1(c.otherWrites));
        EXPECT_EQ(velto::db::writeColumnIfUnchanged(first, QStringLiteral("PARTNERI"), QLatin1String(c.column), sifra,
                                                    c.read, c.value),
                  c.result);
        const QVariant stored = second->scalar(QStringLiteral("SELECT \"%1\" FROM PARTNERI WHERE SIFRA = ?")
                                                   .arg(QLatin1String(c.column)),
                                               {sifra});
        EXPECT_EQ(stored.isNull(), c.stored.isNull());
        if (!c.stored.isNull()) {
            EXPECT_EQ(stored, c.stored);
        }
    }
}
