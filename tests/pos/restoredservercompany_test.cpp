#include "db/servercompany.h"
#include "db/serverdump.h"
#include "support/receiptpostingfixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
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

    // Receipt `broj` of the detailed series, of one loaf, at the till of
    // the company given.
    int postDetailed(db::Database &company, int broj)
    {
        // The lot came on no receiving note: no stock check.
        test::TillSale s(company,
                         {test::shop, test::tillYear, test::shop, test::tillDate, metoda, test::retailTerms, 0, false, false});
        s.receipt().brojRacuna = broj;
        EXPECT_EQ(s.enter(till.kruh, 1).outcome, pos::EntryOutcome::Added);
        pos::ReceiptPosting p = s.posting();
        p.sumiranje = true;
        p.naknadnoSkidanje = true;
        return s.post(p);
    }

    void restore(const QString &archive)
    {
        db::Database server(db::CompanyLocation::server(original.maintenance()), db::Database::Kind::Standalone);
        server.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'")
                        .arg(restored.database));
        QProcess pgRestore;
        pgRestore.start(QStringLiteral("pg_restore"),
                        {QStringLiteral("--no-password"), QStringLiteral("--exit-on-error"),
                         QStringLiteral("--host=") + restored.host,
                         QStringLiteral("--port=") + QString::number(restored.port),
                         QStringLiteral("--username=") + restored.user,
                         QStringLiteral("--dbname=") + restored.database, archive});
        ASSERT_TRUE(pgRestore.waitForFinished(120000)) << pgRestore.errorString().toStdString();
        ASSERT_EQ(pgRestore.exitCode(), 0) << pgRestore.readAllStandardError().toStdString();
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

    restore(archive);

    db::Database copy(db::CompanyLocation::server(restored));
    EXPECT_EQ(postDetailed(copy, 1), 2);
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI_DETALJNO")).toInt(), 2);
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_DETALJNO_LINKED")).toInt(), 2);
    // The original goes on by itself.
    EXPECT_EQ(till.db().scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI_DETALJNO")).toInt(), 1);
}

} // namespace
} // namespace velto
