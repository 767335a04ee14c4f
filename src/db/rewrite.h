#pragma once

#include <QString>

#include <functional>

namespace velto::db {

class Database;

// Rewrites a database file through a fresh copy, as compacting and repair
// do: while no other connection has the file open, its readable content is
// copied (VACUUM INTO) into `copyPath` beside it; `prepare` may then change
// the copy; the copy replaces the file only when it passes the integrity
// check. On any failure the file is left exactly as it was and the copy is
// removed. A file that another connection holds throws Error(inUseMessage).
void rewriteDatabaseFile(const QString &path, const QString &copyPath, const QString &inUseMessage,
                         const std::function<void(Database &copy)> &prepare = {});

} // namespace velto::db
