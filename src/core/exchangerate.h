#pragma once

#include <QDate>

#include <optional>

namespace velto::db {
class Database;
}

namespace velto::core {

// The stored rate of the currency on the day; none when there is no row.
std::optional<double> storedRate(db::Database &db, int valuta, const QDate &datum);

} // namespace velto::core
