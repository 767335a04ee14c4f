#pragma once

#include "db/progress.h"
#include "db/serveraddress.h"

#include <QString>
#include <QStringList>

// A company that grows from one PC to several moves from its file onto a
// PostgreSQL server and keeps its data.
namespace velto::db {

// Makes the server company the address names (createServerCompany) and
// copies into it, in one transaction, every row of every table of the
// company file and of its detail file (whose tables go to schema det),
// in place of the design's own rows. The counts of rows are then compared
// table by table, and the numbering of every table goes on past the copied
// numbers, as it would have in the file. The file itself is only read.
// The company is made under a name of its own (stagedcompany.h) and takes
// the address's name once it has committed: a move that is cut leaves
// nothing under that name.
//
// Throws DbError, and drops what was made on the server, when the server
// refuses the database or a row (naming the table, the row and, where it
// can be told, the column whose value it refuses: a text in a number
// column that an old program left behind), when the file has a table the
// server company has not, and when a table's count on the server differs
// from the file's. Returns the notes for the user: a missing detail file,
// whose tables then stay empty.
//
// Tells `progress` each table as its copy begins, with the count of the
// tables done.
QStringList moveCompanyToServer(const QString &companyPath, const ServerAddress &address,
                                Progress &progress = noProgress());

// The name a company file's database is offered on a server: the file's
// name without its extension, in small ASCII letters, digits and "_"
// (Čakovec 2026.mdb: cakovec_2026).
QString serverDatabaseNameFor(const QString &companyPath);

} // namespace velto::db
