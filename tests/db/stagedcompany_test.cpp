// A new company is built under a name of its own: a name no company can
// keep is refused before anything is built, a company that happens to
// carry a building name is never cleared away as a leftover, and what a
// cut build left goes with the next build beside it, into any name, or
// from the maintenance.
#include "db/companylocation.h"
#include "db/database.h"
#include "db/detaillinks.h"
#include "db/error.h"
#include "db/progress.h"
#include "db/servercompany.h"
#include "db/stagedcompany.h"
#include "support/helperprocess.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUuid>

using namespace velto;
using db::CompanyLocation;

namespace {

const QString password = QStringLiteral("Prvi-2026");

class StagedCompanies : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (const CompanyLocation &made : made_)
            for (const CompanyLocation &name : {made, db::buildingLocation(made)})
                if (name.onServer() && db::serverCompanyExists(*name.serverAddress()))
                    db::dropServerCompany(*name.serverAddress());
    }

    // A new name of the run's kind: a file in the test's folder, or a
    // database of the tests' server.
    CompanyLocation newName(const QString &stem)
    {
        const CompanyLocation name = CompanyLocation::fromText(
            test::onTestServer() ? test::testServerAddress(QStringLiteral("velto_%1_%2").arg(stem.toLower(), unique))
                                 : dir.filePath(stem + QStringLiteral(".mdb")));
        made_ << name;
        return name;
    }

    // "Upis novog" in another program, killed as `killAt` begins, or let
    // finish when it is empty.
    static void found(const CompanyLocation &name, const QString &killAt)
    {
        test::HelperProcess helper(QStringLiteral(VELTO_COMPANY_HELPER),
                                   {QStringLiteral("found"), test::programDir(), name.text(), password, killAt});
        if (killAt.isEmpty()) {
            ASSERT_EQ(helper.line(60000), QStringLiteral("step Izrada nove baze"));
            helper.process().waitForFinished(60000);
            ASSERT_EQ(helper.process().exitCode(), 0);
        } else {
            ASSERT_TRUE(helper.endsCut(0));
        }
    }

    bool stands(const CompanyLocation &name) const
    {
        return name.onServer() ? db::serverCompanyExists(*name.serverAddress()) : QFile::exists(name.filePath());
    }

    QString filesInFolder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(u' '); }

    QTemporaryDir dir;
    const QString unique = QUuid::createUuid().toString(QUuid::Id128).left(10);
    QList<CompanyLocation> made_;
};

// Builds `name` with nothing to make: what it throws, empty when the
// build began making.
QString refusalOf(const CompanyLocation &name)
{
    bool making = false;
    try {
        db::buildStagedCompany(
            name, db::noProgress(), [&making](const CompanyLocation &) { making = true; }, [](db::Database &) {});
    } catch (const Error &error) {
        return making ? QString() : error.message();
    }
    return QString();
}

// A name that would be another company's companion file, a building
// name, a folder that does not exist, a server name left empty: each is
// refused with its own cause, before anything is made, whether the
// company it belongs to stands or not.
TEST_F(StagedCompanies, NamesNoCompanyCanKeepAreRefusedBeforeAnythingIsMade)
{
    const QString companion = QStringLiteral(
        "Ime %1 nosi datoteka koju poduzeće drži uz svoju bazu (dnevnik, zaključavanje, detalji, dnevna kopija ili "
        "arhiva). Izaberite drugo ime.");
    const QString building = QStringLiteral("Ime %1 program daje bazi dok je izrađuje. Izaberite drugo ime.");
    test::TempCompany company(test::TempCompany::Place::File);
    company.db(); // the company stands open beside them
    const QDir folder(company.dir());
    const QString before = folder.entryList(QDir::Files | QDir::Hidden).join(u' ');
    const struct
    {
        const char *name;
        QString message;
    } cases[] = {
        {"firma.mdb-journal", companion.arg(QStringLiteral("firma.mdb-journal"))},
        {"firma.det-journal", companion.arg(QStringLiteral("firma.det-journal"))},
        {"firma.mdb-lock", companion.arg(QStringLiteral("firma.mdb-lock"))},
        {"firma.mdb-wal", companion.arg(QStringLiteral("firma.mdb-wal"))},
        {"firma.det-shm", companion.arg(QStringLiteral("firma.det-shm"))},
        {"firma_Četvrtak.bak", companion.arg(QString::fromUtf8("firma_Četvrtak.bak"))},
        {"firma.cab", companion.arg(QStringLiteral("firma.cab"))},
        // Of a company that is not there, in any letter case.
        {"druga.MDB-WAL", companion.arg(QStringLiteral("druga.MDB-WAL"))},
        {"druga_subota.bak", companion.arg(QStringLiteral("druga_subota.bak"))},
        {"druga_Petak.det.bak", companion.arg(QStringLiteral("druga_Petak.det.bak"))},
        {"druga.det", companion.arg(QStringLiteral("druga.det"))},
        {".nova.mdb.izrada", building.arg(folder.filePath(QStringLiteral(".nova.mdb.izrada")))},
        {"nema/nova.mdb",
         QStringLiteral("Mapa %1 ne postoji. Izaberite postojeću mapu.").arg(folder.filePath(QStringLiteral("nema")))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusalOf(CompanyLocation::file(folder.filePath(QString::fromUtf8(c.name)))), c.message);
    }
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden).join(u' '), before);

    if (!test::onTestServer())
        return;
    const struct
    {
        QString database;
        QString message;
    } onServer[] = {
        {QString(), QStringLiteral("Upišite ime baze na poslužitelju.")},
        {QStringLiteral("velto_izrada_") + unique, building.arg(CompanyLocation::fromText(test::testServerAddress(
                                                                   QStringLiteral("velto_izrada_") + unique))
                                                                   .displayName())},
    };
    for (const auto &c : onServer) {
        SCOPED_TRACE(c.database.toStdString());
        const CompanyLocation name = CompanyLocation::fromText(test::testServerAddress(c.database));
        EXPECT_EQ(refusalOf(name), c.message);
    }
}

// A company whose file carries the building name of a new one is no
// build's leftover: open here or closed, the build into that name is
// refused and the company stays whole.
TEST_F(StagedCompanies, ACompanyUnderTheBuildingNameIsNeverCleared)
{
    VELTO_FILE_COMPANY_ONLY();
    const CompanyLocation name = newName(QStringLiteral("n"));
    const CompanyLocation old = db::buildingLocation(name);
    {
        test::TempCompany source(test::TempCompany::Place::File);
        ASSERT_TRUE(QFile::copy(source.path(), old.filePath()));
        ASSERT_TRUE(QFile::copy(source.detailPath(), old.detailFilePath()));
    }
    const QString message
        = QStringLiteral("Baza %1 ne može se izraditi: ime %2, pod kojim se izrađuje, nosi druga baza.")
              .arg(name.displayName(), old.filePath());
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        {
            std::optional<db::Database> inUse;
            inUse.emplace(old);
            db::linkDetailDatabase(*inUse, old.detailFilePath());
            if (!open)
                inUse.reset();
            EXPECT_EQ(refusalOf(name), message);
            EXPECT_TRUE(db::leftoverBuilds(name).isEmpty());
            EXPECT_FALSE(db::removeLeftoverBuild(old));
        }
        db::Database reopened(old);
        EXPECT_TRUE(reopened.scalar(QStringLiteral("SELECT COUNT(*) FROM KORISNICI")).toInt() > 0);
        EXPECT_TRUE(QFile::exists(old.detailFilePath()));
    }
}

// What a build killed halfway left stays no longer than the next build
// beside it, into another name, or than the maintenance's clearing; the
// name it was cut in is free again.
TEST_F(StagedCompanies, ACutBuildIsClearedUnderAnyNameAndByTheMaintenance)
{
    for (const bool byMaintenance : {false, true}) {
        SCOPED_TRACE(byMaintenance ? "maintenance" : "next build");
        const CompanyLocation cut = newName(QStringLiteral("Prva") + (byMaintenance ? u'M' : u'B'));
        found(cut, QStringLiteral("Spremanje nove baze"));
        const CompanyLocation building = db::buildingLocation(cut);
        ASSERT_TRUE(stands(building));
        // The tests' server is shared by the test programs running at once:
        // another program's build may list leftovers this very moment
        // (holding each one a moment while it looks), or hold leftovers of
        // its own, so this one's is looked for among them, a few times; or
        // it may clear this one, as the next build beside it, before it is
        // seen, and then this case has nothing left to show.
        bool clearedBeside = false;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                clearedBeside = !stands(building);
                return clearedBeside || db::leftoverBuilds(cut).contains(building);
            },
            3000));
        if (clearedBeside) {
            EXPECT_FALSE(db::finalNameTaken(cut));
            continue;
        }
        if (byMaintenance) {
            // The same holds for the clearing: a leftover another program is
            // looking at, or whose killed build the server has not yet seen
            // gone, is left for another time.
            EXPECT_TRUE(QTest::qWaitFor([&] { return db::removeLeftoverBuild(building); }, 10000));
        } else {
            const CompanyLocation next = newName(QStringLiteral("Druga"));
            found(next, QString());
            EXPECT_TRUE(stands(next));
        }
        EXPECT_FALSE(stands(building));
        EXPECT_FALSE(db::leftoverBuilds(cut).contains(building));
        EXPECT_FALSE(db::finalNameTaken(cut));
        if (cut.isFile()) {
            EXPECT_EQ(filesInFolder(), QStringLiteral("Druga.det Druga.mdb"));
        }
    }
}

// Two builds into one name at once: the second is told that another
// program builds it, on a server as in a folder, and the first goes on.
TEST_F(StagedCompanies, TheSecondBuildIntoANameIsToldAnotherBuildsIt)
{
    const CompanyLocation name = newName(QStringLiteral("Ista"));
    db::StagedCompany first(name);
    EXPECT_EQ(refusalOf(name),
              QStringLiteral("Drugi program upravo izrađuje bazu %1. Pričekajte da završi pa pokušajte ponovno.")
                  .arg(name.displayName()));
    // Nor does the second take the first one's building for a leftover.
    EXPECT_FALSE(db::leftoverBuilds(name).contains(db::buildingLocation(name)));
}

} // namespace
