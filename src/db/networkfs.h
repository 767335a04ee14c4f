#pragma once

#include <QString>

#include <optional>

namespace velto::db {

class Database;

// A company on a network file system is worked on by one PC at a time.
// SQLite's WAL journal needs memory shared by every connection, which only
// one machine has, and the locks of network file systems are not to be
// trusted to keep two machines apart. Such a company is therefore kept in
// the rollback journal, and the instance that opens it holds its lock file
// alone from opening to closing (see CompanyHold): the connections of that
// one instance still share it through SQLite's own locks.

// True for the file-system type numbers (statfs f_type) of network and
// remote file systems, user-space ones (sshfs and the like) included.
bool isNetworkFileSystemType(qint64 type);

// The file-system type of the folder that holds `path` (the file itself
// need not exist yet); nullopt when it cannot be told. VELTO_FS_TYPE, a
// number (0x... for hexadecimal), stands in for the real type when set, so
// that a network drive can be tried out on a local disk.
std::optional<qint64> fileSystemTypeOf(const QString &path);

// True when `path` lies on a network file system.
bool isOnNetworkFileSystem(const QString &path);

// The journal a writable company file is kept in: "WAL", or "DELETE" on a
// network file system.
QString journalModeFor(const QString &path);

// Puts a schema ("main", or an attached one) of an open file connection
// in the journal journalModeFor() gives its file. The switch from WAL to
// the rollback journal is made under an exclusive lock taken first, so
// that no other instance opens the file in WAL between; the lock is given
// back after it, for this instance's other connections.
void setJournalMode(Database &db, const QString &schema, const QString &path);

// What the user is told once on opening a company on a network drive.
QString networkDriveMessage(const QString &path);

} // namespace velto::db
