#include "db/codeowners.h"

#include "db/companylock.h"
#include "db/database.h"
#include "db/error.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>

#include <functional>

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

// The thread each holding session was opened on: the one connection of a
// thread's own serves no other.
QHash<QString, QThread *> &holdingThreads()
{
    static QHash<QString, QThread *> threads;
    return threads;
}

// The codes each company's path has held in this process, lowest first.
QHash<QString, QList<int>> &codesOfProcess()
{
    static QHash<QString, QList<int>> codes;
    return codes;
}

// The codes of each company's path that another instance gave back while
// the server had lost this process's session, not yet handed to the
// handler.
QHash<QString, QList<int>> &codesGivenAway()
{
    static QHash<QString, QList<int>> codes;
    return codes;
}

std::function<void(Database &, const QList<int> &)> &givenAwayHandler()
{
    static std::function<void(Database &, const QList<int> &)> handler;
    return handler;
}

void lockOnHoldingSession(Database &session, int code)
{
    session.exec(QStringLiteral("SELECT pg_advisory_lock(?, ?)"), {codeLockKey, code});
}

// The codes, of those given, that have lost their row of Multiuser.
QList<int> codesWithoutRow(Database &session, const QList<int> &codes)
{
    if (codes.isEmpty())
        return {};
    QStringList marks;
    QVariantList values;
    for (int code : codes) {
        marks << QStringLiteral("?");
        values << code;
    }
    QSet<int> rows;
    QSqlQuery found
        = session.exec(QStringLiteral("SELECT SIFRA FROM Multiuser WHERE SIFRA IN (%1)").arg(marks.join(u',')), values);
    while (found.next())
        rows.insert(found.value(0).toInt());
    QList<int> missing;
    for (int code : codes)
        if (!rows.contains(code))
            missing << code;
    return missing;
}

// A new holding session for the company, holding every code the process
// has drawn there: the codes of the lost one died with it (the server
// restarted, or ended it), and each would look like a dead instance's to
// the next window that gives those back, which would delete the lines of
// documents still being typed. Such a window may have come first: the
// codes it gave back have no row any more, and are noted for the handler.
// The code being drawn has a row not yet committed.
Database &renewHoldingSession(const QString &path, int drawn = 0)
{
    const bool lost = holdingSessions().contains(path);
    delete holdingSessions().take(path);
    auto *session = new Database(path, Database::Kind::Standalone);
    holdingSessions().insert(path, session);
    holdingThreads().insert(path, QThread::currentThread());
    const QList<int> own = codesOfProcess().value(path);
    for (int code : own)
        lockOnHoldingSession(*session, code);
    if (lost) {
        QList<int> earlier = own;
        earlier.removeAll(drawn);
        codesGivenAway()[path] << codesWithoutRow(*session, earlier);
    }
    return *session;
}

// The company's holding session, renewed when the server has lost it.
Database &liveHoldingSession(const QString &path)
{
    Database *session = holdingSessions().value(path);
    if (!session)
        return renewHoldingSession(path);
    try {
        session->exec(QStringLiteral("SELECT 1"));
        return *session;
    } catch (const DbError &error) {
        if (error.cause() != DbError::Cause::ConnectionLost)
            throw;
        return renewHoldingSession(path);
    }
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
    Database *session = holdingSessions().value(db.path());
    if (!session) {
        renewHoldingSession(db.path());
        return;
    }
    try {
        lockOnHoldingSession(*session, code);
    } catch (const DbError &error) {
        if (error.cause() != DbError::Cause::ConnectionLost)
            throw;
        renewHoldingSession(db.path(), code);
    }
}

void keepCodesHeld(Database &db)
{
    // The codes are the program's, drawn and held on its main thread; a
    // connection of another thread (a second instance in a test) writes
    // beside them and leaves their session alone.
    const QCoreApplication *program = QCoreApplication::instance();
    if (!db.onServer() || (program && QThread::currentThread() != program->thread())
        || !codesOfProcess().contains(db.path()))
        return;
    if (const QThread *owner = holdingThreads().value(db.path()); owner && owner != QThread::currentThread())
        return;
    liveHoldingSession(db.path());
    // Inside a transaction what the handler writes would go with its
    // rollback: the codes wait for the next one to begin.
    if (db.inTransaction() || !codesGivenAway().contains(db.path()))
        return;
    const QList<int> givenAway = codesGivenAway().take(db.path());
    if (!givenAwayHandler() || givenAway.isEmpty())
        return;
    try {
        givenAwayHandler()(db, givenAway);
    } catch (const DbError &) {
        // Handed again before the next write.
        codesGivenAway()[db.path()] << givenAway;
        throw;
    }
}

void setCodesGivenAwayHandler(std::function<void(Database &db, const QList<int> &codes)> handler)
{
    givenAwayHandler() = std::move(handler);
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
    if (const auto given = codesGivenAway().find(db.path()); given != codesGivenAway().end()) {
        given->removeIf([&](int code) { return codes.contains(code); });
        if (given->isEmpty())
            codesGivenAway().erase(given);
    }
    // A code given back is nobody's: its byte of a file's lock file goes.
    if (!db.onServer())
        for (int code : codes)
            letGoCodeOfFile(db.path(), code);
    if (found->isEmpty())
        codesOfProcess().erase(found);
}

void letGoHoldingSession(const CompanyLocation &company)
{
    if (!codesOfProcess().contains(company.text())) {
        delete holdingSessions().take(company.text());
        holdingThreads().remove(company.text());
    }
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
    // This process's own codes are alive: they are locked again first if
    // the server has lost the session that held them.
    if (codesOfProcess().contains(db.path()))
        liveHoldingSession(db.path());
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
