#include "db/servercompany.h"
#include "db/serverdump.h"
#include "support/receiptpostingfixture.h"
#include "support/serverrestore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace velto {
namespace {

// A server company's backup, as the program makes it, restored with the
// server's own pg_restore into a fresh database: what a firm does after
// losing its server. The copy carries no settings of the database it came
// from, and must open and post as the original did.
class RestoredServerCompany : public test::ReceiptPostingTest
{
protected:
    void SetUp() override
    {
        if (!test::onTestServer())
            GTEST_SKIP() << "a server company's backup";
        original = *till.company.location().serverAddress();
        restored = original;
        restored.database = QStringLiteral("velto_restored_%1").arg(QCoreApplication::applicationPid());
    }
    void TearDown() override
    {
        if (!restored.database.isEmpty())
            db::dropServerCompany(restored);
    }

    db::ServerAddress original;
    db::ServerAddress restored;
};

TEST_F(RestoredServerCompany, OpensAndPostsADetailedReceiptUnderTheNextNumber)
{
    lot(1, till.kruh, 10, 10);
    ASSERT_EQ(postDetailed(till.db(), 1), 1);
    QTemporaryDir folder;
    const QString archive = folder.filePath(QStringLiteral("firma_Utorak.bak"));
    db::dumpServerCompany(original, archive);

    test::restoreServerArchive(restored, archive);

    db::Database copy(db::CompanyLocation::server(restored));
    EXPECT_EQ(postDetailed(copy, 1), 2);
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI_DETALJNO")).toInt(), 2);
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_DETALJNO_LINKED")).toInt(), 2);
    // The original goes on by itself.
    EXPECT_EQ(till.db().scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI_DETALJNO")).toInt(), 1);
}

} // namespace
} // namespace velto
