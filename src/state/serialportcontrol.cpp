#include "state/serialportcontrol.h"

#include "db/error.h"

#include <QSerialPort>
#include <QStringList>

namespace velto {

QString SerialPortControl::deviceName() const
{
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(CommPort);
#else
    return QStringLiteral("ttyS%1").arg(CommPort - 1);
#endif
}

void SerialPortControl::openAndClose() const
{
    QSerialPort port(deviceName());
    if (!port.open(QIODevice::ReadWrite))
        throw Error(QStringLiteral("Serijski port COM%1 nije moguće otvoriti: %2").arg(CommPort).arg(port.errorString()));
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
    const bool valid = parts.size() == 4 && baudOk && baud > 0 && QStringLiteral("noems").contains(parity)
                       && parity.size() == 1 && dataBits >= 4 && dataBits <= 8
                       && (stopBits == u"1" || stopBits == u"1.5" || stopBits == u"2");
    if (!valid)
        throw Error(QStringLiteral("Neispravne postavke serijskog porta: %1").arg(settings));
}

} // namespace velto
