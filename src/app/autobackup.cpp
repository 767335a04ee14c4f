#include "app/autobackup.h"

#include "app/companydatabase.h"
#include "db/companylock.h"
#include "db/database.h"
#include "db/error.h"
#include "db/filemode.h"
#include "db/values.h"
#include "kit/busycursor.h"
#include "kit/statustext.h"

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

} // namespace

QString weekdayBackupPath(const QString &databasePath, const QDate &day)
{
    static const char *const names[] = {"Ponedjeljak", "Utorak", "Srijeda", "Četvrtak", "Petak", "Subota", "Nedjelja"};
    return databasePath.left(databasePath.size() - 4) + u'_' + QString::fromUtf8(names[day.dayOfWeek() - 1])
           + QStringLiteral(".bak");
}

QStringList AutomatskaKopijaBaze(const QString &databasePath)
{
    QStringList notes;
    // A server keeps its databases by its own backups.
    if (!isCompanyFile(databasePath))
        return notes;
    try {
        db::Database db(databasePath, db::Database::Kind::Standalone);
        if (!wantsBackup(db))
            return notes;
        kit::setStatusText(QStringLiteral(" AutoBackup - pričekajte trenutak"));
        {
            kit::BusyCursor busy;
            // A plain file copy could catch the database between two
            // writes of another instance; VACUUM INTO makes a consistent one.
            const QString target = weekdayBackupPath(databasePath, QDate::currentDate());
            const QString partial = target + QStringLiteral(".partial");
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
            if (QFileInfo::exists(partial)) {
                QFile::remove(partial);
                notes << QStringLiteral("Uklonjena je nedovršena kopija %1 koju je ostavio prekinuti posao.")
                             .arg(QDir::toNativeSeparators(partial));
            }
            // The copy is no more readable than the company itself.
            db::createLike(partial, databasePath);
            db.exec(QStringLiteral("VACUUM INTO ?"), {partial});
            QFile::remove(target);
            QFile::rename(partial, target);
        }
        kit::setStatusText(QStringLiteral(" "));
    } catch (const Error &) {
        // A copy that cannot be made is simply not made.
    }
    return notes;
}

} // namespace velto::app
