#pragma once

#include <QString>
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
// rows may be read whole. Empty when every step walks an index.
std::string fullScans(db::Database &db, const QString &sql, const QVariantList &values, bool wholeList = false);

} // namespace velto::test
