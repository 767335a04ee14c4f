#pragma once

#include "db/serveraddress.h"

#include <QString>

namespace velto::db {

// Writes the whole server company into an archive file with the server's
// own tool, pg_dump (its custom format, which pg_restore reads back). The
// password goes to that program in a password file of this user's alone
// (0600) that has no name in any folder and goes with the run, even a
// killed one; never on its command line nor in its environment. Throws
// Error, in Croatian, when pg_dump is not installed or does not finish its
// work; no half archive is then left behind.
void dumpServerCompany(const ServerAddress &address, const QString &archivePath);

} // namespace velto::db
