#pragma once

#include <QVariant>

// Opening a new work order or rework order: this instance's temporary
// lines and products are thrown away, every lot's held quantity is set back
// to its quantity on hand, and the kind's window (one default instance)
// shows the lines of this instance's codes, the next number and today's
// date. The situation window passes its number; the main menu nothing.
namespace velto::production {

void ZapocniRadniNalog(const QVariant &situacija = {});
void ZapocniRadniNalogDorada(const QVariant &situacija = {});

} // namespace velto::production
