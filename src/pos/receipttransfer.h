#pragma once

namespace velto::db {
class Database;
}

namespace velto::pos {

struct ReceiptPosting;
struct AutomaticDocuments;

// A till selling from a stock warehouse other than its own first moves the
// goods of the receipt's article lines, each line's whole quantity out of
// the lot it names: a transfer (MEDUSKLADISNICE) out of the stock
// warehouse with its trade-book row, and its receiving note with its row
// and lots in the current warehouse (see receipttransfernote.h). Both rows
// carry the goods at their selling value. The lines the posting's work
// order made (`automatski.proizvedeno`) lie in the current warehouse
// already and stay out. Returns the receiving note's number, 0 when no
// article line is left to move.
//
// Runs inside the posting's transaction. Fails as "Greška kod knjiženja
// međuskladišnice": a lot that is gone, holds too little or has a new
// selling price, or any error of the note's posting.
int KnjiziMeduskladisnicu(db::Database &db, const ReceiptPosting &p, const AutomaticDocuments &automatski);

} // namespace velto::pos
