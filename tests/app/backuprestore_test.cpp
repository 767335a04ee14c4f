// Both backups of a company, restored as the clerk's steps restore them
// into an empty folder, make a company that opens and posts: a file's
// backup carries its detail file, and carries it as it stood when the
// company file was copied.
#include "admin/maintenance.h"
#include "app/autobackup.h"
#include "app/companydatabase.h"
#include "db/companylocation.h"
#include "db/database.h"
#include "db/servercompany.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "support/helperprocess.h"
#include "support/receiptpostingfixture.h"
#include "support/serverrestore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

using namespace velto;

namespace {

// Unpacks a cabinet archive into the folder with the cabinet tool.
void extractCabinet(const QString &archive, const QString &folder)
{
    QProcess gcab;
    gcab.start(QStringLiteral("gcab"), { QStringLiteral("--extract"), QStringLiteral("--directory"), folder, archive });
    ASSERT_TRUE(gcab.waitForFinished(60000));
    ASSERT_EQ(gcab.exitCode(), 0) << gcab.readAllStandardError().toStdString();
}

void copyBackupFile(const QString &file, const QString &target)
{
    ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
    ASSERT_TRUE(QFile::copy(file, target)) << target.toStdString();
}

class RestoredBackup : public test::ReceiptPostingTest
{
protected:
    void SetUp() override
    {
        setProgramFolder(test::programDir());
        state() = ProgramState();
        till.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET AutoBackup = -1"));
    }
    void TearDown() override
    {
        app::zatvoriBazu();
        state() = ProgramState();
        setProgramFolder(QString());
        for (const db::ServerAddress &address : madeOnServer)
            if (db::serverCompanyExists(address))
                db::dropServerCompany(address);
    }

    const db::CompanyLocation &original() const { return till.company.location(); }

    // The backup the case makes, restored as the restore steps say: a
    // file's files copied into the empty folder under the company's names,
    // a server's archive into a new database.
    db::CompanyLocation backUpAndRestore(bool archive, const QString &folder)
    {
        QTemporaryDir backups;
        const std::optional<db::ServerAddress> &server = original().serverAddress();
        const QDate today = QDate::currentDate();
        const QString restoredFile = QDir(folder).filePath(QFileInfo(till.company.path()).fileName());
        QString dump;
        if (archive) {
            const QString cab = backups.filePath(QStringLiteral("kopija.cab"));
            admin::KopijaBazeUArhivu(original(), cab);
            extractCabinet(cab, folder);
            if (server)
                dump = QDir(folder).filePath(server->database + QStringLiteral(".dump"));
        } else {
            EXPECT_EQ(app::AutomatskaKopijaBaze(original(), backups.path()), QStringList());
            if (server) {
                dump = app::weekdayServerBackupPath(backups.path(), *server, today);
            } else {
                copyBackupFile(app::weekdayBackupPath(till.company.path(), today), restoredFile);
                copyBackupFile(app::weekdayDetailBackupPath(till.company.path(), today),
                    db::CompanyLocation::file(restoredFile).detailFilePath());
            }
        }
        if (!server)
            return db::CompanyLocation::file(restoredFile);
        db::ServerAddress restored = *server;
        restored.database
            = QStringLiteral("velto_restored_%1_%2").arg(QCoreApplication::applicationPid()).arg(madeOnServer.size());
        madeOnServer << restored;
        test::restoreServerArchive(restored, dump);
        return db::CompanyLocation::server(restored);
    }

    int count(db::Database &db, const char *table, const char *where = "1 = 1")
    {
        return db
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(QLatin1String(table), QLatin1String(where)))
            .toInt();
    }

    QList<db::ServerAddress> madeOnServer;
};

const struct
{
    const char *what;
    bool archive;
} backupKinds[] = { { "the archive", true }, { "the weekday copy", false } };

// The restored company opens and posts the next detailed receipt into its
// own detail file; the original's is not touched by it.
TEST_F(RestoredBackup, OpensAndPostsADetailedReceiptUnderTheNextNumber)
{
    lot(1, till.kruh, 10, 10);
    ASSERT_EQ(postDetailed(till.db(), 1), 1);
    for (const auto &c : backupKinds) {
        SCOPED_TRACE(c.what);
        QTemporaryDir empty;
        const db::CompanyLocation restored = backUpAndRestore(c.archive, empty.path());
        if (restored.isFile()) {
            EXPECT_TRUE(QFileInfo::exists(restored.detailFilePath()));
        }
        QString why;
        ASSERT_EQ(app::ProvjeriBazu(restored, {}, &why), app::OpenCheck::Ok) << why.toStdString();
        app::zatvoriBazu();

        db::Database copy(restored);
        EXPECT_EQ(postDetailed(copy, 1), 2);
        EXPECT_EQ(count(copy, "RACUNI_DETALJNO_LINKED"), 2);
        EXPECT_EQ(count(copy, "STAVKE_RACUNA_DETALJNO_LINKED"), 2);
        EXPECT_EQ(count(till.db(), "RACUNI_DETALJNO_LINKED"), 1) << "the original goes on by itself";
    }
}

// Another instance commits, one after another, transactions that write
// both files of the company; each backup taken meanwhile holds every one
// of them in both files or in neither.
TEST_F(RestoredBackup, TakenWhileAnotherInstancePostsHoldsBothFilesAtOneMoment)
{
    test::HelperProcess writer(QStringLiteral(VELTO_COMPANY_HELPER), { QStringLiteral("pairs"), original().text() });
    ASSERT_EQ(writer.line(), QStringLiteral("ready"));
    for (const auto &c : backupKinds) {
        SCOPED_TRACE(c.what);
        QTemporaryDir empty;
        const db::CompanyLocation restored = backUpAndRestore(c.archive, empty.path());
        db::Database copy(restored);
        const int warehouses = count(copy, "SKLADISTA", "NAZIV LIKE 'par %'");
        EXPECT_GT(warehouses, 0);
        EXPECT_EQ(count(copy, "NAPLATA_DETALJNO_LINKED", "Godina = 1999"), warehouses);
    }
    EXPECT_EQ(writer.process().state(), QProcess::Running) << writer.line().toStdString();
}

} // namespace
