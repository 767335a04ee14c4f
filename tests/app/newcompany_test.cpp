// A new company is made whole under its name or not at all: a failure or a
// kill at any step leaves the name free and nothing of the build behind,
// and the next new company into that name is made; a made one opens with
// the password its "admin" was given, never with the template's empty one.
#include "app/newcompany.h"

#include "db/database.h"
#include "db/detaillinks.h"
#include "db/error.h"
#include "db/progress.h"
#include "db/servercompany.h"
#include "db/stagedcompany.h"
#include "db/values.h"
#include "state/logon.h"
#include "state/programfolder.h"
#include "support/helperprocess.h"
#include "support/tempcompany.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>

using namespace velto;

namespace {

const QString password = QStringLiteral("Prvi-2026");

// What the steps of a build do besides being told: the step named fails
// it, or runs what the test makes happen there.
class StepHook final : public db::Progress
{
public:
    StepHook(QString at, std::function<void()> happen)
        : m_at(std::move(at))
        , m_happen(std::move(happen))
    {
    }
    void step(const QString &what) override
    {
        steps << what;
        if (what == m_at)
            m_happen();
    }
    void count(qint64, qint64) override {}

    QStringList steps;

private:
    QString m_at;
    std::function<void()> m_happen;
};

class NewCompany : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setProgramFolder(test::programDir());
        name = db::CompanyLocation::fromText(
            test::onTestServer()
                ? test::testServerAddress(QStringLiteral("velto_novo_")
                                          + QUuid::createUuid().toString(QUuid::Id128).left(12))
                : dir.filePath(QStringLiteral("Nova.mdb")));
    }
    void TearDown() override
    {
        if (name.onServer())
            for (const db::CompanyLocation &made : {name, db::buildingLocation(name)})
                if (db::serverCompanyExists(*made.serverAddress()))
                    db::dropServerCompany(*made.serverAddress());
        setProgramFolder(QString());
    }

    // Nothing of a build stands: no company under the name, and nothing
    // under the name it is built under; in the folder, only `others`.
    void expectNothingBuilt(const QStringList &others = {})
    {
        if (name.onServer()) {
            EXPECT_FALSE(db::serverCompanyExists(*name.serverAddress()));
            EXPECT_FALSE(db::serverCompanyExists(*db::buildingLocation(name).serverAddress()));
            return;
        }
        EXPECT_EQ(filesInFolder(), others.join(u' '));
    }

    // A made company: its books in this year, its "admin" let in with the
    // password alone, a file's detail file linked under its own name.
    void expectMade()
    {
        if (name.isFile()) {
            EXPECT_EQ(filesInFolder(), QStringLiteral("Nova.det Nova.mdb"));
        }
        db::Database made(name);
        EXPECT_EQ(made.scalar(QStringLiteral("SELECT Vrijednost FROM Konfiguracija WHERE Naziv = ?"),
                              {QStringLiteral("Godina koja se knjiži")})
                      .toString(),
                  QString::number(QDate::currentDate().year()));
        EXPECT_TRUE(provjeriKorisnika(made, QStringLiteral("admin"), password));
        EXPECT_FALSE(provjeriKorisnika(made, QStringLiteral("admin"), QString()));
        if (name.isFile()) {
            EXPECT_EQ(db::linkedDetailPath(made), name.detailFilePath());
        }
    }

    QString filesInFolder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(u' '); }

    // Takes the name as another program would: the server's database of
    // the name, or a file of the name (the company file unless told).
    void takeTheName(const QString &file = QStringLiteral("Nova.mdb"))
    {
        if (const std::optional<db::ServerAddress> &address = name.serverAddress()) {
            db::Database server(db::CompanyLocation::server(address->maintenance()), db::Database::Kind::Standalone);
            server.exec(QStringLiteral("CREATE DATABASE %1").arg(db::quotedName(address->database)));
            return;
        }
        QFile other(dir.filePath(file));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("nečija datoteka");
    }

    QTemporaryDir dir;
    db::CompanyLocation name;
};

TEST_F(NewCompany, IsMadeWholeWithTheAdministratorsPassword)
{
    StepHook told({}, {});
    app::napraviNovoPoduzece(name, password, told);
    EXPECT_EQ(told.steps, QStringList({QStringLiteral("Izrada nove baze"), QStringLiteral("Spremanje nove baze"),
                                       QStringLiteral("Davanje imena novoj bazi")}));
    expectMade();
}

// A step that fails fails the whole build; so does the name taken by
// another while the company was being built, whose company stays.
TEST_F(NewCompany, AFailureAtAnyStepLeavesNothingUnderTheName)
{
    const struct
    {
        const char *step;
        bool takesTheName; // else the step fails
    } cases[] = {
        {"Izrada nove baze", false},
        {"Spremanje nove baze", false},
        {"Davanje imena novoj bazi", false},
        {"Davanje imena novoj bazi", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.step) + (c.takesTheName ? ", name taken" : ", failing"));
        StepHook hook(QString::fromUtf8(c.step), [&] {
            if (c.takesTheName)
                takeTheName();
            else
                throw Error(QStringLiteral("prekinuto"));
        });
        try {
            app::napraviNovoPoduzece(name, password, hook);
            ADD_FAILURE() << "made";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(),
                      c.takesTheName ? QStringLiteral("Baza %1 je u međuvremenu napravljena drugdje: nova baza nije "
                                                      "spremljena.")
                                           .arg(name.displayName())
                                     : QStringLiteral("prekinuto"));
        }
        if (!c.takesTheName) {
            expectNothingBuilt();
            continue;
        }
        // The other's company is left as it stands, and nothing of the build.
        if (name.onServer()) {
            EXPECT_FALSE(db::serverCompanyExists(*db::buildingLocation(name).serverAddress()));
            db::dropServerCompany(*name.serverAddress());
        } else {
            expectNothingBuilt({QStringLiteral("Nova.mdb")});
            QFile other(name.filePath());
            ASSERT_TRUE(other.open(QIODevice::ReadOnly));
            EXPECT_EQ(other.readAll(), QByteArray("nečija datoteka"));
            other.remove();
        }
    }
    app::napraviNovoPoduzece(name, password);
    expectMade();
}

// A name any company or file of the name holds is refused before anything
// is made, and what stands there is kept.
TEST_F(NewCompany, ATakenNameIsRefusedAndKeepsWhatStandsThere)
{
    const QStringList takers = name.onServer() ? QStringList{QString()}
                                               : QStringList{QStringLiteral("Nova.mdb"), QStringLiteral("Nova.det"),
                                                             QStringLiteral("Nova.cab")};
    for (const QString &taker : takers) {
        SCOPED_TRACE(taker.toStdString());
        takeTheName(taker);
        try {
            app::napraviNovoPoduzece(name, password);
            ADD_FAILURE() << "made";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(),
                      name.onServer() ? QStringLiteral("Na poslužitelju %1 već postoji baza podataka %2.")
                                            .arg(name.serverAddress()->host, name.serverAddress()->database)
                                      : db::noviNazivPotreban);
        }
        if (name.onServer()) {
            EXPECT_FALSE(db::serverCompanyExists(*db::buildingLocation(name).serverAddress()));
            continue;
        }
        expectNothingBuilt({taker});
        QFile other(dir.filePath(taker));
        ASSERT_TRUE(other.open(QIODevice::ReadOnly));
        EXPECT_EQ(other.readAll(), QByteArray("nečija datoteka"));
        other.remove();
    }
}

// A build cut between the renames of its two files has given its detail
// file the name alone: that file does not keep the name from the next
// build, which clears it and makes the company.
TEST_F(NewCompany, ADetailFileACutBuildNamedLeavesTheNameFree)
{
    if (name.onServer())
        GTEST_SKIP() << "a server company is renamed in one step";
    app::napraviNovoPoduzece(name, password);
    ASSERT_TRUE(QFile::rename(name.filePath(), db::buildingLocation(name).filePath()));
    EXPECT_FALSE(db::finalNameTaken(name));
    app::napraviNovoPoduzece(name, password);
    expectMade();
}

// A build killed at any point leaves the name free, or (killed once it
// had it) the whole company; the next build into the name clears what the
// killed one left and makes the company.
TEST_F(NewCompany, AKilledBuildLeavesTheNameFree)
{
    const struct
    {
        const char *killAt; // a step, or empty for a kill after `afterMs`
        int afterMs;
    } cases[] = {
        {"Izrada nove baze", 0},
        {"Spremanje nove baze", 0},
        {"Davanje imena novoj bazi", 0},
        {"", 30},
        {"", 120},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(*c.killAt ? c.killAt : "timed ") + std::to_string(c.afterMs));
        {
            test::HelperProcess helper(QStringLiteral(VELTO_COMPANY_HELPER),
                                       {QStringLiteral("found"), test::programDir(), name.text(), password,
                                        QString::fromUtf8(c.killAt)});
            ASSERT_TRUE(helper.endsCut(c.afterMs));
        }
        if (name.onServer() ? db::serverCompanyExists(*name.serverAddress()) : QFile::exists(name.filePath())) {
            // Killed after it had taken its name: the whole company.
            EXPECT_FALSE(*c.killAt) << "named before its last step";
            expectMade();
        } else {
            EXPECT_FALSE(db::finalNameTaken(name));
            // The killed build's company never opens to anyone.
            app::napraviNovoPoduzece(name, password);
            expectMade();
            if (name.onServer()) {
                EXPECT_FALSE(db::serverCompanyExists(*db::buildingLocation(name).serverAddress()));
            }
        }
        if (name.onServer()) {
            db::dropServerCompany(*name.serverAddress());
        } else {
            QFile::remove(name.filePath());
            QFile::remove(name.detailFilePath());
        }
    }
}

} // namespace
