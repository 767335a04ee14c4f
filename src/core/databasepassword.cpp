#include "core/databasepassword.h"

#include "core/passwordhash.h"
#include "db/database.h"
#include "db/transaction.h"

namespace velto::core {

bool passwordBazeIspravan(db::Database &db, const QString &password)
{
    const QString stored = db.scalar(QStringLiteral("SELECT PASSWORD FROM ZASTITA_BAZE")).toString();
    return stored.isEmpty() || verifyPassword(password, stored);
}

void postaviPasswordBaze(db::Database &db, const QString &password)
{
    db::Transaction tx(db);
    db.exec(QStringLiteral("DELETE FROM ZASTITA_BAZE"));
    if (!password.isEmpty())
        db.exec(QStringLiteral("INSERT INTO ZASTITA_BAZE (PASSWORD) VALUES (?)"), { hashPassword(password) });
    tx.commit();
}

} // namespace velto::core
