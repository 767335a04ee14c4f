/*
 * Turns port settings into device names, checks them and probes the port. COM texts go through
 * comPortNumber, which reads a single digit, and deviceOf maps the number to the system's name; a
 * path in DevicePath overrides the number. No port stays open: openAndClose uses a local
 * QSerialPort and does not apply Settings.
 */
#include "state/serialportcontrol.h"

#include "db/error.h"

#include <QRegularExpression>
#include <QSerialPort>
#include <QSerialPortInfo>

namespace velto {

QString SerialPortControl::deviceName() const
{
    return DevicePath.isEmpty() ? deviceOf(CommPort) : DevicePath;
}

void SerialPortControl::openAndClose() const
{
    QSerialPort port(deviceName());
    if (!port.open(QIODevice::ReadWrite)) {
        // The message names the port as it was set: with CommPort 2 and no path, Linux tries
        // /dev/ttyS1 but the text says COM2.
        const QString name = DevicePath.isEmpty() ? QStringLiteral("COM%1").arg(CommPort) : DevicePath;
        throw Error(QStringLiteral("Serijski port %1 nije moguće otvoriti: %2").arg(name, port.errorString()));
    }
    port.close();
}

void SerialPortControl::checkSettings(const QString &settings)
{
    const QStringList parts = settings.split(u',');
    bool baudOk = false;
    const int baud = parts.value(0).trimmed().toInt(&baudOk);
    const QString parity = parts.value(1).trimmed().toLower();
    const int dataBits = parts.value(2).trimmed().toInt();
    const QString stopBits = parts.value(3).trimmed();
    // value(n) gives an empty text for a missing part, so a short list is refused here. contains
    // also accepts an empty text or "no", hence the size test on parity: "9600,,8,1" fails there.
    const bool valid = parts.size() == 4 && baudOk && baud > 0 && QStringLiteral("noems").contains(parity)
                       && parity.size() == 1 && dataBits >= 4 && dataBits <= 8
                       && (stopBits == u"1" || stopBits == u"1.5" || stopBits == u"2");
    if (!valid)
        throw Error(QStringLiteral("Neispravne postavke serijskog porta: %1").arg(settings));
}

std::optional<int> SerialPortControl::comPortNumber(const QString &value)
{
    if (!value.startsWith(u"COM") || value.size() < 4 || !value[3].isDigit())
        return std::nullopt;
    return value[3].digitValue();
}

bool SerialPortControl::isComName(const QString &value)
{
    // The length test shuts out COM12, which comPortNumber reads as 1, and the lower bound shuts
    // out COM0.
    return value.size() == 4 && comPortNumber(value).value_or(0) >= 1;
}

QString SerialPortControl::deviceOf(int commPort)
{
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(commPort);
#else
    return QStringLiteral("/dev/ttyS%1").arg(commPort - 1);
#endif
}

QString SerialPortControl::fileOf(const QString &port)
{
    const std::optional<int> number = comPortNumber(port);
    return number ? deviceOf(*number) : port;
}

QStringList SerialPortControl::machinePorts()
{
    QStringList ports;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        ports << port.systemLocation();
    ports.sort();
    return ports;
}

bool SerialPortControl::isDevicePath(const QString &value)
{
    static const QRegularExpression usual(QStringLiteral("^/dev/tty(S|USB|ACM)[0-9]+$"));
    // The pattern is tried first, so the ports are listed only for other /dev/ paths.
    return usual.match(value).hasMatch() || (value.startsWith(u"/dev/") && machinePorts().contains(value));
}

} // namespace velto
