#pragma once

#include "ledgers/supplierpayments.h"

namespace velto::db {
class Database;
}

// The payments of incoming invoices booked for own consumption
// (ULAZNI_RACUNI_VP), kept in PLACANJA_VP apart from the supplier payments:
// they reach neither the supplier's account nor the book of receipts and
// expenditures.
namespace velto::ledgers {

// What the payments of the invoice have paid so far; 0 when none.
double placenoZaVlastituPotrosnju(db::Database &db, int redniBroj);

// What is still owed of the invoice (otvorenoRacuna), as its payment
// dialog proposes it; 0 for an invoice that is not there.
double dugZaVlastituPotrosnju(db::Database &db, int redniBroj);

// Writes the payment of the invoice of placanje.redniBroj (its book and
// year are not kept) in one transaction under the company's write lock,
// refused as a payment of a book entry is: no kind, an amount of 0, an
// invoice that is not there, an amount past the invoice's total. Gives the
// payment's key.
int UpisiPlacanjeZaVlastituPotrosnju(db::Database &db, const PlacanjeUlaznogRacuna &placanje);

// Deletes the payment of that key; one that is not there is no error.
void ObrisiPlacanjeZaVlastituPotrosnju(db::Database &db, int sifra);

} // namespace velto::ledgers
