#include "admin/maintenance.h"
#include "app/autobackup.h"
#include "app/companydatabase.h"
#include "core/multiuser.h"
#include "db/companylock.h"
#include "db/database.h"
#include "db/documenttaxsumkeeping.h"
#include "db/error.h"
#include "db/filecheck.h"
#include "db/keptconnection.h"
#include "support/companyfiletest.h"
#include "support/filedamage.h"
#include "support/fstype.h"
#include "support/helperprocess.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

using namespace velto;
using app::OpenCheck;

namespace {

const QString helper = QStringLiteral(VELTO_COMPANY_HELPER);

struct stat statOf(const QString &path)
{
    struct stat st = {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

using test::writeFile;

void setMode(const QString &path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// What a company file goes through: its faults, locks, journal, and the
// copies that compaction, repair and backup make of it.
class CompanyFiles : public test::CompanyFileTest
{
protected:
    test::TempCompany company;
};

// Each fault of a file gets its own Croatian message naming the file; only
// broken pages are the case for repair, and the check itself changes
// nothing.
TEST_F(CompanyFiles, EachFaultOfAFileIsNamedAndOnlyDamageGoesToRepair)
{
    struct Case
    {
        const char *fault;
        std::function<QString(test::TempCompany &)> make; // the file to open
        OpenCheck outcome;
        const char *says;
        const char *names;
    };
    const Case cases[] = {
        {"zero bytes",
         [](test::TempCompany &c) {
             const QString path = c.dir() + QStringLiteral("/prazna.mdb");
             writeFile(path, {});
             return path;
         },
         OpenCheck::Failed, "je prazna", "prazna.mdb"},
        {"a text file",
         [](test::TempCompany &c) {
             const QString path = c.dir() + QStringLiteral("/popis.mdb");
             writeFile(path, QByteArray("Šifra;Naziv\n1;Vijak\n").repeated(300));
             return path;
         },
         OpenCheck::Failed, "nije Velto baza podataka", "popis.mdb"},
        {"a main table missing",
         [](test::TempCompany &c) {
             db::Database(c.path()).exec(QStringLiteral("DROP TABLE USLUGE"));
             return c.path();
         },
         OpenCheck::Failed, "nema tablice USLUGE", "firma.mdb"},
        {"any other table missing",
         [](test::TempCompany &c) {
             db::Database(c.path()).exec(QStringLiteral("DROP TABLE SKLADISTA"));
             return c.path();
         },
         OpenCheck::Failed, "nema tablice SKLADISTA", "firma.mdb"},
        {"broken data pages",
         [](test::TempCompany &c) {
             test::fillArticles(c.path(), 300);
             test::overwritePages(c.path(), QStringLiteral("ARTIKLI"), 3);
             return c.path();
         },
         OpenCheck::Damaged, "je oštećena", "firma.mdb"},
        {"a broken detail file",
         [](test::TempCompany &c) {
             test::overwritePages(c.detailPath(), QStringLiteral("RACUNI_DETALJNO"), 1);
             return c.path();
         },
         OpenCheck::Failed, "Datoteka stavki", "firma.det"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault);
        test::TempCompany fresh;
        const QString path = c.make(fresh);
        const QByteArray before = test::fileBytes(path);
        QString why;
        EXPECT_EQ(app::ProvjeriBazu(db::CompanyLocation::fromText(path), {}, &why), c.outcome);
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.says))) << why.toStdString();
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.names))) << why.toStdString();
        EXPECT_FALSE(why.contains(QStringLiteral("database"))) << "the engine's English stays out: " << why.toStdString();
        EXPECT_EQ(test::fileBytes(path), before);
    }
}

// A company made before the sums of documents by tax group were kept opens,
// to be given them with the rest of the design it lacks.
TEST_F(CompanyFiles, ACompanyWithoutTheKeptTaxGroupSumsOpens)
{
    {
        db::Database db(company.path());
        for (const char *trigger : {"Upis", "Brisanje", "Izmjena"})
            for (const char *table : {"STAVKE_PRIMKI", "STAVKE_RACUNA", "ARTIKLI"})
                db.exec(QStringLiteral("DROP TRIGGER %1_GrupePoreza%2").arg(QLatin1String(table), QLatin1String(trigger)));
        db.exec(QStringLiteral("DROP TABLE DOKUMENTI_PO_GRUPAMA_POREZA"));
    }
    QString why;
    EXPECT_EQ(app::ProvjeriBazu(db::CompanyLocation::fromText(company.path()), {}, &why), OpenCheck::Ok)
        << why.toStdString();
}

// An index page broken: the engine still reads every row, so the repair
// saves them all into the file itself (same inode, mode and group), and
// keeps the file as it was beside it.
TEST_F(CompanyFiles, RepairWritesBackIntoTheFileAndKeepsTheDamagedOriginal)
{
    test::fillArticles(company.path(), 300);
    setMode(company.path(), 0660);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(company.path()).constData(), 0, 65534), 0);
    }
    test::overwritePages(company.path(), QStringLiteral("ARTIKLI_NAZIV"), 1);
    const QByteArray damaged = test::fileBytes(company.path());
    const struct stat before = statOf(company.path());
    ASSERT_EQ(app::ProvjeriBazu(company.location(), {}), OpenCheck::Damaged);

    const QStringList notes = app::PopraviBazu(company.location());

    const QString kept = company.dir() + QStringLiteral("/firma.ostecena.mdb");
    EXPECT_TRUE(notes.join(u' ').contains(QStringLiteral("firma.ostecena.mdb"))) << notes.join(u' ').toStdString();
    EXPECT_EQ(test::fileBytes(kept), damaged);
    EXPECT_EQ(statOf(kept).st_mode & 07777, 0660u);
    const struct stat after = statOf(company.path());
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 07777, 0660u);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_FALSE(QFile::exists(company.path() + QStringLiteral(".popravak")));
    EXPECT_EQ(app::ProvjeriBazu(company.location(), {}), OpenCheck::Ok);
    EXPECT_EQ(db::Database(company.path()).scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI")).toInt(), 300);

    // A second repair keeps the first original too.
    app::PopraviBazu(company.location());
    EXPECT_EQ(test::fileBytes(kept), damaged);
    EXPECT_TRUE(QFile::exists(company.dir() + QStringLiteral("/firma.ostecena2.mdb")));
}

// What is no database is never made one, and what the engine cannot read
// is reported, the file left as it was.
TEST_F(CompanyFiles, RepairRefusesWhatItCannotSave)
{
    struct Case
    {
        const char *fault;
        std::function<QString(test::TempCompany &)> make;
        const char *says;
    };
    const Case cases[] = {
        {"zero bytes",
         [](test::TempCompany &c) {
             const QString path = c.dir() + QStringLiteral("/prazna.mdb");
             writeFile(path, {});
             return path;
         },
         "je prazna"},
        {"a text file",
         [](test::TempCompany &c) {
             const QString path = c.dir() + QStringLiteral("/popis.mdb");
             writeFile(path, QByteArray(5000, 'a'));
             return path;
         },
         "nije Velto baza podataka"},
        {"the list of tables broken with the pages of a table",
         [](test::TempCompany &c) {
             // In the empty company, a page of the list follows the first of ARTIKLI.
             test::fillArticles(c.path(), 300);
             test::overwritePages(c.path(), QStringLiteral("ARTIKLI"), 3);
             return c.path();
         },
         "oštećena"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault);
        test::TempCompany fresh;
        const QString path = c.make(fresh);
        const QByteArray before = test::fileBytes(path);
        try {
            app::PopraviBazu(db::CompanyLocation::fromText(path));
            ADD_FAILURE() << "repaired";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Popravak datoteke nije uspio:")));
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.says))) << error.message().toStdString();
        }
        EXPECT_EQ(test::fileBytes(path), before);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".popravak")));
    }
}

// Pages of a table broken: the rows on its other pages are saved, the
// user is told of the table how many rows were lost and how many saved,
// and the file as it was is kept beside.
TEST_F(CompanyFiles, RepairSavesTheRowsOfTheReadablePagesAndSaysWhatWasLost)
{
    struct Case
    {
        const char *fault;
        std::function<int(const QString &)> damage; // the rows lost
        bool endsSaved;                             // the first and last article are saved
    };
    const Case cases[] = {
        {"leaf pages in the middle",
         [](const QString &path) { return test::overwriteLeafPages(path, QStringLiteral("ARTIKLI"), 2); }, true},
        {"the table's first page, which leads to all others",
         [](const QString &path) {
             test::overwritePages(path, QStringLiteral("ARTIKLI"), 1);
             return 300;
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault);
        test::TempCompany fresh;
        db::Database(fresh.path()).exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES (?)"),
                                        {QStringLiteral("Kupac d.o.o.")});
        test::fillArticles(fresh.path(), 300);
        const int lost = c.damage(fresh.path());
        const QByteArray damaged = test::fileBytes(fresh.path());
        ASSERT_EQ(app::ProvjeriBazu(fresh.location(), {}), OpenCheck::Damaged);
        app::zatvoriBazu();

        QStringList notes;
        try {
            notes = app::PopraviBazu(fresh.location());
        } catch (const Error &error) {
            FAIL() << error.message().toStdString() << "\n" << error.detail().toStdString();
        }

        const QString said = notes.join(u' ');
        EXPECT_EQ(test::fileBytes(fresh.dir() + QStringLiteral("/firma.ostecena.mdb")), damaged);
        EXPECT_EQ(app::ProvjeriBazu(fresh.location(), {}), OpenCheck::Ok);
        db::Database db(fresh.path());
        const int saved = db.scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI")).toInt();
        EXPECT_TRUE(said.contains(QStringLiteral("Tablica ARTIKLI"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("spašeno: %1)").arg(saved))) << said.toStdString();
        EXPECT_GT(lost, 0);
        EXPECT_EQ(saved, 300 - lost);
        EXPECT_TRUE(said.contains(QStringLiteral("redaka: %1 od 300").arg(lost))) << said.toStdString();
        if (c.endsSaved) {
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI WHERE OPIS IN ('1', '300')")).toInt(), 2);
        }
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI WHERE NAZIV = ?"), {QStringLiteral("Kupac d.o.o.")})
                      .toInt(),
                  1);
        EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }
}

// Receiving-note lines lost with their pages leave the kept sums of their
// note by tax group: the repaired file's are its saved lines' sums.
TEST_F(CompanyFiles, RepairSumsTheSavedLinesAnew)
{
    {
        db::Database db(company.path());
        db.exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM) VALUES (1, 2026, 1, '2026-03-01')"));
        db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                               "INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, "
                               "NABAVNA_CIJENA, CIJENA) SELECT 1, 2026, 1, 'ART', i, 1, 2, 3 FROM n"));
    }
    const int lost = test::overwriteLeafPages(company.path(), QStringLiteral("STAVKE_PRIMKI"), 2);
    ASSERT_GT(lost, 0);
    ASSERT_EQ(app::ProvjeriBazu(company.location(), {}), OpenCheck::Damaged);
    app::zatvoriBazu();

    app::PopraviBazu(company.location());

    db::Database db(company.path());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT STAVKI FROM DOKUMENTI_PO_GRUPAMA_POREZA")).toInt(), 2000 - lost);
    EXPECT_TRUE(db::documentTaxSumsApart(db).isEmpty());
}

// A copy left by a run that was killed is cleared by the next run, which
// says so.
TEST_F(CompanyFiles, LeftoversOfAnInterruptedRunAreClearedAndNamed)
{
    db::Database(company.path()).exec(QStringLiteral("UPDATE PODACI_FIRME SET AutoBackup = ?"), {true});
    const QString backup = app::weekdayBackupPath(company.path(), QDate::currentDate());
    struct Case
    {
        const char *run;
        QString leftover;
        std::function<QStringList()> runAgain;
    };
    const Case cases[] = {
        {"repair", company.path() + QStringLiteral(".popravak"),
         [this] { return app::PopraviBazu(company.location()); }},
        {"compaction", company.dir() + QStringLiteral("/COMPACT.MDB"),
         [this] { return admin::KompaktirajBazu(company.location(), 1); }},
        {"backup", backup + QStringLiteral(".partial"),
         [this] { return app::AutomatskaKopijaBaze(company.location()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.run);
        writeFile(c.leftover, QByteArray(100000, '\0'));
        const QStringList notes = c.runAgain();
        EXPECT_FALSE(QFile::exists(c.leftover));
        EXPECT_TRUE(notes.join(u' ').contains(QFileInfo(c.leftover).fileName())) << notes.join(u' ').toStdString();
    }
    EXPECT_TRUE(QFile::exists(backup));
}

TEST_F(CompanyFiles, BackupIsNoMoreReadableThanTheCompany)
{
    db::Database(company.path()).exec(QStringLiteral("UPDATE PODACI_FIRME SET AutoBackup = ?"), {true});
    const QString backup = app::weekdayBackupPath(company.path(), QDate::currentDate());
    // The superuser's copies go to the company's group as well.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(company.path()).constData(), 0, 65534), 0);
    }
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0660)}) {
        SCOPED_TRACE(mode);
        setMode(company.path(), mode);
        app::AutomatskaKopijaBaze(company.location());
        ASSERT_TRUE(QFile::exists(backup));
        EXPECT_EQ(statOf(backup).st_mode & 07777, mode);
        EXPECT_EQ(statOf(backup).st_gid, statOf(company.path()).st_gid);
    }
}

// The second instance of the tests below.
class Instance : public test::HelperProcess
{
public:
    explicit Instance(const QStringList &args, bool ownFileSystemType = false)
        : HelperProcess(helper, args, ownFileSystemType)
    {
    }
};

QString journalMode(db::Database &db, const QString &schema = QStringLiteral("main"))
{
    return db.scalar(QStringLiteral("PRAGMA %1.journal_mode").arg(schema)).toString().toLower();
}

// A company on a network drive is kept in the rollback journal and opened
// by one instance alone: its own windows share it, another instance (as
// another PC would) is refused at once until it is closed. On a local disk
// it stays in WAL, shared by instances, and nobody is warned.
TEST_F(CompanyFiles, CompanyOnANetworkDriveIsOpenedByOneInstanceAlone)
{
    struct Case
    {
        const char *drive;
        QByteArray type;
        const char *journal;
        bool alone;
    };
    const Case cases[] = {
        {"NFS", "0x6969", "delete", true},
        {"CIFS", "0xFF534D42", "delete", true},
        {"local", "0xEF53", "wal", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.drive);
        const test::FileSystemType drive(c.type);
        ASSERT_EQ(app::ProvjeriBazu(company.location(), {}), OpenCheck::Ok);
        const QString warning = app::mrezniDisk(company.location());
        EXPECT_EQ(warning.contains(QStringLiteral("može je otvoriti samo jedno računalo")), c.alone)
            << warning.toStdString();
        if (c.alone) {
            EXPECT_TRUE(warning.contains(QStringLiteral("poslužitelj baze podataka")));
        }

        {
            // Two windows of this instance, each with its own connection.
            db::Database first(company.path());
            db::Database second(company.path());
            EXPECT_EQ(journalMode(first), QLatin1String(c.journal));
            EXPECT_EQ(journalMode(second, QStringLiteral("det")), QLatin1String(c.journal));
            const QString one = QStringLiteral("Prvi ") + QLatin1String(c.drive);
            const QString two = QStringLiteral("Drugi ") + QLatin1String(c.drive);
            first.exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {one});
            second.exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {two});
            EXPECT_EQ(first.scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA WHERE NAZIV IN (?, ?)"),
                                   {one, two})
                          .toInt(),
                      2);
            EXPECT_EQ(QFileInfo::exists(company.path() + QStringLiteral("-wal")), !c.alone);
        }

        // Compacting takes the company alone for a moment and gives back
        // the hold as it was.
        EXPECT_NO_THROW(admin::KompaktirajBazu(company.location(), 999));

        QElapsedTimer timer;
        timer.start();
        {
            Instance other({QStringLiteral("hold"), company.path()});
            const QString said = other.line();
            if (c.alone) {
                EXPECT_TRUE(said.startsWith(QStringLiteral("failed Baza je u upotrebi"))) << said.toStdString();
                // Another PC's session is not waited out.
                EXPECT_LT(timer.elapsed(), 10000);
            } else {
                EXPECT_EQ(said, QStringLiteral("open"));
            }
        }

        // An instance that takes the company shared, as one that sees the
        // drive as local does, is kept out as well (after waiting as for a
        // compaction).
        if (qstrcmp(c.drive, "NFS") == 0) {
            Instance unaware({QStringLiteral("hold"), company.path()}, true);
            const QString said = unaware.line(40000);
            EXPECT_TRUE(said.startsWith(QStringLiteral("failed Baza je u upotrebi"))) << said.toStdString();
        }

        // Once this instance closes it, the other has it, alone or not.
        app::zatvoriBazu();
        Instance other({QStringLiteral("hold"), company.path()});
        ASSERT_EQ(other.line(), QStringLiteral("open"));
        QString why;
        EXPECT_EQ(app::ProvjeriBazu(company.location(), {}, &why), c.alone ? OpenCheck::Failed : OpenCheck::Ok);
        if (c.alone) {
            EXPECT_TRUE(why.startsWith(QStringLiteral("Baza je u upotrebi"))) << why.toStdString();
        }
        app::zatvoriBazu();
        other.process().closeWriteChannel();
        ASSERT_TRUE(other.process().waitForFinished(10000));
    }
}

// Another instance saves rows while this one compacts again and again:
// every row it was told was saved is in the file afterwards.
TEST_F(CompanyFiles, NoRowReportedSavedIsLostToCompaction)
{
    // Enough rows for each compaction to take a while.
    test::fillArticles(company.path(), 5000);
    // The saver works by a count of rows, not by the clock, so that a
    // loaded machine only makes the test slower.
    const int toSave = 40;
    Instance saver({QStringLiteral("save"), company.path(), QString::number(toSave), QStringLiteral("60000")});
    ASSERT_TRUE(saver.process().waitForStarted(10000));
    int compacted = 0;
    while (saver.process().state() != QProcess::NotRunning) {
        try {
            admin::KompaktirajBazu(company.location(), 1);
            ++compacted;
        } catch (const Error &error) {
            // The saver's connection of the moment: it is in use.
            EXPECT_TRUE(error.message().contains(QStringLiteral("u upotrebi"))) << error.message().toStdString();
        }
        saver.process().waitForFinished(50); // room for the saver between compactions
    }
    const QStringList reported =
        QString::fromUtf8(saver.process().readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // What the saver was refused, and how it ended, for a failure below.
    const std::string saverSaid = QString::fromUtf8(saver.process().readAllStandardError()).right(2000).toStdString()
                                  + " (exit " + std::to_string(saver.process().exitCode())
                                  + (saver.process().exitStatus() == QProcess::CrashExit ? ", crashed)" : ")");
    EXPECT_GT(compacted, 0) << saverSaid;
    ASSERT_EQ(reported.size(), toSave) << saverSaid;

    QSet<QString> stored;
    db::Database db(company.path());
    auto rows = db.exec(QStringLiteral("SELECT NAZIV FROM SKLADISTA"));
    while (rows.next())
        stored.insert(rows.value(0).toString());
    int lost = 0;
    for (const QString &name : reported)
        lost += stored.contains(name.trimmed()) ? 0 : 1;
    EXPECT_EQ(lost, 0) << "of " << reported.size() << " rows reported saved, " << compacted << " compactions";
}

// The connection a report let go and this instance keeps idle for the
// next is no other instance: compaction and repair go ahead, and the next
// report reads the rewritten file.
TEST_F(CompanyFiles, CompactionAndRepairAreNotHeldByAReportsKeptConnection)
{
    db::companyConnection(company.location());
    EXPECT_NO_THROW(admin::KompaktirajBazu(company.location(), 999));
    db::companyConnection(company.location());
    EXPECT_NO_THROW(app::PopraviBazu(company.location()));
    EXPECT_EQ(db::companyConnection(company.location())->scalar(QStringLiteral("PRAGMA quick_check")).toString(),
              QStringLiteral("ok"));
}

// An instance that has the company open, even resting without a
// connection, keeps compaction and repair away with its rows; once it is
// gone (killed, here) they go ahead.
TEST_F(CompanyFiles, CompactionAndRepairWaitWhileAnotherInstanceHasTheCompanyOpen)
{
    const qint64 itsCode =
        db::Database(company.path()).insert(QStringLiteral("INSERT INTO Multiuser DEFAULT VALUES"));
    // This instance has it open too, as the one that compacts always has.
    ASSERT_EQ(app::ProvjeriBazu(company.location(), {}), OpenCheck::Ok);
    Instance other({QStringLiteral("hold"), company.path()});
    ASSERT_EQ(other.line(), QStringLiteral("open"));
    const QByteArray before = test::fileBytes(company.path());

    try {
        admin::KompaktirajBazu(company.location(), 999);
        ADD_FAILURE() << "compacted under an open instance";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Baza je u upotrebi. Trenutno nije moguće pakiranje."));
    }
    try {
        app::PopraviBazu(company.location());
        ADD_FAILURE() << "repaired under an open instance";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("u upotrebi"))) << error.message().toStdString();
    }
    EXPECT_EQ(test::fileBytes(company.path()), before);
    EXPECT_EQ(db::Database(company.path())
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM Multiuser WHERE SIFRA = ?"), {itsCode})
                  .toInt(),
              1);

    other.process().kill();
    ASSERT_TRUE(other.process().waitForFinished(10000));
    EXPECT_NO_THROW(admin::KompaktirajBazu(company.location(), 999));

    // Afterwards this instance holds it as before, beside any other.
    Instance third({QStringLiteral("hold"), company.path()});
    EXPECT_EQ(third.line(), QStringLiteral("open"));
    EXPECT_THROW(admin::KompaktirajBazu(company.location(), 999), Error);
}

// Compaction killed at any moment leaves the company whole, with every
// row; the next one clears the copy it left.
TEST_F(CompanyFiles, CompactionKilledAtAnyMomentLosesNothing)
{
    test::fillArticles(company.path(), 2000);
    for (const int ms : {0, 10, 30, 60, 120, 250}) {
        SCOPED_TRACE(ms);
        Instance compacting({QStringLiteral("compact"), company.path()});
        // Killed at times counted from the start of compaction itself,
        // however long the program takes to get there.
        ASSERT_EQ(compacting.line(), QStringLiteral("compacting"));
        QThread::msleep(ms);
        compacting.process().kill();
        ASSERT_TRUE(compacting.process().waitForFinished(10000));
        EXPECT_EQ(db::checkDatabaseFile(company.path()).state, db::FileState::Sound);
        EXPECT_EQ(db::Database(company.path()).scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI")).toInt(), 2000);
    }
    admin::KompaktirajBazu(company.location(), 1);
    const QStringList left = QDir(company.dir()).entryList(
        {QStringLiteral("COMPACT.MDB"), QStringLiteral("COMPACT.MDB-wal"), QStringLiteral("COMPACT.MDB-shm")});
    EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
}

// The lock files beside a company and its backup go with the last instance
// that lets go of them, as the program closes the company (its codes given
// back first), makes the day's copy on leaving, or compacts the file. While
// another instance has the company open its lock file stays and keeps
// compaction away; that instance, closing, leaves nothing behind either.
TEST_F(CompanyFiles, TheLastInstanceToLetGoOfACompanyRemovesItsLockFile)
{
    db::Database(company.path()).exec(QStringLiteral("UPDATE PODACI_FIRME SET AutoBackup = ?"), {true});
    const QString backup = app::weekdayBackupPath(company.path(), QDate::currentDate());
    const QString lock = db::lockPathFor(company.path());
    const auto openAndClose = [this] {
        ASSERT_EQ(app::ProvjeriBazu(company.location(), {}), OpenCheck::Ok);
        db::Database db(company.path());
        core::NovaMultiuserSifra(db);
        core::NovaMultiuserSifra(db);
        core::VratiSifreOveInstance(db);
        app::zatvoriBazu();
    };
    const struct
    {
        const char *how;
        std::function<void()> work;
    } cases[] = {
        {"closed", openAndClose},
        {"backed up on leaving",
         [this] {
             ASSERT_EQ(app::ProvjeriBazu(company.location(), {}), OpenCheck::Ok);
             app::AutomatskaKopijaBaze(company.location());
             app::zatvoriBazu();
         }},
        {"compacted", [this] { admin::KompaktirajBazu(company.location(), 999); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        c.work();
        EXPECT_FALSE(QFile::exists(lock));
        EXPECT_FALSE(QFile::exists(db::lockPathFor(backup)));
    }
    ASSERT_TRUE(QFile::exists(backup));

    Instance other({QStringLiteral("hold"), company.path()});
    ASSERT_EQ(other.line(), QStringLiteral("open"));
    openAndClose();
    EXPECT_TRUE(QFile::exists(lock)) << "the other instance holds it";
    EXPECT_THROW(admin::KompaktirajBazu(company.location(), 999), Error);
    other.process().closeWriteChannel();
    ASSERT_TRUE(other.process().waitForFinished(10000));
    EXPECT_FALSE(QFile::exists(lock));
    // A lock file made anew holds as the old one did.
    Instance again({QStringLiteral("hold"), company.path()});
    ASSERT_EQ(again.line(), QStringLiteral("open"));
    EXPECT_THROW(admin::KompaktirajBazu(company.location(), 999), Error);
}

// Two instances start on the same day: while one makes the day's copy the
// other leaves it alone, its half copy included; once nobody makes it, a
// half copy is a leftover and goes.
TEST_F(CompanyFiles, OnlyOneInstanceMakesTheDaysBackup)
{
    db::Database(company.path()).exec(QStringLiteral("UPDATE PODACI_FIRME SET AutoBackup = ?"), {true});
    const QString backup = app::weekdayBackupPath(company.path(), QDate::currentDate());
    const QString partial = backup + QStringLiteral(".partial");
    const QByteArray halfDone(100000, '\x01');
    {
        Instance other({QStringLiteral("backing"), company.path()});
        ASSERT_EQ(other.line(), QStringLiteral("backing"));
        writeFile(partial, halfDone);

        const QStringList notes = app::AutomatskaKopijaBaze(company.location());

        EXPECT_TRUE(notes.isEmpty()) << notes.join(u' ').toStdString();
        EXPECT_EQ(test::fileBytes(partial), halfDone) << "the other's copy in progress stays";
        EXPECT_FALSE(QFile::exists(backup));
        other.process().closeWriteChannel();
        ASSERT_TRUE(other.process().waitForFinished(10000));
    }
    const QStringList notes = app::AutomatskaKopijaBaze(company.location());
    EXPECT_FALSE(QFile::exists(partial));
    EXPECT_TRUE(notes.join(u' ').contains(QFileInfo(partial).fileName())) << notes.join(u' ').toStdString();
    EXPECT_TRUE(QFile::exists(backup));
}

// A user who may read the company but not write it opens it read-only, is
// told so, is refused the write with the same words and leaves no journal
// files that would keep the owner from writing.
TEST_F(CompanyFiles, ReaderOpensReadOnlyAndLeavesNoJournal)
{
    db::Database(company.path()).exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {QStringLiteral("A")});
    setMode(company.dir(), 0755);
    setMode(company.path(), 0444);
    setMode(company.detailPath(), 0444);
    Instance reader({QStringLiteral("read"), company.path()});
    ASSERT_TRUE(reader.process().waitForFinished(30000));
    const QString said = QString::fromUtf8(reader.process().readAllStandardOutput());
    EXPECT_TRUE(said.contains(QStringLiteral("outcome %1").arg(int(OpenCheck::Ok)))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("readonly 1"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("rows 1"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("write Greška u radu s bazom podataka: Datoteka je samo za čitanje")))
        << said.toStdString();
    const QStringList left = QDir(company.dir()).entryList({QStringLiteral("*-wal"), QStringLiteral("*-shm")});
    EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
}

// A user who may read the lock file but not write it holds the company
// all the same: compaction waits for him too.
TEST_F(CompanyFiles, ReaderWhoCannotWriteTheLockFileKeepsCompactionAway)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can be another user here";
    // The lock file as an owner's instance has it, writable by him alone;
    // he closes the company once the reader has it open.
    ASSERT_EQ(app::ProvjeriBazu(company.location(), {}), OpenCheck::Ok);
    setMode(company.dir(), 0755);
    setMode(company.path(), 0644);
    setMode(company.detailPath(), 0644);
    setMode(db::lockPathFor(company.path()), 0644);
    Instance reader({QStringLiteral("readhold"), company.path()});
    ASSERT_EQ(reader.line(), QStringLiteral("open"));
    app::zatvoriBazu();

    try {
        admin::KompaktirajBazu(company.location(), 999);
        ADD_FAILURE() << "compacted under a reader";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("u upotrebi"))) << error.message().toStdString();
    }
    reader.process().closeWriteChannel();
    ASSERT_TRUE(reader.process().waitForFinished(10000));
    EXPECT_NO_THROW(admin::KompaktirajBazu(company.location(), 999));
}

TEST_F(CompanyFiles, FolderThatCannotBeWrittenIsSaid)
{
    setMode(company.path(), 0666);
    setMode(company.detailPath(), 0666);
    setMode(company.dir(), 0555);
    Instance reader({QStringLiteral("read"), company.path()});
    ASSERT_TRUE(reader.process().waitForFinished(30000));
    setMode(company.dir(), 0700);
    const QString said = QString::fromUtf8(reader.process().readAllStandardOutput());
    EXPECT_TRUE(said.contains(QStringLiteral("outcome %1").arg(int(OpenCheck::Failed)))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("nije moguće pisati"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(company.dir()))) << said.toStdString();
}

} // namespace
