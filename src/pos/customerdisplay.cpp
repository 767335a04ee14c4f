/*
 * Writes two lines of text to a serial customer display, opening and closing the port for each
 * message. IspisNaDisplejKupca has displayBytes build the whole message, and writeToDisplay sends
 * it or throws Error. That error stops here: the remembered port decides whether a box follows the
 * status line.
 */
#include "pos/customerdisplay.h"

#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/statustext.h"
#include "pos/posletters.h"
#include "reports/engine/printerfailure.h"
#include "state/programstate.h"

#include <QSerialPort>
#include <QStringList>

#include <optional>

namespace velto::pos {

namespace {

// Cutting comes before the conversion and padding after it, so a four-letter line that keeps its
// length gets 16 blanks. The padding lets the second line start at the display's second row.
QByteArray displayLine(const QString &line, int codePage)
{
    return windows1250(PripremiTekstZaPos(line.left(displayWidth), codePage).leftJustified(displayWidth, u' '));
}

void writeToDisplay(const QString &port, const QString &settings, const QByteArray &bytes)
{
    QSerialPort serial(port);
    bool ok = false;
    // Only the first comma-separated field is read: "4800,n,8,1" gives 4800, and a field that is
    // no number gives 9600.
    const int baud = settings.section(u',', 0, 0).trimmed().toInt(&ok);
    serial.setBaudRate(ok ? baud : 9600);
    // write() only fills a buffer, so the wait of up to 2 seconds is needed before closing, which
    // could drop unsent bytes.
    if (!serial.open(QIODevice::WriteOnly) || serial.write(bytes) != bytes.size() || !serial.waitForBytesWritten(2000))
        throw Error(QStringLiteral("Na displej kupca nije moguće pisati (%1): %2. Provjerite je li displej uključen i "
                                   "spojen na taj port i smije li korisnik pisati na njega (npr. grupa dialout), ili u "
                                   "konfiguraciji programa (%3) upišite ispravan \"Customer Display Port\" ili "
                                   "isključite \"Customer Display\".")
                        .arg(port, serial.errorString(), reports::whereDevicesAreSet));
    serial.close();
}

} // namespace

QByteArray displayBytes(const QString &line1, const QString &line2, int codePage)
{
    QByteArray bytes;
    bytes.append(char(0));
    bytes.append(char(12));
    bytes.append(displayLine(line1, codePage));
    bytes.append(displayLine(line2, codePage));
    return bytes;
}

void IspisNaDisplejKupca(QWidget *parent, const QString &line1, const QString &line2)
{
    const ProgramState &s = state();
    if (!s.CustomerDisplay)
        return;
    // The port of a display found unreachable and told so in a box: after
    // that only the status line tells it, for a box at every scan would
    // take the next scan's keys. Reached again, or set to another port, it
    // is told anew.
    static std::optional<QString> toldPort;
    try {
        kit::BusyCursor busy;
        writeToDisplay(s.CustomerDisplayPort, s.CustomerDisplaySettings, displayBytes(line1, line2, s.PosCodePage));
        toldPort.reset();
    } catch (const Error &error) {
        kit::setStatusText(QStringLiteral(" Na displej kupca nije moguće pisati (%1)").arg(s.CustomerDisplayPort));
        if (toldPort == s.CustomerDisplayPort)
            return;
        // The busy cursor ended with the try block, so the box opens with the normal one.
        toldPort = s.CustomerDisplayPort;
        kit::showError(parent, error);
    }
}

} // namespace velto::pos
