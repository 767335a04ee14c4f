#pragma once

#include "core/documenttotals.h"

#include <QVariant>

class QWidget;

namespace velto::db {
class Database;
}

namespace velto::sales {

// Opening a new specifikacija: this instance's temporary lines are thrown
// away and the specifikacija window (one default instance) shows the lines
// of this instance's code, the next number and today's date. The situation
// window passes its number; the main menu nothing.
void ZapocniSpecifikaciju(const QVariant &situacija = {});

// "Prihvati" of the list of specifikacije: the posted specifikacija in a
// new specifikacija window of its own, under correction. A number with no
// specifikacija is told over `parent` ("Ne postoji proknjižena
// specifikacija broj N"), and false; so is a window that cannot be made.
bool OtvoriSpecifikacijuZaIspravak(QWidget *parent, int skladiste, int godina, int broj);

// Purchase value and value of a posted specifikacija; 0 without lines.
core::PurchaseAndSale ZbrojProknjizeneSpecifikacije(db::Database &db, int skladiste, int godina, int broj);

} // namespace velto::sales
