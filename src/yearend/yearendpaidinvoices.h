#pragma once

namespace velto::db {
class Database;
}

namespace velto::yearend {

// Deletes the paid outgoing and incoming invoices of every year with their
// closing and payment rows, and each payment that paid exactly one of
// them. Returns how many invoices went.
int ObrisiPlaceneRacune(db::Database &db);

} // namespace velto::yearend
