/*
 * Reads a report's query row by row, works out line formulas and sums for each row and hands it to
 * a RowPages, a list's own or one the caller's rowLayout makes. The other calls go through
 * readRows, with a batch or with everyRow, and then lay out or finish the pages. An open reading
 * goes from begin to readMore until that returns true, while finish takes whatever is left in one
 * call. The last row, a failure and a stop each lead to end, after which m_rows is null.
 */
#include "reports/engine/listreading.h"

#include "db/database.h"
#include "reports/engine/reporterror.h"

#include <limits>
#include <utility>

namespace velto::reports {

namespace {

// Stands for no limit; readRows also tells by it that the caller does not want to return at a
// pause.
constexpr qsizetype everyRow = std::numeric_limits<qsizetype>::max();

// A list's pages under its title from the formulas.
class ListRowPages : public RowPages
{
public:
    ListRowPages(const ReportLayout &layout, const QStringList &fields)
        : m_layout(layout)
        , m_pages(layout, fields)
    {
    }

    void add(const QVariantList &row) override { m_pages.add(row); }
    ReportPages begin(const QHash<QString, QString> &formulas) override
    {
        return m_pages.begin(titleOf(m_layout, formulas));
    }
    // A list's rows are laid out as they are taken.
    void layOutAdded() override {}
    bool finishSome(const QHash<QString, QString> &formulas, qsizetype lines) override
    {
        return m_pages.finishSome(titleOf(m_layout, formulas), lines);
    }
    ReportPages finish(const QHash<QString, QString> &formulas) override
    {
        return m_pages.finish(titleOf(m_layout, formulas));
    }

private:
    // A reference, so the layout must outlive these pages: ListReading passes its own copy,
    // declared before its m_pages and so destroyed after it.
    const ReportLayout &m_layout;
    ListPageLayout m_pages;
};

} // namespace

ListReading::ListReading(db::Database &db, std::shared_ptr<void> kept, const ReportLayout &layout,
                         const SqlCondition &selection, const Oznacene &oznake, const QHash<QString, QString> &formulas,
                         const TillPrices &tillPrices, const RowLayout &rowLayout, FirstRows firstRows)
    : m_layout(layout)
    , m_kept(std::move(kept))
    , m_rows(std::make_unique<ReportRows>(db, layout, selection, oznake, firstRows))
{
    QStringList fields = m_rows->fields();
    // A velto::Error in here becomes a ListLayoutError, while one from making ReportRows above
    // keeps its own type.
    asTheLayouts([&] {
        m_values.emplace(layout.lineFormulas, formulas, tillPrices, fields);
        m_sums.emplace(formulas, fields);
        if (rowLayout.pagesOf)
            m_pages = rowLayout.pagesOf(fields);
        else
            m_pages = std::make_unique<ListRowPages>(m_layout, fields);
    });
}

ListReading::~ListReading() = default;

bool ListReading::readRows(qsizetype rows)
{
    // The reading has ended: a failure is thrown again, a stop throws, and a normal end returns
    // true, so readMore can come back while finishSome still has lines to lay out.
    if (!m_rows) {
        if (m_failure)
            throw Error(*m_failure);
        if (m_stopped)
            throw ReportError(ReportError::Stopped, QStringLiteral("Izrada izvještaja je prekinuta."));
        return true;
    }
    try {
        QVariantList row;
        for (qsizetype read = 0; read < rows;) {
            const ReportRows::Step step = m_rows->step(row);
            if (!m_heldTold && m_rows->rowsHeld()) {
                m_heldTold = true;
                m_pages->rowsHeld();
            }
            if (step == ReportRows::Step::End) {
                m_pages->allRead();
                end();
                return true;
            }
            // The first rows are in: they show before the whole is read.
            if (step == ReportRows::Step::Paused) {
                // A pause cuts a limited batch short only once this call has read a row; before
                // that it steps on, so a pause never returns an empty batch.
                if (rows != everyRow && read > 0)
                    return false;
                continue;
            }
            // The line formulas come first, as the sums and the pages take the row after them.
            asTheLayouts([&] { m_values->add(row); });
            m_sums->add(row);
            m_pages->add(row);
            ++read;
        }
    } catch (const Error &error) {
        m_failure = error;
        end();
        throw;
    }
    // The batch is full but End not yet met: a list of exactly 2000 rows read with a batch of 2000
    // returns false here, and the next call returns true.
    return false;
}

ReportPages ListReading::begin()
{
    return m_pages->begin(m_sums->filled());
}

bool ListReading::readMore(qsizetype rows)
{
    if (m_complete)
        return true;
    if (!readRows(rows)) {
        m_pages->layOutAdded();
        return false;
    }
    // The closing totals, and every line again where the last rows asked
    // for other widths, as many lines a step as rows.
    if (!m_pages->finishSome(m_sums->filled(), rows))
        return false;
    finish();
    return true;
}

ReportPages ListReading::finish()
{
    if (!m_complete) {
        readRows(everyRow);
        m_complete = m_pages->finish(m_sums->filled());
    }
    return *m_complete;
}

void ListReading::stop()
{
    // After the last row there is nothing to stop: m_stopped stays false and finish can still
    // complete the pages.
    if (!m_rows)
        return;
    m_stopped = true;
    end();
}

void ListReading::end()
{
    // The statement reads over the connection m_kept holds, so it goes first.
    m_rows.reset();
    m_kept.reset();
}

ReportPages readListPages(db::Database &db, const ReportLayout &layout, const SqlCondition &selection, const Oznacene &oznake,
                          const QHash<QString, QString> &formulas, const TillPrices &tillPrices,
                          const std::function<void()> &read, const RowLayout &rowLayout)
{
    ListReading reading(db, {}, layout, selection, oznake, formulas, tillPrices, rowLayout, FirstRows::WithTheRest);
    reading.readRows(everyRow);
    if (read)
        read();
    return reading.finish();
}

Report readListToShow(db::Database &db, std::shared_ptr<void> kept, const ReportLayout &layout,
                      const SqlCondition &selection, const Oznacene &oznake, const QHash<QString, QString> &formulas,
                      const TillPrices &tillPrices, const RowLayout &rowLayout, const std::function<void()> &read)
{
    Report report;
    report.layout = layout;
    // A title that sums the rows needs them all; a read kept open on a
    // rollback journal would keep the user's own postings waiting.
    if (sumsLineFormulas(formulas) || rowLayout.needsEveryRow || !db.readsBesideWriters()) {
        report.pages = readListPages(db, layout, selection, oznake, formulas, tillPrices, read, rowLayout);
        return report;
    }
    auto reading = std::make_shared<ListReading>(db, std::move(kept), layout, selection, oznake, formulas, tillPrices,
                                                 rowLayout, FirstRows::ReadAhead);
    if (reading->readRows(rowsBeforeShowing)) {
        if (read)
            read();
        report.pages = reading->finish();
        return report;
    }
    // The title is filled from the sums so far, which is why a title that sums rows took the
    // branch above.
    report.pages = reading->begin();
    report.reading = std::move(reading);
    return report;
}

} // namespace velto::reports
