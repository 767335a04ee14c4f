#include "app/autobackup.h"
#include "app/endprogram.h"
#include "app/recentdatabases.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

using namespace velto;

namespace {

class RecentDatabases : public ::testing::Test
{
protected:
    void SetUp() override { set({}); }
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
        app::ZapamtiZadnjuBazu(t.path);
        EXPECT_EQ(app::zadnjeBaze(), t.after) << t.path.toStdString();
    }
}

TEST_F(RecentDatabases, RemoveClosesTheGap)
{
    const QStringList full{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    const QStringList expected[] = {{QStringLiteral("2"), QStringLiteral("3"), {}},
                                    {QStringLiteral("1"), QStringLiteral("3"), {}},
                                    {QStringLiteral("1"), QStringLiteral("2"), {}}};
    for (int n = 1; n <= 3; ++n) {
        set(full);
        app::UkloniZadnjuBazu(n);
        EXPECT_EQ(app::zadnjeBaze(), expected[n - 1]) << n;
    }
}

TEST(WeekdayBackup, NameFollowsTheWeekday)
{
    // 2026-12-13 is a Sunday.
    const char *const days[] = {"Nedjelja", "Ponedjeljak", "Utorak", "Srijeda", "Četvrtak", "Petak", "Subota"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(app::weekdayBackupPath(QStringLiteral("/firme/Trgovina.mdb"), QDate(2026, 12, 13).addDays(i)),
                  QStringLiteral("/firme/Trgovina_") + QString::fromUtf8(days[i]) + QStringLiteral(".bak"));
    }
    // A name without a three-letter extension still loses four characters.
    EXPECT_EQ(app::weekdayBackupPath(QStringLiteral("/firme/baza.db"), QDate(2026, 12, 15)),
              QStringLiteral("/firme/baz_Utorak.bak"));
}

class AutoBackup : public ::testing::Test
{
protected:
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
    QFile old(backup());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("last week");
    old.close();

    app::AutomatskaKopijaBaze(company.path());

    ASSERT_TRUE(QFile::exists(backup()));
    db::Database copy(backup(), db::Database::Kind::Standalone);
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA")).toString(), QStringLiteral("Prvo"));
}

TEST_F(AutoBackup, NoCopyWhenTheCompanyDoesNotAsk)
{
    setAutoBackup(false);
    app::AutomatskaKopijaBaze(company.path());
    EXPECT_FALSE(QFile::exists(backup()));
}

TEST(AutoBackupFailure, MissingDatabaseMakesNoCopyAndNoError)
{
    QTemporaryDir dir;
    EXPECT_NO_THROW(app::AutomatskaKopijaBaze(dir.filePath(QStringLiteral("nema.mdb"))));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

using velto::test::EndedAtOnce;

TEST(EndProgram, HookCatchesTheEnd)
{
    app::setEndProgramHook([] { throw EndedAtOnce(); });
    EXPECT_THROW(app::ZavrsiProgramOdmah(), EndedAtOnce);
    app::setEndProgramHook({});
}

} // namespace
