#pragma once

#include <QVariant>

// Opening a new write-off, stock removal or supplier return: this
// instance's temporary lines of the kind are thrown away (giving back what
// they held of their lots), the kind's window
// (one default instance) shows the lines of this instance's multiuser code,
// the next number and today's date. The situation window passes its number;
// the main menu passes nothing.
namespace velto::stock {

void ZapocniRashod(const QVariant &situacija = {});
// A stock removal of the consignment warehouse; it belongs to no situation.
void ZapocniOdjavu();
// A return to a supplier; it belongs to no situation.
void ZapocniPovratnicuDobavljacu();

} // namespace velto::stock
