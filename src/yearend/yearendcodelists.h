#pragma once

namespace velto::db {
class Database;
}

// The code lists and partners a new company made from the empty one takes
// from the old company at the year-end transfer.
namespace velto::yearend {

// The code lists that move whole, in this order: those the empty company
// holds rows of are emptied first (of the KPI and contact kinds only all
// but the built-in 1, which stays the empty company's).
void prenesiSifarnike(db::Database &stara, db::Database &nova, int godina);

// The partners keep their codes; a delivery method the code list no longer
// holds is left empty.
void prenesiPartnere(db::Database &stara, db::Database &nova);

} // namespace velto::yearend
