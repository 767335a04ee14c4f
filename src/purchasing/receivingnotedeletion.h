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
// article line's goods come off the lot of the method the note was posted
// under (see removePostedArticleLine), the note's own price change with
// its trade-book row goes, then its trade-book row, lines, dependent costs
// and header, and the book's balances are rewritten. Refused, nothing
// changed, when a later document used the note's goods (under "FIFO" any
// line of its lots; otherwise a later line of one of its articles' single
// lot, other than the note's own price change, the note's first article
// by code that one is found for telling it), when a lot is gone or
// would fall below zero, and when the note's stock method is none the
// program knows.
//
// Runs in a transaction nested in the caller's and checks stock against
// the article cards (in debug mode) at its end. A refusal is a
// RefusedDeletion; any other failure a core::PostingError or db::DbError.
void ObrisiPrimku(db::Database &db, int skladiste, int godina, int brojPrimke, bool debugMode);

} // namespace velto::purchasing
