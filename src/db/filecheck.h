#pragma once

#include <QString>
#include <QStringList>

namespace velto::db {

// What a database file is to this user, before the program works on it.
enum class FileState {
    Sound,          // a database that passes the engine's quick check
    Missing,        // no such file
    Unreadable,     // this user may not read it
    Empty,          // zero bytes: no database, nothing to repair
    Foreign,        // some other kind of file
    FolderReadOnly, // the file may be written, its folder not (the journal lives there)
    InUse,          // another instance holds it alone (compaction, repair)
    Damaged,        // a database whose pages the engine finds broken
};

struct FileCheck
{
    FileState state = FileState::Sound;
    QString message; // Croatian, with the file's name; empty when sound
    QString detail;  // the engine's own words, when it gave any
};

// Checks the file with the engine's quick check (every page of every
// table and index read), without writing to it.
FileCheck checkDatabaseFile(const QString &path);

// True when this user may read the file but not write it: such a file is
// opened read-only, and without leaving journal files beside it.
bool isReadOnlyFile(const QString &path);

// The name under which the engine opens the file for this user: the path
// itself, or for a read-only file a URI that keeps the engine from making
// journal files (immutable while no other instance has a journal open,
// plain read-only beside one).
QString engineOpenName(const QString &path);
// The same for a connection that only reads the file, though this user
// may write it: it then takes no write lock of it.
QString readingOpenName(const QString &path);

// The names of the tables of a file nobody writes while it is read (the
// program's templates), read without locking or journal files; empty when
// the file cannot be read as a database.
QStringList tablesOfUnchangingFile(const QString &path);

} // namespace velto::db
