#include "db/database.h"
#include "db/error.h"
#include "db/keptconnection.h"
#include "support/tempcompany.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>

using velto::db::companyConnection;
using velto::db::Database;
using velto::db::DbError;

namespace {

// A connection's session is told by a temporary table of its own.
void mark(Database &db)
{
    db.exec(QStringLiteral("CREATE TEMP TABLE kept_mark (x INTEGER)"));
}

bool marked(Database &db)
{
    try {
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM kept_mark"));
        return true;
    } catch (const DbError &) {
        return false;
    }
}

// The connection let go last serves the next work on its company; one
// still held, another company's, or one let go inside a transaction does
// not.
TEST(KeptConnection, TheConnectionLetGoLastServesTheNextWorkOnItsCompany)
{
    velto::test::TempCompany company;
    velto::test::TempCompany other;
    std::shared_ptr<Database> first = companyConnection(company.location());
    mark(*first);
    {
        const std::shared_ptr<Database> meanwhile = companyConnection(company.location());
        EXPECT_FALSE(marked(*meanwhile)) << "a connection still held was handed out again";
    }
    first.reset();
    EXPECT_TRUE(marked(*companyConnection(company.location())));

    // Another company's work takes a connection of its own, which is the
    // one kept after it.
    EXPECT_FALSE(marked(*companyConnection(other.location())));
    EXPECT_FALSE(marked(*companyConnection(company.location())));

    // Let go inside a transaction of the engine's, it is closed.
    std::shared_ptr<Database> inWork = companyConnection(company.location());
    mark(*inWork);
    inWork->exec(QStringLiteral("BEGIN"));
    inWork.reset();
    EXPECT_FALSE(marked(*companyConnection(company.location())));

    // Closed on purpose, none is kept.
    mark(*companyConnection(company.location()));
    velto::db::closeIdleConnection();
    EXPECT_FALSE(marked(*companyConnection(company.location())));

    // A report still reading as its company is closed lets its connection
    // go afterwards: that one is closed too, not kept to hold the company.
    std::shared_ptr<Database> reading = companyConnection(company.location());
    mark(*reading);
    velto::db::closeIdleConnection();
    reading.reset();
    EXPECT_FALSE(marked(*companyConnection(company.location())));
    // After the closing, a connection let go is kept again.
    mark(*companyConnection(company.location()));
    EXPECT_TRUE(marked(*companyConnection(company.location())));
}

// A kept connection reads what a new one would: a company file replaced
// since it was let go is opened anew, and so is a server session that
// ended meanwhile.
TEST(KeptConnection, AReplacedFileOrAnEndedSessionIsOpenedAnew)
{
    velto::test::TempCompany company;
    // Made first: a company's fixture closes the idle connection as it goes.
    std::optional<velto::test::TempCompany> replacement;
    if (!velto::test::onTestServer())
        replacement.emplace(velto::test::TempCompany::Place::File);
    std::shared_ptr<Database> kept = companyConnection(company.location());
    mark(*kept);
    if (velto::test::onTestServer()) {
        const QVariant pid = kept->scalar(QStringLiteral("SELECT pg_backend_pid()"));
        kept.reset();
        company.db().exec(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid});
        const QDeadlineTimer patience(10000);
        while (company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?"), {pid}).toInt()
               > 0) {
            ASSERT_FALSE(patience.hasExpired());
            QThread::msleep(1);
        }
    } else {
        kept.reset();
        {
            // Closed, so that its journal is in the file.
            Database db(replacement->location());
            db.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (77, 'Zamjena')"));
        }
        ASSERT_EQ(std::rename(qPrintable(replacement->path()), qPrintable(company.path())), 0);
    }
    const std::shared_ptr<Database> next = companyConnection(company.location());
    EXPECT_FALSE(marked(*next));
    EXPECT_EQ(next->scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA WHERE SIFRA = 77")).toInt(),
              velto::test::onTestServer() ? 0 : 1);
}

// A kept session the server still holds is handed out as it is: nothing
// goes to the server to ask whether it stands (the asking was a round trip
// before every report).
TEST(KeptConnection, ASessionStillHeldIsHandedOutWithoutAsking)
{
    velto::test::TempCompany company;
    if (!velto::test::onTestServer())
        GTEST_SKIP() << "a server session's round trips";
    std::shared_ptr<Database> kept = companyConnection(company.location());
    const QVariant pid = kept->scalar(QStringLiteral("SELECT pg_backend_pid()"));
    kept.reset();
    kept = companyConnection(company.location());
    const QString last = company.db()
                             .scalar(QStringLiteral("SELECT query FROM pg_stat_activity WHERE pid = ?"), {pid})
                             .toString();
    EXPECT_EQ(last.toStdString(), "SELECT pg_backend_pid()");
    EXPECT_EQ(kept->scalar(QStringLiteral("SELECT pg_backend_pid()")), pid);
}

} // namespace
