#pragma once

#include "core/postingerror.h"
#include "stock/notes/stocknotes.h"

namespace velto::db {
class Database;
}

namespace velto::stock {

// A deletion of a posted note that its later history forbids: the message
// says why; nothing was changed.
class RefusedNoteDeletion : public core::PostingError
{
public:
    using core::PostingError::PostingError;
};

// Deletes a posted issue or return note as if it had never been entered,
// in one transaction: each line's quantity goes back to its lot (a lot no
// longer there is passed over), the note's trade-book row goes and the
// book's running value is rewritten, the header and its lines go, and an
// article whose lot (under average or last price) has another purchase
// price than the line is re-costed over the year. Refused when a price
// change or stock-taking of one of its lots was booked after the note
// (only the latest of each lot counts), when a lot's wholesale price is no
// longer the line's, or (a return note) when a lot would fall below zero.
// A number without a posted note is refused too. Runs the stock check
// before the commit.
void obrisiNotu(db::Database &db, StockNote kind, int skladiste, int godina, int broj, bool debugMode);

} // namespace velto::stock
