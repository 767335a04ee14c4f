#include "db/error.h"
#include "db/serveraddress.h"
#include "db/serverdump.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// pg_dump that cannot finish (here: no such database) is told in Croatian
// with its own words, and leaves no half archive.
TEST(ServerDump, FailureIsToldAndLeavesNoArchive)
{
    if (qEnvironmentVariableIsEmpty("VELTO_TEST_SERVER"))
        GTEST_SKIP() << "no test server";
    QTemporaryDir folder;
    const QString archive = folder.filePath(QStringLiteral("nema_Utorak.bak"));
    const velto::db::ServerAddress missing =
        *velto::db::parseServerAddress(velto::test::testServerAddress(QStringLiteral("velto_nema_te_baze")));
    velto::db::rememberServerPassword(missing, qEnvironmentVariable("VELTO_TEST_PASSWORD"));
    try {
        velto::db::dumpServerCompany(missing, archive);
        FAIL() << "dumped a missing database";
    } catch (const velto::Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("pg_dump je javio grešku"))) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QStringLiteral("velto_nema_te_baze"))) << error.message().toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

} // namespace
