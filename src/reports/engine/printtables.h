#pragma once

#include <QStringList>

namespace velto::db {
class Database;
}

namespace velto::reports {

// The tables a print fills just before it reads them: the marks of a
// picker's choice (OZNAKE_ISPISA) and the work tables of the books, the
// labels and the declarations. Their rows come and go with each print, so
// what the planner last learnt of them says nothing of the rows a print
// reads: a server that never saw them filled plans them as nearly empty
// and may walk a year's lines once for every mark.
//
// Gathers the planner statistics of those tables the queries name, in
// the caller's transaction, if any (where a book's build wrote them), and
// before any read-only work begins: the gathering writes, and a connection
// that only reads gathers nothing.
void gatherPrintTableStatistics(db::Database &db, const QStringList &queries);

} // namespace velto::reports
