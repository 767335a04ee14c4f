#include "pos/posdevice.h"

#include "db/error.h"
#include "reports/printerfailure.h"

#include <QFile>

#include <QStringList>
#include <algorithm>

namespace velto::pos {

namespace {

constexpr int codePositions = 3;

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

} // namespace

QByteArray codeSequence(const QString &setting)
{
    const QStringList values = setting.split(u' ', Qt::SkipEmptyParts);
    QByteArray bytes;
    for (int i = 0; i < values.size() && i < codePositions; ++i) {
        const QString &value = values.at(i);
        const bool digits = std::all_of(value.cbegin(), value.cend(), isHexDigit);
        const uint number = digits ? value.toUInt(nullptr, 16) : 0;
        if (!digits || number > 0xFF)
            throw Error(QStringLiteral("Kod \"%1\" u postavci \"%2\" nije heksadecimalni broj od 0 do FF.")
                            .arg(value, setting));
        bytes.append(char(number));
    }
    bytes.append("\r\n");
    return bytes;
}

PosDevice::PosDevice(QString port)
    : m_port(std::move(port))
{ }

void PosDevice::write(const QByteArray &bytes)
{
    if (m_port.isEmpty())
        throw Error(QStringLiteral("POS printer nije postavljen. U konfiguraciji programa (%1) upišite u \"POS "
                                   "Printer Port\" ime instaliranog pisača, \"%2\" za zadani pisač, ili port POS "
                                   "printera (npr. /dev/usb/lp0).")
                        .arg(reports::whereDevicesAreSet, QStringLiteral("DefaultPrinter")));
    QFile out(m_port);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | (m_started ? QIODevice::Append : QIODevice::Truncate);
    if (!out.open(mode))
        throw portFailure(out.errorString());
    m_started = true;
    if (out.write(bytes) != bytes.size() || !out.flush())
        throw portFailure(out.errorString());
}

Error PosDevice::portFailure(const QString &reason) const
{
    return Error(QStringLiteral("Na POS printer \"%1\" nije moguće pisati: %2. Provjerite je li POS printer uključen "
                                "i spojen na taj port i smije li korisnik pisati na njega (npr. grupa lp ili "
                                "dialout), ili u konfiguraciji programa (%3) upišite ispravan \"POS Printer Port\".")
                     .arg(m_port, reason, reports::whereDevicesAreSet));
}

} // namespace velto::pos
