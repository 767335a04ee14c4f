#pragma once

#include "production/workorderposting.h"
#include "stock/engine/salefromstock.h"

#include <QList>
#include <QString>

namespace velto::db {
class Database;
}

// The automatic work order of a sale: the articles sold beyond their stock
// (lines of lot 0 without a purchase price) are made from their bills of
// materials before the sale's own lines take them out of stock. The parts
// leave the lots of the work-order warehouse, the products come into the
// document's warehouse by a receiving note, and the sale's lines then sell
// from the products' lot. One work order and one
// receiving note per posting. Runs inside the caller's transaction and
// begins none; a failure throws core::PostingError and the caller's
// rollback takes everything back.
namespace velto::production {

// The sale and where its work order takes its parts from and keeps its
// temporary rows.
struct AutomaticWorkOrder : stock::SaleFromStock
{
    int skladisteRadnihNaloga = 0; // whose lots give the parts, 0 for none
    int multiuserRadniNalog = 0;   // the code of the work order and the products' note
};

inline const QString knjizenjeStavkiRadnogNaloga = QStringLiteral("Greška kod knjiženja stavki radnog naloga.");

// The sale's lines to be produced (values: the window's code): article,
// quantity, price without tax before discount, value after discount.
QString upitStavkiZaProizvodnju();

// Marks the window's line of the article without stock (lot 0) as a line
// to be produced: it has no purchase price (NULL) until the work order
// costs it. A line taken from a lot always has one, 0 included: under the
// average and last-price methods lot 0 is the article's own lot, whose
// average price may well be 0.
void oznaciStavkuZaProizvodnju(db::Database &db, int multiuser, int artikal);

// Whether the window holds a line to be produced.
bool imaStavkiZaProizvodnju(db::Database &db, int multiuser);

// Explodes each line to be produced into the work order's temporary rows
// under the work-order code (parts by lot, cost lines, the product
// as a receiving-note line) and prices the line: its purchase price the
// production cost plus the bill's costs per unit, its lot the products'
// note under "FIFO" (the next type-2 note of the document's warehouse), else
// the article's one lot 0. Fails as knjizenjeStavkiRadnogNaloga.
QList<stock::ProducedLine> KnjiziStavkeRadnogNaloga(db::Database &db, const AutomaticWorkOrder &p);

// Posts the work order of the parts and costs the code holds: its header
// (dated today, naming the products' note), the parts taken off their lots,
// its row in the wholesale trade book at the parts' selling value, its
// lines. Returns its number. Fails as knjizenjeRadnogNaloga: a lot gone
// ("Napravljen je storno primke po kojoj je ušao artikal <NAZIV>"), short
// ("Nedovoljna količina artikla <NAZIV>") or repriced since the explosion
// ("Promijenjena je cijena artikla <NAZIV>").
int KnjiziRadniNalog(db::Database &db, const AutomaticWorkOrder &p, int brojPrimkeProizvoda);

// The three steps in their order: lines, the products' receiving note, the
// work order. The produced lines' hold on free quantity moves to the
// products' lot. Returns the lines it made, which later steps leave on
// that lot.
QList<stock::ProducedLine> KnjiziAutomatskiRadniNalog(db::Database &db, const AutomaticWorkOrder &p);

} // namespace velto::production
