#pragma once

#include "core/receivingnotecorrection.h"

namespace velto::db {
class Database;
}

// Spreading the header costs of a receiving note (supplier discount,
// customs, forwarding and other dependent costs) over its article items:
// every item takes the header percentages, amounts in proportion to its
// own invoice value (the discount) or net invoice value (the costs), and a
// re-derived net value, purchase value, purchase price and margin.
// Service and packaging lines are never touched. The header-costs dialog
// has been accepted before these are called.
namespace velto::purchasing {

// The items of a note being entered: the temporary article lines of the
// warehouse, year and note number under the multiuser code. Runs in a
// transaction of its own; fails as a core::PostingError with nothing
// changed.
void RasporediTroskove(
    db::Database &db, int skladiste, int godina, int brojPrimke, int multiuser, const core::HeaderCosts &costs);

// The sums over a posted note's article items, as the header-costs dialog
// shows them for a correction: invoice value, discount, customs,
// forwarding and other costs, with the percentages they make.
core::HeaderCosts sumsOfPostedNote(db::Database &db, int skladiste, int godina, int brojPrimke);

// The items of a posted note: only the costs whose amount differs at all
// from the items' sum are spread again, the others keep each item's own;
// values, prices and margins are re-derived in every case.
// The new purchase prices then reach the stock: under "FIFO" the note's own
// lots and every line taken from them, under the other methods the replay
// of each article's year. With debug mode the stock is checked against the
// article cards before the commit. A cancelled note or a storno note is
// refused, and so is a spreading that leaves an item at a purchase price
// of 0. Runs in a transaction of its own; fails as a core::PostingError
// with nothing changed.
void RasporediTroskoveKnjizene(
    db::Database &db, int skladiste, int godina, int brojPrimke, const core::HeaderCosts &costs, bool debugMode);

} // namespace velto::purchasing
