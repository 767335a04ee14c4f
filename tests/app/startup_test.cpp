/*
 * Checks what the program does around its start and end: the stored list of recent companies, the
 * weekday backup and the hook on an immediate exit. The recent-list tests write three settings
 * slots directly, call the app function, then read the list back through the app. The backup tests
 * switch the AutoBackup flag in a temporary company, run the copy and examine the folder it writes
 * to. The server tests reuse that fixture but replace its SetUp, and are skipped unless the run
 * has a test server.
 */
#include "app/autobackup.h"
#include "app/endprogram.h"
#include "app/recentdatabases.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

using namespace velto;

namespace {

class RecentDatabases : public ::testing::Test
{
protected:
    // Settings outlive a test, so each one starts from three blank slots.
    void SetUp() override { set({}); }
    // The list as the program reads it back, by the texts it keeps.
    static QStringList storedTexts()
    {
        QStringList texts;
        for (const db::CompanyLocation &company : app::zadnjeBaze())
            texts << company.text();
        return texts;
    }
    // Writes all three slots. QStringList::value gives an empty string past the end, so a shorter
    // list blanks the rest instead of leaving old paths there.
    static void set(const QStringList &list)
    {
        QSettings settings;
        for (int n = 1; n <= 3; ++n)
            settings.setValue(QStringLiteral("ZadnjeBaze/Baza%1").arg(n), list.value(n - 1));
    }
};

TEST_F(RecentDatabases, RememberMovesThePathToTheHead)
{
    struct Case
    {
        QStringList before;
        QString path;
        QStringList after;
    };
    const QString a = QStringLiteral("/f/a.mdb"), b = QStringLiteral("/f/b.mdb"), c = QStringLiteral("/f/c.mdb"),
                  d = QStringLiteral("/f/d.mdb");
    // Each row is the slots before, the path remembered and the slots after. With a, b, c stored,
    // remembering c takes it out of the third slot and shifts a and b down, giving c, a, b. An
    // empty path changes nothing.
    const Case cases[] = {
        {{{}, {}, {}}, a, {a, {}, {}}},
        {{a, b, c}, a, {a, b, c}},     // already first
        {{a, b, c}, b, {b, a, c}},     // the first two change places
        {{a, b, c}, c, {c, a, b}},     // the third moves up
        {{a, b, c}, d, {d, a, b}},     // a new one pushes the third out
        {{a, b, {}}, QString(), {a, b, {}}},
        {{a, {}, {}}, QStringLiteral("/F/A.mdb"), {QStringLiteral("/F/A.mdb"), a, {}}}, // letter case counts
    };
    for (const Case &t : cases) {
        set(t.before);
        app::ZapamtiZadnjuBazu(db::CompanyLocation::fromText(t.path));
        EXPECT_EQ(storedTexts(), t.after) << t.path.toStdString();
    }
}

TEST_F(RecentDatabases, RemoveClosesTheGap)
{
    const QStringList full{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    // Indexed by the removed slot less one: removing 1 from 1, 2, 3 moves 2 and 3 up and leaves
    // the last slot empty.
    const QStringList expected[] = {{QStringLiteral("2"), QStringLiteral("3"), {}},
                                    {QStringLiteral("1"), QStringLiteral("3"), {}},
                                    {QStringLiteral("1"), QStringLiteral("2"), {}}};
    for (int n = 1; n <= 3; ++n) {
        set(full);
        // Slots are numbered from 1, as in the settings keys.
        app::UkloniZadnjuBazu(n);
        EXPECT_EQ(storedTexts(), expected[n - 1]) << n;
    }
}

TEST(WeekdayBackup, NameFollowsTheWeekday)
{
    // 2026-12-13 is a Sunday.
    const char *const days[] = {"Nedjelja", "Ponedjeljak", "Utorak", "Srijeda", "Četvrtak", "Petak", "Subota"};
    // The offset from Sunday is also the index into the names: 2 gives 15 December, Utorak.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(app::weekdayBackupPath(QStringLiteral("/firme/Trgovina.mdb"), QDate(2026, 12, 13).addDays(i)),
                  QStringLiteral("/firme/Trgovina_") + QString::fromUtf8(days[i]) + QStringLiteral(".bak"));
    }
    // A name of another extension keeps it whole: "baza.db" and "baza.dc"
    // must not share their copies.
    EXPECT_EQ(app::weekdayBackupPath(QStringLiteral("/firme/baza.db"), QDate(2026, 12, 15)),
              QStringLiteral("/firme/baza.db_Utorak.bak"));
}

class AutoBackup : public ::testing::Test
{
protected:
    // The flag is stored as -1 for true and 0 for false.
    void setAutoBackup(bool on)
    {
        company.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET AutoBackup = ?"), {on ? -1 : 0});
    }
    QString backup() const { return app::weekdayBackupPath(company.path(), QDate::currentDate()); }

    test::TempCompany company;
};

TEST_F(AutoBackup, CopiesWhenTheCompanyAsksAndReplacesLastWeeksCopy)
{
    VELTO_FILE_COMPANY_ONLY();
    setAutoBackup(true);
    company.db().exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {QStringLiteral("Prvo")});
    // A plain text file takes today's backup name first. It is no database, so the query below can
    // succeed only if the copy replaced it.
    QFile old(backup());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("last week");
    old.close();

    app::AutomatskaKopijaBaze(company.location());

    ASSERT_TRUE(QFile::exists(backup()));
    db::Database copy(backup(), db::Database::Kind::Standalone);
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA")).toString(), QStringLiteral("Prvo"));
}

TEST_F(AutoBackup, NoCopyWhenTheCompanyDoesNotAsk)
{
    setAutoBackup(false);
    // The returned list holds the messages for the user; empty means there is nothing to tell.
    EXPECT_EQ(app::AutomatskaKopijaBaze(company.location(), company.dir()), QStringList());
    // The trailing asterisk also catches names that continue after .bak.
    EXPECT_EQ(QDir(company.dir()).entryList({QStringLiteral("*.bak*")}), QStringList());
}

// A company on a server is copied by the server's own pg_dump into the
// backup folder, under the weekday's name, in the archive form pg_restore
// reads back.
class ServerAutoBackup : public AutoBackup
{
protected:
    // A skip here keeps the test body from running, so serverBackup can dereference the server
    // address.
    void SetUp() override
    {
        if (!test::onTestServer())
            GTEST_SKIP() << "a company on a server";
        setAutoBackup(true);
    }
    QString serverBackup() const
    {
        return app::weekdayServerBackupPath(folder.path(), *company.location().serverAddress(), QDate::currentDate());
    }

    QTemporaryDir folder;
};

TEST_F(ServerAutoBackup, DumpsIntoTheFolderAndReplacesLastWeeksCopy)
{
    company.db().exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {QStringLiteral("Prvo")});
    QFile old(serverBackup());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("last week");
    old.close();
    // A folder others may enter, and last week's copy they may read.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::Permissions(0x7755)));
    ASSERT_TRUE(old.setPermissions(QFile::Permissions(0x6644)));

    EXPECT_EQ(app::AutomatskaKopijaBaze(company.location(), folder.path()), QStringList());

    // Comparing the whole listing also proves that no partial or temporary file stays beside the
    // dump.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QFileInfo(serverBackup()).fileName()});
    // Only this user may enter the folder and read the copy.
    EXPECT_EQ(int(QFileInfo(folder.path()).permissions() & 0x0777), 0x0700);
    // Qt keeps user, group and others in the low three hex digits. The mask drops the separate
    // owner digit, leaving read and write for the user alone.
    EXPECT_EQ(int(QFileInfo(serverBackup()).permissions() & 0x0777), 0x0600);
    QProcess restore;
    // Listing the archive's contents needs no database to restore into, yet fails on a file that
    // is not an archive.
    restore.start(QStringLiteral("pg_restore"), {QStringLiteral("--list"), serverBackup()});
    ASSERT_TRUE(restore.waitForFinished(60000));
    EXPECT_EQ(restore.exitCode(), 0) << restore.readAllStandardError().toStdString();
    EXPECT_TRUE(restore.readAllStandardOutput().contains("TABLE DATA public skladista"));
}

TEST_F(ServerAutoBackup, MissingPgDumpIsToldAndNoCopyLeft)
{
    QTemporaryDir nothing;
    const QByteArray path = qgetenv("PATH");
    // With PATH pointing at an empty folder, pg_dump cannot be found by name.
    qputenv("PATH", nothing.path().toLocal8Bit());
    const QStringList notes = app::AutomatskaKopijaBaze(company.location(), folder.path());
    // Restored before the assertions, because a failed ASSERT leaves the function and later tests
    // need the real PATH.
    qputenv("PATH", path);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes.first().contains(QStringLiteral("nije pronađen program pg_dump"))) << notes.first().toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// A folder name that leads elsewhere (a link, which another user may have
// made) is not written through.
TEST_F(ServerAutoBackup, AFolderNotTheUsersOwnIsToldAndNotWritten)
{
    QTemporaryDir elsewhere;
    const QString link = folder.filePath(QStringLiteral("kopije"));
    ASSERT_TRUE(QFile::link(elsewhere.path(), link));
    const QStringList notes = app::AutomatskaKopijaBaze(company.location(), link);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes.first().contains(QStringLiteral("ne pripada ovom korisniku"))) << notes.first().toStdString();
    // Looks in the link's target, where a write through the link would land.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList());
}

TEST(AutoBackupFailure, MissingDatabaseMakesNoCopyAndNoError)
{
    QTemporaryDir dir;
    EXPECT_NO_THROW(app::AutomatskaKopijaBaze(db::CompanyLocation::fromText(dir.filePath(QStringLiteral("nema.mdb")))));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

using velto::test::EndedAtOnce;

TEST(EndProgram, HookCatchesTheEnd)
{
    // Throwing gets control back out of the call, so the test process survives to check it.
    app::setEndProgramHook([] { throw EndedAtOnce(); });
    EXPECT_THROW(app::ZavrsiProgramOdmah(), EndedAtOnce);
    // The hook is not tied to this test's scope, so it is cleared for those that follow.
    app::setEndProgramHook({});
}

} // namespace
