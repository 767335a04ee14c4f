#pragma once

#include <QByteArray>
#include <QString>

// Opening the cash drawer through the POS printer: three byte codes,
// written in hexadecimal and separated by blanks in the device settings,
// and a line end, sent to the printer's port.
namespace velto::pos {

// The three bytes of the settings text and CR LF. Codes after the third are
// skipped. Throws velto::Error when fewer than three codes are given or a
// code is not a hexadecimal number from 0 to FF; nothing is to be sent then.
QByteArray drawerBytes(const QString &hexCodes);

// Writes the bytes to the file or device named by the port (a file of that
// name is replaced); nothing when the drawer is not in use. Throws
// velto::Error when the codes are wrong or the port cannot be written.
void otvoriLadicu(bool cashDrawer, const QString &hexCodes, const QString &port);

} // namespace velto::pos
