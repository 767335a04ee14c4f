#pragma once

#include <QDate>

namespace velto::db {
class Database;
}

namespace velto::yearend {

// The customers' and suppliers' balances that do not round to 0,00, as
// they stand, on the transfer date: the new company's opening balances.
void prenesiPocetnaStanja(db::Database &stara, db::Database &nova, int godina, const QDate &datum);

} // namespace velto::yearend
