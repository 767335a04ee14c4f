/*
 * Builds the SQL that sums a receipt's lines per tax group and rate and rounds the sums to cents.
 */
#include "core/receiptcents.h"

namespace velto::core {

QString centiRacunaPoStopama(const QString &kljuc, const QString &izvor)
{
    // ROUND stands outside SUM: three lines with tax 0.1575 sum to 0.4725 and give 0.47, while
    // rounding each line first would give 0.48. `kljuc` also goes into GROUP BY, so it must hold
    // bare columns without aliases.
    return QStringLiteral("SELECT %1, COALESCE(L.GRUPA_POREZA, '') AS GRUPA, "
                          "ROUND(CAST(SUM(L.VRIJEDNOST_) AS NUMERIC), 2) AS OSNOVICA, "
                          "ROUND(CAST(SUM(L.POREZ_IZNOS) AS NUMERIC), 2) AS POREZ, "
                          "ROUND(CAST(SUM(L.UKUPNO_) AS NUMERIC), 2) AS UKUPNO FROM %2 "
                          "GROUP BY %1, COALESCE(L.GRUPA_POREZA, ''), L.\"POREZ_%\"")
        .arg(kljuc, izvor);
}

} // namespace velto::core
