#pragma once

namespace velto::db {
class Database;
}

namespace velto::pos {

struct ReceiptPosting;

// A till selling from a stock warehouse other than its own first moves the
// goods of the receipt's article lines, each line's whole quantity out of
// the lot it names: a transfer (MEDUSKLADISNICE) out of the stock
// warehouse with its trade-book row, and its receiving note with its row
// and lots in the current warehouse (see receipttransfernote.h). Both rows
// carry the goods at their selling value. Returns the receiving note's
// number, 0 when the receipt has no article line and nothing moves.
//
// Runs inside the posting's transaction. Fails as "Greška kod knjiženja
// međuskladišnice": a lot that is gone, holds too little or has a new
// selling price, or any error of the note's posting.
int KnjiziMeduskladisnicu(db::Database &db, const ReceiptPosting &p);

} // namespace velto::pos
