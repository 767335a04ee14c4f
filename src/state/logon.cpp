#include "state/logon.h"

#include "core/passwordhash.h"
#include "db/croatian.h"
#include "db/database.h"

#include <QSqlQuery>

namespace velto {

bool provjeriKorisnika(db::Database &db, const QString &username, const QString &password)
{
    // Found without regard to letter case, then compared exactly.
    QSqlQuery q = db.exec(QStringLiteral("SELECT Username, Password FROM KORISNICI WHERE %1 = %2")
                              .arg(db::croatianKey(QStringLiteral("Username")), db::croatianKey(QStringLiteral("?"))),
        { username });
    if (!q.next() || q.value(0).toString() != username)
        return false;
    const QString stored = q.value(1).toString();
    return stored.isEmpty() ? password.isEmpty() : core::verifyPassword(password, stored);
}

} // namespace velto
