#pragma once

#include <QStringList>

namespace velto::db {

class Database;

// The planner statistics of a company: how many rows each table holds and
// how far each index narrows them. Without them SQLite takes every table
// for large and every index for as good as the next, and may walk a whole
// year's invoices by their warehouse and year where an index of the few
// waiting ones would do; a server plans a table it has not looked at as
// nearly empty. A file gets them with its template, when its design is
// brought up to date and when it is compacted or repaired, and keeps them
// fresh when a company closes; a server keeps its own up to date, and is
// told to look again after rows written in bulk.

// Gathers the statistics of every table anew, reading each whole: for a
// file whose design just changed, that has none yet, or that was rewritten
// (a server company just moved onto the server). Runs inside the caller's
// transaction, if any, and writes no rows of the company.
void refreshPlannerStatistics(Database &db);

// Brings the statistics of the given tables up to date before a run reads
// rows written in bulk since they were last gathered (a day's till
// receipts, a month of delivery notes). A file's are taken from a sample
// of each index, so that a large table is quick. The names are the
// program's own tables, never typed by a user.
void refreshPlannerStatistics(Database &db, const QStringList &tables);

// Whether the company has planner statistics: a file once they were
// gathered; a server always.
bool hasPlannerStatistics(Database &db);

// What a file's connection does as its company closes: the statistics of
// the tables that have none but rows, or have more than doubled since
// they were gathered, are gathered again, each from a sample. Cheap when
// nothing grew; a server does it on its own.
void keepPlannerStatisticsFresh(Database &db);

} // namespace velto::db
