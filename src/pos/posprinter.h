#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace velto {
struct ProgramState;
}

// The POS printer: every POS text is first written whole to pos.txt, then
// sent from there to a printer of the print system or raw to a port or file.
namespace velto::pos {

class PosDevice;

inline const QString posFileName = QStringLiteral("pos.txt");
inline const QString posPrintFailedMessage = QStringLiteral("Greška kod ispisa na POS printer.");

// The workstation's POS printer settings.
struct PosPrinterSettings
{
    // "DefaultPrinter", the exact name of an installed printer, or the port
    // or file written raw.
    QString port;
    QString initHexCode;
    int linePause = 0; // milliseconds after each line; below 1 the text goes at once
    int lineFeedNumber = 5; // empty lines that end every POS text
    bool paperCut = false;
    QString paperCutHexCode;
    int codePage = 437;
};

PosPrinterSettings posPrinterSettings(const ProgramState &state);

// Where pos.txt is written: the program's data folder.
QString posFolder();
QString posFilePath(const QString &folder);

// Writes the lines to pos.txt of the folder, each ended by CR LF, in the
// Windows-1250 code page. Throws velto::Error when the file cannot be
// written.
void writePosFile(const QString &folder, const QStringList &lines);

// Sends pos.txt of the folder to the printer. On a printer of the print
// system the lines are printed as plain text and pos.txt stays; on a port
// the initialisation codes go first, then the lines, then (when paper cut
// is on) the cut codes, and pos.txt is deleted. A print that has already
// written to the port (the cash drawer's codes) passes its device on, so
// that a file as port keeps all of it. Throws velto::Error; pos.txt then
// stays for a second try.
void posaljiPosDatoteku(const QString &folder, const PosPrinterSettings &settings, PosDevice *device = nullptr);

// posaljiPosDatoteku for the windows: a failure is shown with
// posPrintFailedMessage and goes no further.
void PosIspisDatoteke(
    QWidget *parent, const QString &folder, const PosPrinterSettings &settings, PosDevice *device = nullptr);

} // namespace velto::pos
