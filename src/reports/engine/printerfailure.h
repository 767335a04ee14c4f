#pragma once

#include "db/error.h"

#include <QString>
#include <QStringList>

class QPrinter;

// Why a print cannot start or did not finish, said so that the user knows
// what to do about it: a failed print always names its cause.
namespace velto::reports {

// Where a shop sets up its POS printer and customer display.
inline const QString whereDevicesAreSet
    = QStringLiteral("Osnovni podaci → Podaci poduzeća → Postavke → Konfiguracija");

// Throws velto::Error when the printer cannot take a print at all: no
// printer is installed, none is the default, the chosen one is not
// installed. The second form judges against the printers given, not those
// of this machine.
void checkPrinter(const QPrinter &printer);
void checkPrinter(const QPrinter &printer, const QStringList &installed);

// The failure of a print that the printer (or its PDF file) refused: names
// the printer or the file, what it reported, and what to do.
Error printFailure(const QPrinter &printer);

} // namespace velto::reports
