#pragma once

namespace velto::db {
class Database;
}

namespace velto::core {

// Renumbers the book of outgoing invoices of a warehouse, year and book
// (IRA) in date order, just before a report over it is made. Every invoice
// is an entry on its date (order number in RBR_IRA); a cancelled one is a
// second entry on its cancellation date (RBR_IRA_STORNO). Entries of one
// date follow the invoice numbers, an invoice's own entry before its
// cancellation. A cancellation dated in a later year than its invoice is an
// entry of that year's book. The order numbers run 1, 2, 3 ... without
// gaps; they go stale as invoices are posted or cancelled, until the next
// run. All or nothing: on an error the old numbers stay.
void PoredajKnjiguIra(db::Database &db, int skladiste, int godina, int knjiga);

} // namespace velto::core
