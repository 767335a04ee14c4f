#include "db/codeowners.h"

#include "db/companylock.h"
#include "db/database.h"
#include "db/error.h"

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
// never closed while it works, so that no code dies while its holder lives.
QHash<QString, Database *> &holdingSessions()
{
    static QHash<QString, Database *> sessions;
    return sessions;
}

// The codes each company's path has held in this process, lowest first.
QHash<QString, QList<int>> &codesOfProcess()
{
    static QHash<QString, QList<int>> codes;
    return codes;
}

void lockOnHoldingSession(const QString &path, int code)
{
    Database *&session = holdingSessions()[path];
    if (!session)
        session = new Database(path, Database::Kind::Standalone);
    session->exec(QStringLiteral("SELECT pg_advisory_lock(?, ?)"), {codeLockKey, code});
}

} // namespace

void holdCode(Database &db, int code)
{
    if (code == 0)
        return;
    QList<int> &own = codesOfProcess()[db.path()];
    if (!own.contains(code))
        own << code;
    if (!db.onServer()) {
        holdCodeOfFile(db.path(), code);
        return;
    }
    try {
        lockOnHoldingSession(db.path(), code);
    } catch (const DbError &error) {
        if (error.cause() != DbError::Cause::ConnectionLost)
            throw;
        // The server lost the session (restarted, or ended it): the codes
        // it held died with it, and a new one holds the codes from now on.
        delete holdingSessions().take(db.path());
        lockOnHoldingSession(db.path(), code);
    }
}

QList<int> codesHeldHere(Database &db)
{
    return codesOfProcess().value(db.path());
}

void forgetCodes(Database &db, const QList<int> &codes)
{
    const auto found = codesOfProcess().find(db.path());
    if (found == codesOfProcess().end())
        return;
    found->removeIf([&](int code) { return codes.contains(code); });
    // A code given back is nobody's: its byte of a file's lock file goes.
    if (!db.onServer())
        for (int code : codes)
            letGoCodeOfFile(db.path(), code);
    if (found->isEmpty())
        codesOfProcess().erase(found);
}

void letGoHoldingSession(const CompanyLocation &company)
{
    if (!codesOfProcess().contains(company.text()))
        delete holdingSessions().take(company.text());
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
