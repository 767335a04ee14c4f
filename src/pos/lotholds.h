#pragma once

#include "stock/engine/lotdeduction.h"

// What the till's article lines hold of the stock lots: a lot's free
// quantity (NABAVE.KOLICINA_PRIVREMENO) is its quantity on hand less what
// open lines hold of it, so every change of a line's quantity moves it.
namespace velto::pos {

using stock::giveBackHold;
using stock::holdOnLot;
using stock::releaseHolds;

} // namespace velto::pos
