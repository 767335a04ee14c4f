#pragma once

#include "sales/posting/salesheader.h"

namespace velto::db {
class Database;
}

// What the header dialog shows when the sales document window hands a new
// document over: the customer, and the header fields filled from the
// customer, the warehouse, the company and the document itself. Only
// reads; throws velto::Error.
namespace velto::sales {

struct KupacZaglavlja
{
    QString naziv;
    QString adresa;
    QString mjesto;
};

// The customer's name, address and place; empty when there is none.
KupacZaglavlja procitajKupca(db::Database &db, int kupac);

struct NovoZaglavlje
{
    KupacZaglavlja kupac;
    PoljaZaglavlja polja;
};

// The defaults of a new document in the current warehouse:
// - delivery to the customer's name, address and place, by the customer's
//   usual delivery method (empty when it names none);
// - payment term the customer's delay, due the document date plus it; sales
//   condition 1 pays "gotovinom" at once (0 days), others "virmanom";
// - the bank account of the warehouse, or the company's when it has none;
// - delivery date the document date, delivery-note and payment references
//   the typed number;
// - already paid: on a cash invoice (condition 1) the total as shown, in
//   cents, else 0.
NovoZaglavlje pripremiZaglavlje(
    db::Database &db, const ProdajniDokument &d, int sifraSkladista, double ukupnoDokumenta);

} // namespace velto::sales
