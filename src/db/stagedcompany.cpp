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
#include <QtEndian>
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

// The mark a build leaves beside its building file while it builds: what
// tells a cut build's company, whole as it may be, from a company that
// carries such a name.
QString buildMarkPath(const CompanyLocation &building)
{
    return building.filePath() + QStringLiteral("-oznaka");
}

// A folder where nothing can be written fails the build at its first
// step: no mark is no loss there.
void leaveMark(const CompanyLocation &building)
{
    QFile mark(buildMarkPath(building));
    if (mark.open(QIODevice::WriteOnly | QIODevice::Append))
        mark.close();
}

void removeBuildingFiles(const CompanyLocation &building)
{
    removeDatabaseFiles(building.filePath());
    removeDatabaseFiles(building.detailFilePath());
    QFile::remove(buildMarkPath(building));
}

// With the building name held: a cut build's files go, and so does the
// final detail file it had named.
void clearFileLeftovers(const CompanyLocation &final, const CompanyLocation &building)
{
    if (namedByCutBuild(final, building))
        removeDatabaseFiles(final.detailFilePath());
    removeBuildingFiles(building);
}

const QString buildingPrefix = QStringLiteral("velto_izrada_");
const QString buildingSuffix = QStringLiteral(".izrada");

bool isBuildingFileName(const QString &fileName)
{
    return fileName.size() > buildingSuffix.size() + 1 && fileName.startsWith(u'.')
           && fileName.endsWith(buildingSuffix, Qt::CaseInsensitive);
}

// The final name a building file was named for.
CompanyLocation finalOfBuilding(const CompanyLocation &building)
{
    const QFileInfo file(building.filePath());
    return CompanyLocation::file(
        file.dir().filePath(file.fileName().mid(1).chopped(buildingSuffix.size())));
}

bool sameFile(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// Whether the files under a building name, held alone, are what a cut
// build left and not a company of that name: the file is not there or
// does not open as a company, or it carries a build's mark, or it is
// linked to the detail file of another name (the one it was built for),
// or its lock file was left by a process that ended holding it (which
// the hold just taken removes as it lets go: the mark keeps it).
bool leftByCutBuild(const CompanyLocation &building, bool lockLeft)
{
    const QString mark = buildMarkPath(building);
    if (lockLeft)
        leaveMark(building);
    if (!QFileInfo::exists(building.filePath()) || lockLeft || QFileInfo::exists(mark))
        return true;
    try {
        Database opened(building.filePath(), Database::Kind::Standalone, Database::Access::ReadOnly);
        const QString link = storedDetailLink(opened);
        return !link.isEmpty() && !sameFile(link, building.detailFilePath());
    } catch (const Error &) {
        return true;
    }
}

// The building name held alone, as a build holds it; nothing when another
// program or this one has it open or builds there.
std::unique_ptr<ExclusiveUse> claimLeftover(const CompanyLocation &building)
{
    if (heldByThisProcess(building.filePath()))
        return {};
    try {
        return std::make_unique<ExclusiveUse>(building.filePath(), QString());
    } catch (const Error &) {
        return {};
    }
}

// The two numbers of the advisory lock by which a build holds its
// building database on the server while it builds.
constexpr int buildLockKey = 860516;

int buildLockOf(const QString &buildingDatabase)
{
    const QByteArray hash = QCryptographicHash::hash(buildingDatabase.toUtf8(), QCryptographicHash::Sha1);
    return qFromBigEndian<qint32>(hash.constData());
}

bool takeBuildLock(Database &server, const QString &buildingDatabase)
{
    QSqlQuery taken = server.exec(QStringLiteral("SELECT pg_try_advisory_lock(?, ?)"),
                                  {buildLockKey, buildLockOf(buildingDatabase)});
    return taken.next() && taken.value(0).toBool();
}

// Runs `act` on a building database that no build holds and nobody is
// connected to or making, holding it meanwhile on `server`; false when it
// is in use.
bool withServerLeftover(Database &server, const QString &buildingDatabase, const std::function<void()> &act)
{
    if (!takeBuildLock(server, buildingDatabase))
        return false;
    QSqlQuery using_ = server.exec(
        QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid <> pg_backend_pid() AND (datname = ? OR "
                       "(state = 'active' AND query LIKE 'CREATE DATABASE %' AND strpos(query, ?) > 0))"),
        {buildingDatabase, quotedName(buildingDatabase)});
    const bool idle = using_.next() && using_.value(0).toInt() == 0;
    using_.finish();
    bool done = false;
    if (idle) {
        try {
            act();
            done = true;
        } catch (const DbError &) {
            // Connected to meanwhile: it stays.
        }
    }
    server.exec(QStringLiteral("SELECT pg_advisory_unlock(?, ?)"), {buildLockKey, buildLockOf(buildingDatabase)});
    return done;
}

// The building databases this user made on the server, by name.
QStringList buildingDatabases(Database &server)
{
    QStringList names;
    QSqlQuery q = server.exec(QStringLiteral("SELECT datname FROM pg_database WHERE strpos(datname, ?) = 1"
                                             " AND pg_get_userbyid(datdba) = current_user"),
                              {buildingPrefix});
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// The building files in a folder, each once, from any of its files (its
// detail file or a journal may be all that is left).
QList<CompanyLocation> buildingFilesIn(const QDir &folder)
{
    QList<CompanyLocation> found;
    QStringList suffixes = databaseFileSuffixes();
    suffixes << lockPathFor(QString()) << buildMarkPath(CompanyLocation());
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        for (const QString &suffix : suffixes) {
            if (!name.endsWith(suffix))
                continue;
            QString base = name.chopped(suffix.size());
            if (base.endsWith(QLatin1String(".det")))
                base.chop(4);
            const CompanyLocation building = CompanyLocation::file(folder.filePath(base));
            if (isBuildingFileName(base) && !found.contains(building))
                found << building;
        }
    }
    return found;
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
void clearServerLeftovers(Database &server, const CompanyLocation &final, const CompanyLocation &building)
{
    awaitCutMaking(server, building.serverAddress()->database);
    if (!serverCompanyExists(*building.serverAddress()))
        return;
    try {
        server.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quotedName(building.serverAddress()->database)));
    } catch (const DbError &error) {
        throw Error(inUse(final), error.detail());
    }
}

} // namespace

bool isBuildingName(const CompanyLocation &location)
{
    if (const std::optional<ServerAddress> &address = location.serverAddress())
        return address->database.startsWith(buildingPrefix);
    return !location.onServer() && isBuildingFileName(QFileInfo(location.filePath()).fileName());
}

void refuseUnusableName(const CompanyLocation &final)
{
    if (const std::optional<ServerAddress> &address = final.serverAddress()) {
        if (address->database.trimmed().isEmpty())
            throw Error(QStringLiteral("Upišite ime baze na poslužitelju."));
    } else if (final.onServer()) {
        return; // an address that does not read: opening it says so
    } else {
        const QFileInfo file(final.filePath());
        if (!file.absoluteDir().exists())
            throw Error(QStringLiteral("Mapa %1 ne postoji. Izaberite postojeću mapu.")
                            .arg(QDir::toNativeSeparators(file.absolutePath())));
        if (final.isCompanionName())
            throw Error(QStringLiteral("Ime %1 nosi datoteka koju poduzeće drži uz svoju bazu (dnevnik, zaključavanje, "
                                       "detalji, dnevna kopija ili arhiva). Izaberite drugo ime.")
                            .arg(file.fileName()));
    }
    if (isBuildingName(final))
        throw Error(QStringLiteral("Ime %1 program daje bazi dok je izrađuje. Izaberite drugo ime.")
                        .arg(final.displayName()));
}

QList<CompanyLocation> leftoverBuilds(const CompanyLocation &near)
{
    QList<CompanyLocation> left;
    if (const std::optional<ServerAddress> &address = near.serverAddress()) {
        Database server(CompanyLocation::server(address->maintenance()), Database::Kind::Standalone);
        for (const QString &name : buildingDatabases(server)) {
            if (withServerLeftover(server, name, [] {})) {
                ServerAddress building = *address;
                building.database = name;
                left << CompanyLocation::server(building);
            }
        }
    } else if (!near.onServer() && !near.isEmpty()) {
        for (const CompanyLocation &building : buildingFilesIn(QFileInfo(near.filePath()).absoluteDir())) {
            const bool lockLeft = QFileInfo::exists(lockPathFor(building.filePath()));
            if (claimLeftover(building) && leftByCutBuild(building, lockLeft))
                left << building;
        }
    }
    return left;
}

bool removeLeftoverBuild(const CompanyLocation &building)
{
    if (!isBuildingName(building))
        return false;
    if (const std::optional<ServerAddress> &address = building.serverAddress()) {
        Database server(CompanyLocation::server(address->maintenance()), Database::Kind::Standalone);
        return withServerLeftover(server, address->database, [&] {
            server.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quotedName(address->database)));
        });
    }
    const bool lockLeft = QFileInfo::exists(lockPathFor(building.filePath()));
    const std::unique_ptr<ExclusiveUse> held = claimLeftover(building);
    if (!held || !leftByCutBuild(building, lockLeft))
        return false;
    clearFileLeftovers(finalOfBuilding(building), building);
    return true;
}

void clearLeftoverBuilds(const CompanyLocation &near)
{
    try {
        for (const CompanyLocation &building : leftoverBuilds(near))
            removeLeftoverBuild(building);
    } catch (const Error &) {
        // What cannot be looked at now is cleared another time.
    }
}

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
{
    // An address that does not read has nothing to build on: opening it
    // says so.
    if (m_final.onServer() && !m_final.serverAddress())
        Database(m_final, Database::Kind::Standalone);
    refuseUnusableName(m_final);
    if (const std::optional<ServerAddress> &address = m_building.serverAddress()) {
        // Two builds into one name: the second is told the first builds it.
        m_serverClaim
            = std::make_unique<Database>(CompanyLocation::server(address->maintenance()), Database::Kind::Standalone);
        // A build whose program was killed holds its lock until the server
        // notices the connection is gone, a moment later.
        QDeadlineTimer patience(5000);
        while (!takeBuildLock(*m_serverClaim, address->database)) {
            if (patience.hasExpired())
                throw Error(inUse(m_final));
            QThread::msleep(100);
        }
        clearServerLeftovers(*m_serverClaim, m_final, m_building);
    } else {
        const QString path = m_building.filePath();
        const bool lockLeft = QFileInfo::exists(lockPathFor(path));
        const bool openHere = heldByThisProcess(path);
        m_claim = std::make_unique<ExclusiveUse>(path, inUse(m_final));
        // A company that carries the building name is no leftover.
        if (openHere || !leftByCutBuild(m_building, lockLeft)) {
            m_claim.reset();
            throw Error(QStringLiteral("Baza %1 ne može se izraditi: ime %2, pod kojim se izrađuje, nosi druga baza.")
                            .arg(m_final.displayName(), path));
        }
        clearFileLeftovers(m_final, m_building);
        leaveMark(m_building);
    }
    // What cut builds under other names left beside it goes too.
    clearLeftoverBuilds(m_final);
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
            removeBuildingFiles(m_building);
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
    // What is left under the building name is no more than its empty
    // journals and its mark.
    removeBuildingFiles(m_building);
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
