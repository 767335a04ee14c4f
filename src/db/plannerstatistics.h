#pragma once

#include <QStringList>

namespace velto::db {

class Database;

// Brings a server's planner statistics of the tables up to date before a
// run reads rows written in bulk since they were last gathered (a day's
// till receipts, a company just moved onto the server). A server whose
// own gathering is off or has not caught up plans such tables as nearly
// empty and joins their rows one against all. A file needs nothing:
// SQLite plans by the indexes alone. Runs inside the caller's transaction
// and writes no rows of the company.
void refreshPlannerStatistics(Database &db, const QStringList &tables);

// The same for every table of a server company.
void refreshPlannerStatistics(Database &db);

} // namespace velto::db
