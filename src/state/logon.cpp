#include "state/logon.h"

#include "core/passwordhash.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"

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

void PostaviPasswordKorisnika(db::Database &db, const QString &username, const QString &password)
{
    QSqlQuery q = db.exec(QStringLiteral("UPDATE KORISNICI SET Password = ? WHERE Username = ?"),
        { core::hashPassword(password), username });
    if (q.numRowsAffected() != 1)
        throw Error(QStringLiteral("Korisnik %1 nije upisan u listu korisnika.").arg(username));
}

} // namespace velto
