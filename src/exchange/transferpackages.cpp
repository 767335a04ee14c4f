/*
 * Gives the file names of each package kind and turns a typed note number into an int, throwing
 * Error when it cannot.
 */
#include "exchange/transferpackages.h"

#include "db/error.h"

namespace velto::exchange {

QString packageDatabaseName(PackageKind kind)
{
    return kind == PackageKind::ReceivingNotes ? QStringLiteral("primke.vlt") : QStringLiteral("otprem.vlt");
}

QString packageCabinetName(PackageKind kind)
{
    return kind == PackageKind::ReceivingNotes ? QStringLiteral("primke.cab") : QStringLiteral("otprem.cab");
}

int procitajBrojPaketa(const QString &text)
{
    bool ok = false;
    // Blanks around the number are dropped: " 12 " gives 12, "12a" fails.
    const int broj = text.trimmed().toInt(&ok);
    if (!ok)
        throw Error(QStringLiteral("Broj nije ispravno upisan."));
    return broj;
}

} // namespace velto::exchange
