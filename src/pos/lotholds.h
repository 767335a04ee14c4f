#pragma once

#include "stock/lotdeduction.h"

namespace velto::db {
class Database;
}

// What the till's article lines hold of the stock lots: a lot's free
// quantity (NABAVE.KOLICINA_PRIVREMENO) is its quantity on hand less what
// open lines hold of it, so every change of a line's quantity moves it.
namespace velto::pos {

using stock::holdOnLot;

// Every article line of the code gives what it holds back to its lot in
// the stock warehouse.
void releaseHolds(db::Database &db, int multiuser, int skladisteZaliha, int godina);

} // namespace velto::pos
