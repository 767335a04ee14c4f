#include "app/autobackup.h"

#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "kit/busycursor.h"
#include "kit/statustext.h"

#include <QFile>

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

void AutomatskaKopijaBaze(const QString &databasePath)
{
    try {
        db::Database db(databasePath, db::Database::Kind::Standalone);
        if (!wantsBackup(db))
            return;
        kit::setStatusText(QStringLiteral(" AutoBackup - pričekajte trenutak"));
        {
            kit::BusyCursor busy;
            // A plain file copy could catch the database between two
            // writes of another instance; VACUUM INTO makes a consistent one.
            const QString target = weekdayBackupPath(databasePath, QDate::currentDate());
            const QString partial = target + QStringLiteral(".partial");
            QFile::remove(partial);
            db.exec(QStringLiteral("VACUUM INTO ?"), {partial});
            QFile::remove(target);
            QFile::rename(partial, target);
        }
        kit::setStatusText(QStringLiteral(" "));
    } catch (const Error &) {
        // The backup reports nothing.
    }
}

} // namespace velto::app
