#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace velto::db {

class CompanyLocation;
class Database;

// Rewrites a database file, as compacting and repair do. Taken alone from
// the first read to the last write (no other instance may have it open):
// its readable content is copied (VACUUM INTO) into `copyPath` beside it;
// `prepare` may then change the copy; when the copy passes the integrity
// check it is written back into the file itself through the engine, so the
// file stays the one file (and inode) every connection knows, with its
// mode and owner. With `keepOriginalAs` (a repair) the file as it was is
// first copied there, for a later tool to read what the engine cannot, and
// the copy is built table by table with its indexes made anew from the
// rows, so that a broken index does not stop it; of a table with broken
// pages the rows on its readable pages are saved, and of rows that repeat
// a key or a unique value the first is kept.
//
// On any failure the file is left as it was and the copy is removed. A
// file that another instance has open throws Error(inUseMessage); a file
// that is not a database, or that this user may only read, throws Error
// saying so. Returns the notes for the user: a copy left by an
// interrupted earlier run that was removed, the name of the kept original,
// and per table of a repair, how many rows could not be read and how many
// were left out for repeating a key or a unique value.
//
// A company on a server is no file: its compaction and repair are the
// server's own business, and Error(serverMaintenanceMessage) says so.
QStringList rewriteDatabaseFile(const CompanyLocation &location, const QString &copyPath, const QString &inUseMessage,
                                const std::function<void(Database &copy)> &prepare = {},
                                const QString &keepOriginalAs = {});

// What the user is told instead of compacting or repairing a company on a
// server.
QString serverMaintenanceMessage(const CompanyLocation &location);

} // namespace velto::db
