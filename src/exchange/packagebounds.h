#pragma once

#include "reports/engine/boundedfile.h"

#include <QString>
#include <QStringList>

namespace velto::db {
class Database;
}

// A package comes from another installation, or from anyone who names a
// file so: it is read as data, within bounds, before anything of it is
// read into the company. A view or a computed column would run whatever
// the package asks (a recursive query without end) at the first read, and
// a text or a number column holding what its column cannot keep would
// reach an insert or a sum.
namespace velto::exchange::packages {

// What one package may hold: far more than the notes of a year of one
// warehouse with what they name.
inline constexpr qint64 maxPackageBytes = 128 * reports::megabyte;
inline constexpr qint64 maxPackageRows = 200000;
// A text of a column whose design keeps no width of its own: a page of
// text, more than any note's free text.
inline constexpr int maxFreeText = 4000;

// Throws velto::Error unless the package is a regular file within
// maxPackageBytes.
void checkPackageFile(const QString &path);

// Throws velto::Error, naming what it found, unless each of `tables` is a
// plain table of the package (no view, virtual table or computed column),
// all of them together hold at most maxPackageRows, every value of a
// column the company keeps numbers in is a number within
// db::maxStoredNumber, and every other value but bytes is no longer than
// its column's width (maxFreeText where the design gives none). Nothing is
// read of the rows themselves before every check has passed.
void checkPackageTables(db::Database &company, db::Database &package, const QStringList &tables);

} // namespace velto::exchange::packages
