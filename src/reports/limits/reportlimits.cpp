/*
 * Turns the posting year, or the year of danas when that is zero or negative, into a default
 * period, and dates into comma-joined text.
 */
#include "reports/limits/reportlimits.h"

#include "core/firstlastnumbers.h"

namespace velto::reports {

Period zadaniPeriod(int godinaKnjizenja, const QDate &danas)
{
    const int godina = godinaKnjizenja > 0 ? godinaKnjizenja : danas.year();
    return {core::PocetniDatumRazdoblja(godina), core::ZavrsniDatumRazdoblja(godina, danas)};
}

QString datumCR(const QDate &date)
{
    return QStringLiteral("%1,%2,%3").arg(date.year()).arg(date.month()).arg(date.day());
}

} // namespace velto::reports
