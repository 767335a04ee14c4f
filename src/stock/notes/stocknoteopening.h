#pragma once

#include <QVariant>

// Opening a new issue note or return note: this instance's temporary lines
// of the kind are thrown away, the kind's window (one default instance)
// shows the lines of this instance's multiuser code, the next number and
// today's date. The situation window passes its number; the main menu
// passes nothing.
namespace velto::stock {

void ZapocniIzdatnicu(const QVariant &situacija = {});
void ZapocniPovratnicu(const QVariant &situacija = {});

} // namespace velto::stock
