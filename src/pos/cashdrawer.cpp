#include "pos/cashdrawer.h"

#include "db/error.h"

#include <QFile>
#include <QStringList>

namespace velto::pos {

namespace {

constexpr int drawerCodeCount = 3;

} // namespace

QByteArray drawerBytes(const QString &hexCodes)
{
    // Every code is read, a last one of a single digit too.
    const QStringList codes = hexCodes.split(u' ', Qt::SkipEmptyParts);
    if (codes.size() < drawerCodeCount)
        throw Error(QStringLiteral("Kod za otvaranje ladice mora imati tri heksadecimalna broja odvojena razmakom: "
                                   "\"%1\".")
                        .arg(hexCodes));
    QByteArray bytes;
    for (int i = 0; i < drawerCodeCount; ++i) {
        bool ok = false;
        const uint value = codes.at(i).toUInt(&ok, 16);
        if (!ok || value > 0xFF)
            throw Error(
                QStringLiteral("Kod za otvaranje ladice \"%1\" nije heksadecimalni broj od 0 do FF.").arg(codes.at(i)));
        bytes.append(char(value));
    }
    bytes.append("\r\n");
    return bytes;
}

void otvoriLadicu(bool cashDrawer, const QString &hexCodes, const QString &port)
{
    if (!cashDrawer)
        return;
    const QByteArray bytes = drawerBytes(hexCodes);
    QFile out(port);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        throw Error(QStringLiteral("Ladica blagajne se ne može otvoriti: nije moguće pisati na \"%1\".").arg(port),
            out.errorString());
}

} // namespace velto::pos
