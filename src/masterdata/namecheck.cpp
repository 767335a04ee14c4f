/*
 * Checks a name against the size of the NAZIV column of the given table, answering nullopt for a
 * good name and the refusal text otherwise.
 */
#include "masterdata/namecheck.h"

#include "db/columnlimits.h"

namespace velto::masterdata {

std::optional<QString> provjeriNaziv(const QString &naziv, const char *table)
{
    const std::optional<db::TextLimit> limit = db::textLimit(QLatin1String(table), QStringLiteral("NAZIV"));
    Q_ASSERT(limit && limit->maxLength > 0);
    // A table without a known limit stops a debug build at the assertion above; a release build
    // goes on with 255.
    const int najvise = limit ? limit->maxLength : 255;
    // With a limit of 50, 50 characters pass and 51 are refused; both refusals share one text.
    if (naziv.isEmpty() || naziv.size() > najvise)
        return QStringLiteral("Naziv je duži od %1 znakova ili nije upisan").arg(najvise);
    return std::nullopt;
}

} // namespace velto::masterdata
