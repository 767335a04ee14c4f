#pragma once

#include "state/programfolder.h"
#include "state/serialportcontrol.h"

#include <QByteArray>
#include <QString>

namespace velto {
struct ProgramState;
struct Setting;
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

// The "POS Printer Port" that sends the POS text to the default printer.
inline const QString defaultPrinterName = QStringLiteral("DefaultPrinter");

// The zooms a report preview shows, in percent ("Report Zoom").
inline constexpr int reportZoomMinimum = 10;
inline constexpr int reportZoomMaximum = 400;

// The bytes of a code setting (printer initialisation, paper cut, cash
// drawer): up to three hexadecimal byte values separated by blanks, each
// from 0 to FF, a last one of a single digit too ("1B 70 5"); values after
// the third are ignored. The values given are sent in order, an empty
// setting sends none, and CR LF ends the sequence. Throws velto::Error for a
// value that is not a hexadecimal number from 0 to FF.
QByteArray codeSequence(const QString &setting);

// Reads the device and program settings into the program state and sets up
// the serial ports, key by key in a fixed order. A key that is missing
// keeps the value it had (or gets its stated default). A port setting of
// "COMn" or naming a serial device by its path sets up its port and opens
// and closes it once. The first value that cannot be read ends the reading
// with velto::Error: the keys before it keep their new values, the ones
// after it their old ones.
void UcitajPostavkeUredaja(const QString &path, ProgramState &state, SerialPorts &ports);

// The description of a device or program setting by its key; none for a
// key that the reading does not read.
const Setting *workstationSetting(const QString &key);

// Refuses a new value of a device or program setting that the program
// cannot use, as its description says (a yes/no other than "True" or
// "False", a zoom out of the preview's, a port that is none, line settings
// or control codes the port cannot take). Throws velto::Error saying why;
// writes nothing. A key the reading does not read takes any value.
void provjeriPostavkuUredaja(const QString &naziv, const QString &vrijednost);

} // namespace velto
