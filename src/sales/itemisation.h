#pragma once

#include "core/documenttotals.h"

#include <QVariant>

namespace velto::db {
class Database;
}

namespace velto::sales {

// Opening a new specifikacija: this instance's temporary lines are thrown
// away and the specifikacija window (one default instance) shows the lines
// of this instance's code, the next number and today's date. The situation
// window passes its number; the main menu nothing.
void ZapocniSpecifikaciju(const QVariant &situacija = {});

// Purchase value and value of a posted specifikacija; 0 without lines.
core::PurchaseAndSale ZbrojProknjizeneSpecifikacije(db::Database &db, int skladiste, int godina, int broj);

} // namespace velto::sales
