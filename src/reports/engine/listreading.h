#pragma once

#include "reports/engine/layout.h"
#include "reports/engine/lineformulas.h"
#include "reports/engine/listpages.h"
#include "reports/engine/report.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/reportpagelist.h"
#include "reports/engine/rowpages.h"
#include "reports/engine/selection.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velto::db {
class Database;
}

// A list, or a document whose own rows make its table, read and laid out
// a batch of rows at a time, so that a preview shows its first pages
// while the rest is read (the event loop runs between batches). The
// statement stays open in its read-only work from the first batch to the
// last, so every row comes from one state of the company; the reading ends with the last row or when it is stopped, and
// lets go of its statement, its transaction and what it was handed to
// keep (the connection it reads over, the marks its query reads).
namespace velto::reports {

class ListReading
{
public:
    // Runs the layout's query on `db`; `kept` stays until the reading
    // ends. The rows go into a list's pages unless `rowLayout` gives
    // others; `firstRows` as ReportRows takes it. Throws as readListPages.
    ListReading(db::Database &db, std::shared_ptr<void> kept, const ReportLayout &layout,
                const SqlCondition &selection, const Oznacene &oznake, const QHash<QString, QString> &formulas,
                const TillPrices &tillPrices, const RowLayout &rowLayout, FirstRows firstRows);
    ~ListReading();
    ListReading(const ListReading &) = delete;
    ListReading &operator=(const ListReading &) = delete;

    // Reads up to `rows` further rows; true once the last is in and the
    // statement and its transaction are gone. Throws as readListPages; the
    // reading has ended then.
    bool readRows(qsizetype rows);
    // The pages of the rows read so far, more laid out by readMore; for
    // pages whose opening sums none of the rows.
    ReportPages begin();
    // Reads and lays out up to `rows` further rows; true once the pages
    // are complete. Throws as readRows.
    bool readMore(qsizetype rows);
    // The pages complete, the rest of the rows read first, under the title
    // with its sums over every row. Throws as readRows, and a ReportError
    // (Stopped) for a reading that was stopped.
    ReportPages finish();
    // Ends the reading where it stands; the pages laid out stay as they
    // are.
    void stop();

    bool isComplete() const { return m_complete.has_value(); }
    // Stopped or failed before its pages were complete.
    bool endedEarly() const { return m_stopped || m_failure.has_value(); }

private:
    // Ends the reading: the statement, its transaction, then what was kept.
    void end();

    const ReportLayout m_layout;
    std::shared_ptr<void> m_kept;
    std::unique_ptr<ReportRows> m_rows; // the statement, until its last row
    std::optional<LineFormulaValues> m_values;
    std::optional<LineFormulaSums> m_sums;
    std::unique_ptr<RowPages> m_pages;
    std::optional<ReportPages> m_complete;
    bool m_stopped = false;
    bool m_heldTold = false; // the pages know the rows are held
    std::optional<Error> m_failure;
};

// Reads a list's rows as ReportRows reads them, works out the layout's
// line formulas and the named formulas' sums of them row by row, and lays
// the rows out as they come, under the layout's title from the formulas
// (or into the pages `rowLayout` gives); `read` runs once the last row is
// in, before the pages are fixed. Throws ListLayoutError when the layout
// does not fit the rows (a field, a line formula), velto::Error as
// ReportRows does.
ReportPages readListPages(db::Database &db, const ReportLayout &layout, const SqlCondition &selection, const Oznacene &oznake,
                          const QHash<QString, QString> &formulas, const TillPrices &tillPrices,
                          const std::function<void()> &read = {}, const RowLayout &rowLayout = {});

// How many rows a list reads before it is shown: a list of fewer is read
// whole, as it always was, and its columns take the widths these rows ask
// for while the rest is read.
constexpr qsizetype rowsBeforeShowing = 2000;
// How many rows a reading takes between two turns of the event loop: a few
// tens of milliseconds of work, so that keys and scrolling stay quick.
constexpr qsizetype rowsAStep = 2000;

// The list report of the layout for a preview, as makeReport makes it
// (or a document, by `rowLayout`): read whole where its rows are few, its
// title (what opens its pages) sums them or a read left open would hold
// writers back (Database::readsBesideWriters), `read` run once its last
// row is in as readListPages runs it; else its first pages, the rest
// being read by Report::reading (which never runs `read`: what it keeps
// goes as it ends). `kept` is what the reading needs until
// it ends, the connection under `db` among it. Throws as readListPages.
Report readListToShow(db::Database &db, std::shared_ptr<void> kept, const ReportLayout &layout,
                      const SqlCondition &selection, const Oznacene &oznake, const QHash<QString, QString> &formulas,
                      const TillPrices &tillPrices, const RowLayout &rowLayout = {},
                      const std::function<void()> &read = {});

} // namespace velto::reports
