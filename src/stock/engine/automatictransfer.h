#pragma once

namespace velto::db {
class Database;
}

namespace velto::stock {

struct SaleFromStock;
struct AutomaticDocuments;

// A sale from a stock warehouse other than its own first moves the goods
// of its article lines, each line's whole quantity out of the lot it
// names: a transfer (MEDUSKLADISNICE) out of the stock warehouse with its
// trade-book row, and its receiving note with its row and lots in the
// document's warehouse (see transferreceivingnote.h). Both
// rows carry the goods at their selling value. The lines the posting's work
// order made (`automatski.proizvedeno`) lie in the document's warehouse
// already and stay out. Returns the receiving note's number, 0 when no
// article line is left to move.
//
// Runs inside the posting's transaction. Fails as "Greška kod knjiženja
// međuskladišnice": a lot that is gone, holds too little or has a new
// selling price, or any error of the note's posting.
int KnjiziMeduskladisnicuZaliha(db::Database &db, const SaleFromStock &p, const AutomaticDocuments &automatski);

} // namespace velto::stock
