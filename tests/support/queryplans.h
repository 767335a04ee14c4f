#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <string>

namespace velto::db {
class Database;
}

namespace velto::test {

// The steps of SQLite's plan of the statement that read a large table
// whole: "SCAN ARTIKLI" (or its alias), and for a look-up also "SCAN
// ARTIKLI USING INDEX ...", an index walked from end to end. A whole list
// may walk an index in its order; a small code list or a subquery's few
// rows may be read whole. On a server, its whole-table reads ("Seq Scan
// on ..."), planned with them made dear as pageFaults does, beside the
// plan. Empty when every step walks an index.
std::string fullScans(db::Database &db, const QString &sql, const QVariantList &values, bool wholeList = false);

// What keeps a page of a list from reading its rows along an index with a
// limit, on either engine: a sort of the rows (SQLite's temporary B-tree
// for the ORDER BY, a server's Sort), a large table read whole, or no
// limit at the top. The server plans with whole-table reads and sorts made
// dear, as a large table makes them: it would read and sort a small test
// table whole otherwise.
// Empty when the statement pages.
std::string pageFaults(db::Database &db, const QString &sql, const QVariantList &values);

// The steps of the statement's plan that read one of the named tables
// (or aliases) whole, on either engine: SQLite's "SCAN NABAVE" (an index
// walked from end to end too), a server's "Seq Scan on nabave". Empty when
// each is read through an index.
std::string tableScans(db::Database &db, const QString &sql, const QVariantList &values, const QStringList &tables);

// The steps of a server's plan of the statement, as its planner makes it
// from the company's statistics, that hash a subquery's rows whole
// ("hashed SubPlan"), beside the plan: a page that asks each of its rows'
// subqueries along an index reads the subqueries' tables whole instead.
// Empty on a file, whose planner hashes no subquery.
std::string hashedSubqueries(db::Database &db, const QString &sql, const QVariantList &values);

// How often SQLite compiled the statement anew when it ran a second time
// with other values (each number one more, each text with a letter more):
// it does so when a value may change its plan, as when a partial index's
// condition names the column the value is compared with.
int recompilations(db::Database &db, const QString &sql, const QVariantList &values);

} // namespace velto::test
