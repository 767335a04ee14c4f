#include "db/stagedcompany.h"

#include "db/companylock.h"
#include "db/database.h"
#include "db/detaillinks.h"
#include "db/error.h"
#include "db/progress.h"
#include "db/servercompany.h"
#include "db/transaction.h"
#include "db/values.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QThread>

namespace velto::db {

namespace {

const QString buildingElsewhere = QStringLiteral(
    "Drugi program upravo izrađuje bazu %1. Pričekajte da završi pa pokušajte ponovno.");

QString inUse(const CompanyLocation &final)
{
    return buildingElsewhere.arg(final.displayName());
}

void removeDatabaseFiles(const QString &path)
{
    for (const QString &suffix : databaseFileSuffixes())
        QFile::remove(path + suffix);
}

// Where the stored link of a cut build's company file points; empty when
// the file does not open (it was cut while it was being copied).
QString linkOfCutBuild(const CompanyLocation &building)
{
    try {
        Database built(building.filePath(), Database::Kind::Standalone, Database::Access::ReadOnly);
        return storedDetailLink(built);
    } catch (const Error &) {
        return {};
    }
}

// The final detail file a cut build had already named when the company
// file itself was not yet: a build refuses a name whose detail file
// stands, so that file can only be its own.
bool namedByCutBuild(const CompanyLocation &final, const CompanyLocation &building)
{
    return QFileInfo::exists(building.filePath()) && !QFileInfo::exists(final.filePath())
           && QFileInfo::exists(final.detailFilePath()) && linkOfCutBuild(building) == final.detailFilePath();
}

// With the building name held: a cut build's files go, and so does the
// final detail file it had named.
void clearFileLeftovers(const CompanyLocation &final, const CompanyLocation &building)
{
    if (namedByCutBuild(final, building))
        removeDatabaseFiles(final.detailFilePath());
    removeDatabaseFiles(building.filePath());
    removeDatabaseFiles(building.detailFilePath());
}

// A build cut while it made its database leaves the server making it a
// moment longer: the statement runs to its end before its session sees
// the connection gone. Waits, a while at most, for the server's sessions
// of this user that are making the building database.
void awaitCutMaking(Database &server, const QString &buildingDatabase)
{
    QDeadlineTimer patience(10000);
    while (!patience.hasExpired()) {
        QSqlQuery making = server.exec(
            QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid <> pg_backend_pid() AND state = 'active'"
                           " AND query LIKE 'CREATE DATABASE %' AND strpos(query, ?) > 0"),
            {quotedName(buildingDatabase)});
        if (!making.next() || making.value(0).toInt() == 0)
            return;
        QThread::msleep(100);
    }
}

// A server refuses to drop a database while anyone is connected to it: a
// build that runs keeps its leftovers.
void clearServerLeftovers(const CompanyLocation &final, const CompanyLocation &building)
{
    if (!building.serverAddress())
        return;
    Database server(CompanyLocation::server(building.serverAddress()->maintenance()), Database::Kind::Standalone);
    awaitCutMaking(server, building.serverAddress()->database);
    if (!serverCompanyExists(*building.serverAddress()))
        return;
    try {
        server.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quotedName(building.serverAddress()->database)));
    } catch (const DbError &error) {
        throw Error(inUse(final), error.detail());
    }
}

std::unique_ptr<ExclusiveUse> claim(const CompanyLocation &final, const CompanyLocation &building)
{
    if (building.onServer())
        return {};
    return std::make_unique<ExclusiveUse>(building.filePath(), inUse(final));
}

} // namespace

CompanyLocation buildingLocation(const CompanyLocation &final)
{
    if (const std::optional<ServerAddress> &address = final.serverAddress()) {
        ServerAddress building = *address;
        building.database = QStringLiteral("velto_izrada_")
                            + QString::fromLatin1(QCryptographicHash::hash(address->database.toUtf8(),
                                                                           QCryptographicHash::Sha1)
                                                      .toHex()
                                                      .left(16));
        return CompanyLocation::server(building);
    }
    if (final.onServer())
        return final; // an address that does not read: nothing is built there
    const QFileInfo file(final.filePath());
    return CompanyLocation::file(file.dir().filePath(u'.' + file.fileName() + QStringLiteral(".izrada")));
}

bool finalNameTaken(const CompanyLocation &final)
{
    if (final.onServer()) {
        const std::optional<ServerAddress> &address = final.serverAddress();
        return address && serverCompanyExists(*address);
    }
    QStringList taken = final.takenFiles();
    if (!taken.isEmpty() && namedByCutBuild(final, buildingLocation(final)))
        for (const QString &suffix : databaseFileSuffixes())
            taken.removeAll(final.detailFilePath() + suffix);
    return !taken.isEmpty();
}

StagedCompany::StagedCompany(const CompanyLocation &final)
    : m_final(final)
    , m_building(buildingLocation(final))
    , m_claim(claim(final, m_building))
{
    // An address that does not read has nothing to build on: opening it
    // says so.
    if (m_final.onServer() && !m_final.serverAddress())
        Database(m_final, Database::Kind::Standalone);
    if (m_building.onServer())
        clearServerLeftovers(m_final, m_building);
    else
        clearFileLeftovers(m_final, m_building);
}

StagedCompany::~StagedCompany()
{
    if (m_published)
        return;
    try {
        if (m_building.onServer()) {
            if (const std::optional<ServerAddress> &address = m_building.serverAddress())
                dropServerCompany(*address);
        } else {
            removeDatabaseFiles(m_building.filePath());
            removeDatabaseFiles(m_building.detailFilePath());
        }
    } catch (...) {
        // What cannot be removed now is cleared by the next build of the
        // name; the error that failed this one is the one the user sees.
    }
}

void StagedCompany::linkFinalDetail(Database &built) const
{
    storeDetailLink(built, m_final.detailFilePath());
}

void StagedCompany::publish()
{
    const QString taken = QStringLiteral("Baza %1 je u međuvremenu napravljena drugdje: nova baza nije spremljena.")
                              .arg(m_final.displayName());
    if (m_building.onServer()) {
        const ServerAddress &address = *m_building.serverAddress();
        Database server(CompanyLocation::server(address.maintenance()), Database::Kind::Standalone);
        // The server lets go of a closed connection a moment after it is
        // closed.
        QDeadlineTimer patience(10000);
        for (;;) {
            try {
                server.exec(QStringLiteral("ALTER DATABASE %1 RENAME TO %2")
                                .arg(quotedName(address.database), quotedName(m_final.serverAddress()->database)));
                break;
            } catch (const DbError &error) {
                if (!error.detail().contains(QLatin1String("accessed by other users")) || patience.hasExpired())
                    throw Error(error.detail().contains(QLatin1String("already exists")) ? taken : error.message(),
                                error.detail());
            }
            QThread::msleep(100);
        }
        m_published = true;
        return;
    }
    // A journal still beside a file holds part of it: its connection is
    // not closed yet.
    for (const QString &file : {m_building.filePath(), m_building.detailFilePath()})
        for (const char *journal : {"-wal", "-journal"})
            if (QFileInfo(file + QLatin1String(journal)).size() > 0)
                throw Error(QStringLiteral("Nova baza %1 još je otvorena: nije spremljena.").arg(m_final.displayName()),
                            file);
    // A rename never replaces a file that stands there.
    const QString detail = m_final.detailFilePath();
    if (!QFile::rename(m_building.detailFilePath(), detail))
        throw Error(taken, detail);
    if (!QFile::rename(m_building.filePath(), m_final.filePath())) {
        QFile::rename(detail, m_building.detailFilePath());
        throw Error(taken, m_final.filePath());
    }
    m_published = true;
    // What is left under the building name is no more than its empty journals.
    removeDatabaseFiles(m_building.filePath());
    removeDatabaseFiles(m_building.detailFilePath());
}

void buildStagedCompany(const CompanyLocation &final, Progress &progress,
                        const std::function<void(const CompanyLocation &)> &make,
                        const std::function<void(Database &)> &fill)
{
    StagedCompany staged(final);
    make(staged.building());
    {
        Database built(staged.building());
        Transaction transaction(built);
        fill(built);
        staged.linkFinalDetail(built);
        progress.step(QStringLiteral("Spremanje nove baze"));
        transaction.commit();
    }
    progress.step(QStringLiteral("Davanje imena novoj bazi"));
    staged.publish();
}

} // namespace velto::db
