#pragma once

#include <QHash>

namespace velto::db {
class Database;
}

// The articles of a new company made from the empty one, carried from the
// old company at the year-end transfer under new codes.
namespace velto::yearend {

// The articles take the new company's next codes in the order of their
// old ones; returns each old code's new one. Their vehicle data follow
// under the new codes.
QHash<qint64, qint64> prenesiArtikle(db::Database &stara, db::Database &nova);

// Each bill of materials under its article's new code, with its parts.
void prenesiSastavnice(db::Database &stara, db::Database &nova, const QHash<qint64, qint64> &artikli);

} // namespace velto::yearend
