#pragma once

#include <QString>

// Opening the cash drawer through the POS printer: the drawer's code
// setting (pos/posdevice.h) sent to the printer's port.
namespace velto::pos {

// Writes the drawer's code sequence to the file or device named by the port
// (a file of that name is replaced); nothing when the drawer is not in use.
// Throws velto::Error when the codes are wrong (nothing is sent then) or
// the port cannot be written.
void otvoriLadicu(bool cashDrawer, const QString &hexCodes, const QString &port);

} // namespace velto::pos
