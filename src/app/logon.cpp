/*
 * Checks a typed user name and password against the stored users.
 */
#include "app/logon.h"

#include "core/passwordhash.h"
#include "db/database.h"

#include <QSqlQuery>

namespace velto::app {

bool provjeriKorisnika(db::Database &db, const QString &username, const QString &password)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT Username, Password FROM KORISNICI WHERE Username = ?"), {username});
    // Compared again in code, so the name must match exactly even if the database matches more
    // loosely.
    if (!q.next() || q.value(0).toString() != username)
        return false;
    const QString stored = q.value(1).toString();
    return stored.isEmpty() ? password.isEmpty() : core::verifyPassword(password, stored);
}

} // namespace velto::app
