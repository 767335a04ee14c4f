#pragma once

#include "db/error.h"
#include "reports/engine/layout.h"
#include "reports/engine/lineformulas.h"
#include "reports/engine/reportpagelist.h"
#include "reports/engine/selection.h"

#include <QHash>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

namespace velto::db {
class Database;
}

// A list report laid out from its rows as they are read: each row is made
// into its cells, measured for the columns' widths and kept compactly
// (StoredLines), and the row itself let go; once the last row is in, one
// pass fixes where every page begins, and a page's lines are built when
// the page is first asked for. A list of a million rows is held in about
// a hundred bytes a row.
namespace velto::reports {

class ListPageLayout
{
public:
    // The rows carry these fields. Throws velto::Error when a column or
    // the group names a field they lack.
    ListPageLayout(const ReportLayout &layout, const QStringList &fields);
    ~ListPageLayout();
    ListPageLayout(const ListPageLayout &) = delete;
    ListPageLayout &operator=(const ListPageLayout &) = delete;

    // The next row, its values in the order of the fields.
    void add(const QVariantList &row);
    // The pages under this title: every page has the title and the column
    // captions at the top and its number at the bottom, rows, group
    // headings and totals in between.
    ReportPages finish(const QString &title);

private:
    class Rows;
    std::unique_ptr<Rows> m_rows;
};

// A list's layout that does not fit its rows: a column or the group
// names a field they lack.
class ListLayoutError : public Error
{
public:
    using Error::Error;
};

// Whether a layout is a list, which is laid out as its rows are read.
bool isListLayout(const ReportLayout &layout);

// Reads a list's rows as readReportRows reads them, works out the layout's
// line formulas and the named formulas' sums of them row by row, and lays
// the rows out as they come, under the layout's title from the formulas;
// `read` runs once the last row is in, before the pages are fixed. Throws
// ListLayoutError when the layout does not fit the rows (a field, a line
// formula), velto::Error as readReportRows does.
ReportPages readListPages(db::Database &db, const ReportLayout &layout, const SqlCondition &selection, int oznake,
                          const QHash<QString, QString> &formulas, const TillPrices &tillPrices,
                          const std::function<void()> &read = {});

} // namespace velto::reports
