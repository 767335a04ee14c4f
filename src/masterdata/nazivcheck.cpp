/*
 * Checks a name against a length its caller passes in: with najvise 50, 50 characters pass and 51
 * are refused.
 */
#include "masterdata/nazivcheck.h"

namespace velto::masterdata {

std::optional<QString> provjeriNaziv(const QString &naziv, int najvise)
{
    if (naziv.isEmpty() || naziv.size() > najvise)
        return QStringLiteral("Naziv je duži od %1 znakova ili nije upisan").arg(najvise);
    return std::nullopt;
}

} // namespace velto::masterdata
