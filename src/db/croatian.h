#pragma once

#include <QByteArray>
#include <QString>

// Croatian names in SQL and in memory: compared without regard to letter
// case over all Croatian letters and sorted in Croatian alphabetical order,
// through the one key of db/croatiankey.h.
namespace velto::db {

// The key's SQL expression of a column or text expression. Indexes of the
// design are built on it: an ORDER BY or WHERE that names the same column
// the same way walks the index.
//   "SELECT * FROM PARTNERI ORDER BY " + croatianKey("NAZIV")
//   "SELECT 1 FROM USLUGE WHERE " + croatianKey("NAZIV") + " = " + croatianKey("?")
QString croatianKey(const QString &expression);

// The order of a list by a name that need not be unique: the key, then the
// name itself, so that "SOL" and "Sol" always come in one order.
QString croatianOrder(const QString &expression);

// `sql` with every CROATIAN_KEY(expression) written out, as SQL kept in
// files writes the key.
QString withCroatianKeys(const QString &sql);

// The key of a text, to sort or compare in memory exactly as SQL does:
// compare the results byte by byte.
QByteArray croatianSortKey(const QString &text);

} // namespace velto::db
