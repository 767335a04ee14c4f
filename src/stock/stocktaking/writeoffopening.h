#pragma once

#include <QVariant>

// Opening a new write-off or stock removal: this instance's temporary lines
// of the kind are thrown away and give their lots back, the kind's window
// (one default instance) shows the lines of this instance's multiuser code,
// the next number and today's date. The situation window passes its number;
// the main menu passes nothing.
namespace velto::stock {

void ZapocniRashod(const QVariant &situacija = {});
// A stock removal of the consignment warehouse; it belongs to no situation.
void ZapocniOdjavu();

} // namespace velto::stock
