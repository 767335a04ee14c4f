#pragma once

#include "core/correctionloading.h"

#include <functional>

namespace velto::db {
class Database;
}

// Opening a posted sales document for correction in a new sales document
// window.
namespace velto::sales {

class SalesDocumentWindow;

// Fills the window as the loaded correction says: grids over the posted
// lines, lists, number (locked), date, customer, condition and book, the
// header button, caption, totals and the controls locked, hidden or shown.
// Throws velto::Error when a grid or list cannot be read.
void applySalesCorrection(SalesDocumentWindow &window, const core::SalesCorrection &correction);

// Loads the document on a new window's connection, fills the window and
// shows it, after the correction's notice when it has one. A document that
// is not there, or any other error, is shown and no window opens.
void otvoriZaIspravak(const std::function<core::SalesCorrection(db::Database &)> &load);

// The user's rights over prices, from the program state.
core::PriceRights priceRights();

} // namespace velto::sales
