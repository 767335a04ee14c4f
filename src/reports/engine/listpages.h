#pragma once

#include "db/error.h"
#include "reports/engine/layout.h"
#include "reports/engine/reportpagelist.h"
#include "reports/engine/rowworker.h"

#include <QStringList>
#include <QVariantList>

#include <memory>

// A list report laid out from its rows as they are read: each row is made
// into its cells, measured for the columns' widths and kept compactly
// (StoredLines), and the row itself let go; once the last row is in, one
// pass fixes where every page begins, and a page's lines are built when
// the page is first asked for. A list of a million rows is held in about
// a hundred bytes a row. A list shown while its rows still come is laid
// out as they come, in the widths its first rows ask for, and once more
// at the end where the later rows asked for other widths (in steps too,
// the pages shown as they were until it is done), so that its pages end
// as those of the list laid out whole.
namespace velto::reports {

class ListPageLayout
{
public:
    // The rows carry these fields. Throws velto::Error when a column or
    // the group names a field they lack. A long list's rows are made in
    // `makers` threads at once.
    ListPageLayout(const ReportLayout &layout, const QStringList &fields, int makers = RowWorker::makersHere());
    ~ListPageLayout();
    ListPageLayout(const ListPageLayout &) = delete;
    ListPageLayout &operator=(const ListPageLayout &) = delete;

    // The next row, its values in the order of the fields. A long list's
    // rows are made into their cells, measured and kept in threads of
    // their own (RowWorker), and taken in their order, laid out there
    // once the pages are shown; the other calls wait for every row added.
    // Throws what making an earlier row threw.
    void add(const QVariantList &row);
    // The pages under this title: every page has the title and the column
    // captions at the top and its number at the bottom, rows, group
    // headings and totals in between.
    ReportPages finish(const QString &title);
    // The pages of the rows added so far under this title, in the widths
    // these rows ask for; later rows are laid out in the same widths as
    // they are taken, and finish (under the same title) completes the
    // pages.
    ReportPages begin(const QString &title);
    // Finishes the pages as finish does, laying out up to `lines` lines a
    // call; whether they are finished. The pages stay as they were until
    // every line is laid out in the widths of all the rows.
    bool finishSome(const QString &title, qsizetype lines);

private:
    // The last row is in: the worker ends.
    void allIn();

    class Rows;
    std::unique_ptr<Rows> m_rows;
    // Ends before the rows it adds to; none once the last row is in.
    std::unique_ptr<RowWorker> m_worker;
};

// A layout that does not fit its rows: a column, the group or a text
// names a field they lack.
class ListLayoutError : public Error
{
public:
    using Error::Error;
};

// Runs a step of laying out rows: a velto::Error it throws is the
// layout's, thrown as a ListLayoutError.
template <typename Step>
auto asTheLayouts(const Step &step)
{
    try {
        return step();
    } catch (const Error &error) {
        throw ListLayoutError(error.message(), error.detail());
    }
}

// Whether a layout is a list, which is laid out as its rows are read.
bool isListLayout(const ReportLayout &layout);

} // namespace velto::reports
