#include "db/companylocation.h"
#include "db/error.h"
#include "db/serveraddress.h"
#include "db/serverdump.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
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
    const velto::db::ServerAddress missing
        = *velto::db::CompanyLocation::fromText(velto::test::testServerAddress(QStringLiteral("velto_nema_te_baze")))
               .serverAddress();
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

// The password reaches pg_dump in a file only this user reads, which has
// no name in any folder while pg_dump runs, so that nothing of it is left
// when the program is killed in the middle of the dump; neither pg_dump's
// environment nor its arguments hold it. A stand-in pg_dump writes down
// what it was given.
TEST(ServerDump, PasswordGoesInAPrivateFileThatNothingOutlives)
{
    QTemporaryDir bin;
    QTemporaryDir folder;
    const QString seen = folder.filePath(QStringLiteral("seen"));
    QFile script(bin.filePath(QStringLiteral("pg_dump")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\n"
                                "{ echo \"args: $*\"; env; printf 'passfile: %s %s\\n' \"$(stat -L -c %a \"$PGPASSFILE\")\" "
                                "\"$(cat \"$PGPASSFILE\")\"; echo \"passfile-path: $PGPASSFILE\"; "
                                "if [ -e \"$(readlink -f \"$PGPASSFILE\")\" ]; then echo 'passfile-named: yes'; "
                                "else echo 'passfile-named: no'; fi; } > '%1'\n"
                                "for a; do case \"$a\" in --file=*) echo archive > \"${a#--file=}\";; esac; done\n")
                     .arg(seen)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);
    // The run's own password goes back afterwards: helper processes the
    // later tests start log on with it.
    const QByteArray runsPassword = qgetenv("PGPASSWORD");
    qputenv("PGPASSWORD", "stara");
    velto::db::ServerAddress address;
    address.host = QStringLiteral("127.0.0.1");
    address.database = QStringLiteral("trgovina");
    address.user = QStringLiteral("velto");
    velto::db::rememberServerPassword(address, QStringLiteral("ta:jna\\lozinka"));
    const QString archive = folder.filePath(QStringLiteral("trgovina_Utorak.bak"));

    EXPECT_NO_THROW(velto::db::dumpServerCompany(address, archive));
    qputenv("PATH", path);
    if (runsPassword.isEmpty())
        qunsetenv("PGPASSWORD");
    else
        qputenv("PGPASSWORD", runsPassword);
    velto::db::forgetServerPassword(address);

    QFile f(seen);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString said = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(QFile::exists(archive));
    // Only the password file holds it, escaped there.
    EXPECT_FALSE(said.contains(QStringLiteral("ta:jna\\lozinka"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("PGPASSWORD"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("passfile: 600 *:*:*:*:ta\\:jna\\\\lozinka"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("passfile-path: "))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("passfile-named: no"))) << said.toStdString();
}

} // namespace
