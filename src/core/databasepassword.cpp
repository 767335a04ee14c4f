/*
 * Keeps, checks and removes the password hash held in a table of at most one row, where an empty
 * or absent hash means no password.
 */
#include "core/databasepassword.h"

#include "core/passwordhash.h"
#include "db/database.h"
#include "db/transaction.h"

namespace velto::core {

namespace {

QString storedHash(db::Database &db)
{
    return db.scalar(QStringLiteral("SELECT PASSWORD FROM ZASTITA_BAZE")).toString();
}

} // namespace

bool passwordBazeIspravan(db::Database &db, const QString &password)
{
    const QString stored = storedHash(db);
    return stored.isEmpty() || verifyPassword(password, stored);
}

bool imaPasswordBaze(db::Database &db)
{
    return !storedHash(db).isEmpty();
}

void postaviPasswordBaze(db::Database &db, const QString &password)
{
    // The old row goes first so that no second one can remain, which the unfiltered read relies
    // on; both steps are committed together.
    db::Transaction tx(db);
    db.exec(QStringLiteral("DELETE FROM ZASTITA_BAZE"));
    if (!password.isEmpty())
        db.exec(QStringLiteral("INSERT INTO ZASTITA_BAZE (PASSWORD) VALUES (?)"), { hashPassword(password) });
    tx.commit();
}

} // namespace velto::core
