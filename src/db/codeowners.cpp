#include "db/codeowners.h"

#include "db/companylock.h"
#include "db/database.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

namespace velto::db {

namespace {

// The advisory locks that stand for a server company's multiuser codes:
// this number with the code.
constexpr int codeLockKey = 860515;

// A session of this process's own on each server company it drew codes
// in, open until the process ends: its locks are the codes' lives. It is
// never closed, so that no code dies while its holder lives.
Database &holdingSession(const QString &path)
{
    static QHash<QString, Database *> sessions;
    Database *&session = sessions[path];
    if (!session)
        session = new Database(path, Database::Kind::Standalone);
    return *session;
}

} // namespace

void holdCode(Database &db, int code)
{
    if (code == 0)
        return;
    if (!db.onServer()) {
        holdCodeOfFile(db.path(), code);
        return;
    }
    holdingSession(db.path()).exec(QStringLiteral("SELECT pg_advisory_lock(?, ?)"), {codeLockKey, code});
}

QList<int> deadCodes(Database &db, const QList<int> &codes)
{
    QList<int> dead;
    if (!db.onServer()) {
        for (int code : codes)
            if (code != 0 && codeOfFileHeld(db.path(), code) == false)
                dead << code;
        return dead;
    }
    QSet<int> held;
    QSqlQuery locks = db.exec(QStringLiteral("SELECT objid::bigint FROM pg_locks WHERE locktype = 'advisory' "
                                             "AND database = (SELECT oid FROM pg_database "
                                             "WHERE datname = current_database()) "
                                             "AND classid::bigint = ? AND objsubid = 2"),
                              {codeLockKey});
    while (locks.next())
        held.insert(locks.value(0).toInt());
    for (int code : codes)
        if (code != 0 && !held.contains(code))
            dead << code;
    return dead;
}

} // namespace velto::db
