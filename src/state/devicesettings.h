#pragma once

#include "state/programfolder.h"
#include "state/serialportcontrol.h"

#include <QString>

namespace velto {
struct ProgramState;
}

namespace velto {

// The two serial ports of the main window: the POS printer's and the
// customer display's.
struct SerialPorts
{
    SerialPortControl MSComm1{1, QStringLiteral("9600,n,8,1")};
    SerialPortControl MSComm2{2, QStringLiteral("9600,n,8,1")};
};

// The main window's two serial ports (MSComm1 and MSComm2).
SerialPorts &serialPorts();

// Reads the device and program settings into the program state and sets up
// the serial ports, key by key in a fixed order. A key that is missing
// keeps the value it had (or gets its stated default). The first value that
// cannot be read ends the reading with velto::Error: the keys before it keep
// their new values, the ones after it their old ones.
void UcitajPostavkeUredaja(const QString &path, ProgramState &state, SerialPorts &ports);

} // namespace velto
