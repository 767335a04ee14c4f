#include "pos/posdevice.h"

#include "db/error.h"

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
    QFile out(m_port);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | (m_started ? QIODevice::Append : QIODevice::Truncate);
    if (m_port.isEmpty() || !out.open(mode))
        throw Error(QStringLiteral("Na POS printer \"%1\" nije moguće pisati.").arg(m_port), out.errorString());
    m_started = true;
    if (out.write(bytes) != bytes.size() || !out.flush())
        throw Error(QStringLiteral("Na POS printer \"%1\" nije moguće pisati.").arg(m_port), out.errorString());
}

} // namespace velto::pos
