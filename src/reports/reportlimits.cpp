/*
 * Works out the default period of a report and the date text that selection formulas use.
 */
#include "reports/reportlimits.h"

namespace velto::reports {

Period zadaniPeriod(int godinaKnjizenja, const QDate &danas)
{
    const int godina = godinaKnjizenja > 0 ? godinaKnjizenja : danas.year();
    // Year 2023 seen in 2024 ends on 31 December 2023; the running year ends today.
    return {QDate(godina, 1, 1), godina == danas.year() ? danas : QDate(godina, 12, 31)};
}

QString datumCR(const QDate &date)
{
    // Month and day are not padded: 5 March 2024 gives 2024,3,5.
    return QStringLiteral("%1,%2,%3").arg(date.year()).arg(date.month()).arg(date.day());
}

} // namespace velto::reports
