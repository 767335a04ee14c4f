#pragma once

namespace velto::db {
class Database;
}

// The rows of the inventory book (KNJIGA_POPISA) under which the receiving
// notes and price changes of a warehouse and year stand, kept in their
// RBR_KNJIGE_POPISA. A document is found by the text of its row:
// "PRIMKA <number> - <supplier>" (nothing after " - " without a supplier)
// or "IZMJENA CIJENA <number>", the first such row when there are several.
// A document without a row is linked to none (0), never to another's row.
namespace velto::books {

// Throws db::DbError; links stored before a failure stay.
void PoveziPrimkeSKnjigomPopisa(db::Database &db, int skladiste, int godina);
void PoveziIzmjeneCijenaSKnjigomPopisa(db::Database &db, int skladiste, int godina);

} // namespace velto::books
