#pragma once

#include "core/postingerror.h"

namespace velto::db {
class Database;
}

namespace velto::purchasing {

// A deletion the note's later history forbids: the message says why, and
// nothing was changed. The user is told no more than that.
class RefusedDeletion : public core::PostingError
{
public:
    using core::PostingError::PostingError;
};

// Deletes a posted receiving note as if it had never been entered: every
// article line comes off its stock lot and the note's wholesale trade-book
// row (with the same guards as deleting a single posted line), then the
// note's lines, lots, dependent costs, trade-book row and header go, and
// the book's balances are rewritten. Refused, nothing changed, when a
// later document took goods of the note, when stock would fall below zero,
// when the note made a price change, or when the selling price changed
// after it under "Zadnja cijena".
//
// Runs inside the caller's transaction and checks stock against the
// article cards (in debug mode) at its end. A refusal is a RefusedDeletion;
// any other failure a core::PostingError.
void ObrisiPrimku(db::Database &db, int skladiste, int godina, int brojPrimke, bool debugMode);

} // namespace velto::purchasing
