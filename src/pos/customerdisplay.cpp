#include "pos/customerdisplay.h"

#include "app/state/programstate.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/messages.h"

#include <QSerialPort>
#include <QStringList>

namespace velto::pos {

namespace {

QByteArray displayLine(const QString &line)
{
    // The letters go out as Latin-1 until the POS code page conversion of
    // the receipt printer takes them too.
    return line.left(displayWidth).leftJustified(displayWidth, u' ').toLatin1();
}

void writeToDisplay(const QString &port, const QString &settings, const QByteArray &bytes)
{
    QSerialPort serial(port);
    bool ok = false;
    const int baud = settings.section(u',', 0, 0).trimmed().toInt(&ok);
    serial.setBaudRate(ok ? baud : 9600);
    if (!serial.open(QIODevice::WriteOnly) || serial.write(bytes) != bytes.size() || !serial.waitForBytesWritten(2000))
        throw Error(QStringLiteral("Na displej kupca nije moguće pisati (%1).").arg(port), serial.errorString());
    serial.close();
}

} // namespace

QByteArray displayBytes(const QString &line1, const QString &line2)
{
    QByteArray bytes;
    bytes.append(char(0));
    bytes.append(char(12));
    bytes.append(displayLine(line1));
    bytes.append(displayLine(line2));
    return bytes;
}

void IspisNaDisplejKupca(QWidget *parent, const QString &line1, const QString &line2)
{
    const ProgramState &s = state();
    if (!s.CustomerDisplay)
        return;
    try {
        kit::BusyCursor busy;
        writeToDisplay(s.CustomerDisplayPort, s.CustomerDisplaySettings, displayBytes(line1, line2));
    } catch (const Error &error) {
        kit::showError(parent, error);
    }
}

} // namespace velto::pos
