#include "app/autobackup.h"

#include "db/companycopy.h"
#include "db/companylock.h"
#include "db/database.h"
#include "db/error.h"
#include "db/filemode.h"
#include "db/serverdump.h"
#include "db/values.h"
#include "kit/busycursor.h"
#include "kit/statustext.h"
#include "state/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace velto::app {

namespace {

// The company data ask for a copy; a database without the column counts
// as asking for it.
bool wantsBackup(db::Database &db)
{
    try {
        return db::isYes(db.scalar(QStringLiteral("SELECT AutoBackup FROM PODACI_FIRME")));
    } catch (const db::DbError &) {
        return true;
    }
}

// The server's own tool makes the copy; it is written under a name of
// this run's own and takes the day's name only when whole.
QStringList serverCopy(const db::CompanyLocation &location, const db::ServerAddress &address, const QString &folder)
{
    QStringList notes;
    try {
        db::Database db(location);
        if (!wantsBackup(db))
            return notes;
    } catch (const Error &) {
        // As with a file: a company that does not open is not copied.
        return notes;
    }
    try {
        kit::setStatusText(QStringLiteral(" AutoBackup - pričekajte trenutak"));
        kit::BusyCursor busy;
        const QString target = weekdayServerBackupPath(folder, address, QDate::currentDate());
        const QString partial = QStringLiteral("%1.%2.partial").arg(target).arg(QCoreApplication::applicationPid());
        // The archive holds the whole company: only this user may read it,
        // in a folder only this user may enter.
        try {
            db::makePrivateFolder(folder);
            db::createPrivate(partial);
        } catch (const Error &error) {
            throw Error(QStringLiteral("Kopija baze %1 nije napravljena: %2")
                            .arg(location.displayName(), error.message()),
                        error.detail());
        }
        db::dumpServerCompany(address, partial);
        QFile::remove(target);
        if (!QFile::rename(partial, target)) {
            QFile::remove(partial);
            throw Error(QStringLiteral("Kopija baze %1 nije napravljena: nije moguće pisati u %2.")
                            .arg(location.displayName(), QDir::toNativeSeparators(target)));
        }
    } catch (const Error &error) {
        notes << error.message();
    }
    kit::setStatusText(QStringLiteral(" "));
    return notes;
}

} // namespace

QString weekdayBackupPath(const QString &databasePath, const QDate &day)
{
    return db::CompanyLocation::file(databasePath).weekdayBackupPath(day);
}

QString weekdayDetailBackupPath(const QString &databasePath, const QDate &day)
{
    return db::CompanyLocation::file(databasePath).weekdayDetailBackupPath(day);
}

QString weekdayServerBackupPath(const QString &folder, const db::ServerAddress &address, const QDate &day)
{
    // As a file of the database's name in the folder would be copied.
    return db::CompanyLocation::file(QDir(folder).filePath(address.database)).weekdayBackupPath(day);
}

QStringList AutomatskaKopijaBaze(const db::CompanyLocation &company, const QString &serverBackupFolder)
{
    if (const std::optional<db::ServerAddress> &address = company.serverAddress())
        return serverCopy(company, *address, serverBackupFolder.isEmpty() ? dataFolder() : serverBackupFolder);
    const QString &databasePath = company.filePath();
    QStringList notes;
    try {
        db::Database db(company, db::Database::Kind::Standalone);
        if (!wantsBackup(db))
            return notes;
        kit::setStatusText(QStringLiteral(" AutoBackup - pričekajte trenutak"));
        {
            kit::BusyCursor busy;
            const QString target = weekdayBackupPath(databasePath, QDate::currentDate());
            const QString detailTarget = weekdayDetailBackupPath(databasePath, QDate::currentDate());
            const QString partial = target + QStringLiteral(".partial");
            const QString detailPartial = detailTarget + QStringLiteral(".partial");
            // One instance makes the day's copy; another that starts
            // meanwhile leaves it to that one. Only then is a half copy
            // there one that an interrupted run left.
            std::optional<db::ExclusiveUse> alone;
            try {
                alone.emplace(target, QStringLiteral("Kopiju baze radi drugi korisnik."), databasePath);
            } catch (const Error &) {
                kit::setStatusText(QStringLiteral(" "));
                return notes;
            }
            for (const QString &left : {partial, detailPartial})
                if (QFileInfo::exists(left)) {
                    QFile::remove(left);
                    notes << QStringLiteral("Uklonjena je nedovršena kopija %1 koju je ostavio prekinuti posao.")
                                 .arg(QDir::toNativeSeparators(left));
                }
            const bool withDetail = db::copyCompanyFiles(company, partial, detailPartial);
            // Last week's pair goes as a whole: a detail copy of a company
            // that now has none would not belong to this copy.
            QFile::remove(target);
            QFile::remove(detailTarget);
            QFile::rename(partial, target);
            if (withDetail)
                QFile::rename(detailPartial, detailTarget);
        }
        kit::setStatusText(QStringLiteral(" "));
    } catch (const Error &) {
        // A copy that cannot be made is simply not made.
    }
    return notes;
}

} // namespace velto::app
