#pragma once

#include "db/database.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/engine/listpages.h"
#include "reports/engine/reportdata.h"
#include "reports/running/reportsteps.h"
#include "support/printedsums.h"

#include <QDate>
#include <QMap>

#include <gtest/gtest.h>

namespace velto::test {

// A catalogue row's report as its menu item runs it for warehouse 1,
// book 1, the numbers given (1 to 99 unless told) and a period of 2026:
// its layout and selection.
struct PreparedBookRow
{
    reports::ReportLayout layout;
    reports::SqlCondition selection;
};

inline PreparedBookRow preparedBookRow(const char *item, const QDate &od, const QDate &doDana, int brojOd = 1,
                                       int brojDo = 99)
{
    const reports::CatalogueRow *row = reports::menuReport(QLatin1String(item));
    if (!row) {
        ADD_FAILURE() << "no row " << item;
        return {};
    }
    reports::LimitValues limits;
    limits.setNumber(QStringLiteral("skladiste"), 1);
    limits.setNumber(QStringLiteral("godina"), 2026);
    limits.set(QStringLiteral("knjiga"), QStringLiteral("Knjiga 1"), 1);
    limits.setNumber(QStringLiteral("broj_od"), brojOd);
    limits.setNumber(QStringLiteral("broj_do"), brojDo);
    limits.setPeriod(
        { od.toString(QStringLiteral("d.M.yyyy")), doDana.toString(QStringLiteral("d.M.yyyy")), od, doDana });
    return { reports::readLayout(reports::reportFile(row->layout)),
        reports::parseSelection(reports::prepareRun(*row, limits).selection) };
}

// The totals the row's report prints over the period, by the caption of
// their column (the grand total where there are groups too), each with the
// rows above it added as printed.
inline QMap<QString, PrintedSum> printedTotals(db::Database &db, const char *item, const QDate &od,
                                               const QDate &doDana)
{
    const auto [layout, selection] = preparedBookRow(item, od, doDana);
    const reports::ReportData data = reports::readReportData(db, layout, selection);
    QMap<QString, PrintedSum> totals;
    for (const PrintedSum &sum : printedSums(reports::layOutPages(layout, QString(), data)))
        totals.insert(sum.caption, sum); // the grand total comes last
    return totals;
}

} // namespace velto::test
