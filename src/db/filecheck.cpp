/*
 * Tells what a database file is to this user, going from cheap tests to dear ones: rights, size
 * and the first 16 bytes, then the engine's own page check. The first test that fails ends the
 * check. The user's rights also choose the name the engine opens, so that name and the open flags
 * must agree. Nothing is kept between calls, so an answer holds only for the moment it was made.
 */
#include "db/filecheck.h"

#include "db/companylocation.h"
#include "db/enginetext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>
#include <unistd.h>

#include <memory>

namespace velto::db {

namespace {

// The system answers for the real user, and a missing path gives false like a forbidden one.
bool mayAccess(const QString &path, int mode)
{
    return ::access(QFile::encodeName(path).constData(), mode) == 0;
}

QString named(const char *text, const QString &path)
{
    return QString::fromUtf8(text).arg(QDir::toNativeSeparators(path));
}

struct Closer
{
    // Also closes the handle that a failed open can leave; null does nothing.
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};

FileCheck engineFailure(int code, const QString &text, const QString &path)
{
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5, which is SQLITE_BUSY.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {FileState::InUse, named("Baza je u upotrebi: %1", path), text};
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return {FileState::Damaged, named("Datoteka %1 je oštećena.", path), text};
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return {FileState::Unreadable, named("Datoteku %1 nije moguće otvoriti.", path), text};
    default: {
        const QString message = engineMessage(text, CompanyLocation::file(path));
        return {FileState::Unreadable, message.isEmpty() ? named("Datoteku %1 nije moguće otvoriti.", path) : message,
                text};
    }
    }
}

} // namespace

bool isReadOnlyFile(const QString &path)
{
    // A missing file is not read-only by this test, so engineOpenName gives its plain path.
    return mayAccess(path, R_OK) && !mayAccess(path, W_OK);
}

namespace {

QString fileUri(const QString &path)
{
    // Encoding keeps the name apart from the query added behind it: a question mark in a file name
    // becomes %3F.
    return QString::fromUtf8(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded());
}

} // namespace

QString engineOpenName(const QString &path)
{
    if (!isReadOnlyFile(path))
        return path;
    // Beside an owner's open journal the engine reads with its locks.
    // Without one it cannot read a journaled file read-only unless told the
    // file never changes; such a connection does not see what an owner who
    // opens the company afterwards saves, until it is opened again.
    const bool journalOpen = QFileInfo::exists(path + QStringLiteral("-wal"));
    return fileUri(path) + (journalOpen ? QStringLiteral("?mode=ro") : QStringLiteral("?immutable=1"));
}

QString readingOpenName(const QString &path)
{
    return isReadOnlyFile(path) ? engineOpenName(path) : fileUri(path) + QStringLiteral("?mode=ro");
}

QStringList tablesOfUnchangingFile(const QString &path)
{
    QStringList names;
    if (!QFileInfo(path).isFile())
        return names;
    // Immutable means no locks and no look at a journal, so a change made during the read would go
    // unnoticed.
    const QString uri = fileUri(path) + QStringLiteral("?immutable=1");
    sqlite3 *raw = nullptr;
    const int opened =
        sqlite3_open_v2(QFile::encodeName(uri).constData(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // Owned before the result is looked at, so the early returns close it too.
    std::unique_ptr<sqlite3, Closer> db(raw);
    if (opened != SQLITE_OK)
        return names;
    sqlite3_stmt *stmt = nullptr;
    // The escape makes the underscore literal: sqlite_sequence is left out, a table named
    // sqliteData is not.
    if (sqlite3_prepare_v2(raw,
                           "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!' "
                           "ORDER BY rowid",
                           -1, &stmt, nullptr)
        != SQLITE_OK)
        return names;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return names;
}

FileCheck checkDatabaseFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {FileState::Missing, named("Datoteke %1 nema.", path), {}};
    if (!mayAccess(path, R_OK))
        return {FileState::Unreadable, named("Datoteku %1 nije moguće čitati: nemate pravo čitanja.", path), {}};
    // The engine takes a file of zero bytes for a valid new database, so the quick check would
    // pass it.
    if (info.size() == 0)
        return {FileState::Empty, named("Datoteka %1 je prazna: nije Velto baza podataka.", path), {}};
    {
        // The block closes this file before the engine opens it: closing it later would drop the
        // process's POSIX locks on the database.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {FileState::Unreadable, named("Datoteku %1 nije moguće čitati.", path), file.errorString()};
        // The header is 15 characters and a zero byte, hence the explicit length; a shorter file
        // compares unequal.
        if (file.read(16) != QByteArray("SQLite format 3\0", 16))
            return {FileState::Foreign, named("Datoteka %1 nije Velto baza podataka.", path), {}};
    }
    const bool readOnly = isReadOnlyFile(path);
    // Making a journal file needs both write and search rights on the folder. A file opened
    // read-only skips this.
    if (!readOnly && !mayAccess(info.absolutePath(), W_OK | X_OK))
        return {FileState::FolderReadOnly,
                named("U mapu %1 nije moguće pisati, a baza podataka u njoj treba pisati svoj dnevnik promjena.",
                      info.absolutePath()),
                {}};

    sqlite3 *raw = nullptr;
    // No create flag: a file removed since the tests above fails to open and is not made anew.
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI;
    const int opened = sqlite3_open_v2(QFile::encodeName(engineOpenName(path)).constData(), &raw, flags, nullptr);
    std::unique_ptr<sqlite3, Closer> db(raw);
    // Without memory for a handle there is none to ask, so the text comes from the code alone.
    if (opened != SQLITE_OK)
        return engineFailure(opened, QString::fromUtf8(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened)), path);
    // A lock held by another is waited for up to ten seconds before it counts as InUse.
    sqlite3_busy_timeout(raw, 10000);

    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(raw, "PRAGMA quick_check", -1, &stmt, nullptr);
    QStringList verdict;
    // SQLITE_OK is only the prepare's result and lets the first step run. Rows after the tenth are
    // stepped but not kept, so the loop still ends with the engine's final code.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW && verdict.size() < 10)
            verdict << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    }
    // Taken before the finalize, which may change the connection's error text.
    const QString engineText = QString::fromUtf8(sqlite3_errmsg(raw));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        return engineFailure(rc, engineText, path);
    // A run that ends well can still report damage: only the single row "ok" passes.
    if (verdict != QStringList{QStringLiteral("ok")})
        return {FileState::Damaged, named("Datoteka %1 je oštećena.", path), verdict.join(u'\n')};
    return {};
}

} // namespace velto::db
