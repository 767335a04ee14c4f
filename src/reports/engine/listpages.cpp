#include "reports/engine/listpages.h"

#include "reports/engine/lineformulas.h"
#include "reports/engine/partthreads.h"
#include "reports/engine/report.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/reportpages.h"
#include "reports/engine/rowcells.h"
#include "reports/engine/storedlines.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace velto::reports {

namespace {

using Kind = ReportLine::Kind;

// Where a page's lines end, above its number.
qreal listPageBottom()
{
    return pageSizePoints().height() - pageMargin - lineHeight(Kind::Footer);
}

constexpr qsizetype everyLine = std::numeric_limits<qsizetype>::max();

// Lines laid out in a thread of their own at the least: fewer are measured
// sooner than the thread takes them.
constexpr qsizetype linesAPart = 512;

QString totalsCaption(Kind kind)
{
    return kind == Kind::GrandTotal ? QStringLiteral("Sveukupno") : QStringLiteral("Ukupno");
}

} // namespace

// The pages of a list: its lines as they are stored, the height of each,
// and the line each page begins with. Lines are laid out as they come; a
// page counts once the next one begins or the last line is in. Laid out
// again in other widths, the pages stay as they were until every line is
// laid out anew, so that a list still shown is never shown half redone.
// Lines are kept and laid out in the threads that take a list's rows while
// its pages are shown: each call waits its turn. Many lines laid out at
// once (every line again in the widths the last rows asked for) are
// measured in up to `threads` threads, kept until every line is laid out.
class ListPages : public PageSource
{
public:
    ListPages(const ReportLayout &layout, int threads)
        : m_layout(layout)
        , m_captions(captionsOf(layout.columns))
    {
        if (threads > 1)
            m_parts = std::make_unique<PartThreads>(threads);
        m_frame.tables = {{{}, {}}};
        for (const ReportColumn &column : layout.columns)
            m_frame.tables[0].isNumber << column.isNumber();
        m_frame.numberTop = listPageBottom();
        m_frame.numberHeight = lineHeight(Kind::Footer);
    }

    void append(const KeptLines &kept)
    {
        std::lock_guard lock(m_mutex);
        m_lines.append(kept.lines, 0, kept.lines.size());
        m_wrapping.append(kept.wrapping, 0, kept.lines.size());
        if (m_measuredIn)
            m_measured.insert(m_measured.end(), kept.heights.cbegin(), kept.heights.cend());
    }

    // The lines appended after this come with their heights in columns of
    // these widths, where their threads measured them (KeptLines::heights).
    void measuredIn(const QList<qreal> &widths)
    {
        std::lock_guard lock(m_mutex);
        m_measuredIn = widths;
        m_measuredFrom = m_lines.size();
        m_measured.clear();
    }

    // Fixes the height of up to `most` further lines a thread and where
    // the pages begin, under this title in columns of these widths. Whether
    // every line kept is laid out so; the pages take these widths once it
    // is.
    bool layOut(const QString &title, const QList<qreal> &widths, qsizetype most)
    {
        std::lock_guard lock(m_mutex);
        const bool shownSo = m_shown && m_shown->title == title && m_shown->widths == widths;
        if (!shownSo && (!m_next || m_next->title != title || m_next->widths != widths))
            m_next = placementUnder(title, widths);
        Placement &placement = shownSo ? *m_shown : *m_next;
        const auto from = qsizetype(placement.heights.size());
        const qsizetype left = m_lines.size() - from;
        // As many parts as the step's lines fill, `most` lines each.
        const auto upTo = [&](qsizetype parts) { return most > left / parts ? left : std::max<qsizetype>(most, 0) * parts; };
        const int parts = m_parts ? int(std::clamp<qsizetype>(upTo(m_parts->most()) / linesAPart, 1, m_parts->most())) : 1;
        for (const qreal height : heightsOf(placement, from, upTo(parts), parts)) {
            if (placement.starts.empty() || placement.top + height > listPageBottom()) {
                placement.starts.push_back(qsizetype(placement.heights.size()));
                placement.top = pageMargin + placement.titleHeight + placement.captionsHeight;
            }
            placement.heights.push_back(height);
            placement.top += height;
        }
        const bool all = qsizetype(placement.heights.size()) == m_lines.size();
        // The heights measured in these widths are taken.
        if (all && m_measuredIn == placement.widths) {
            m_measured.clear();
            m_measuredFrom = m_lines.size();
        }
        if (all && !shownSo) {
            if (m_shown)
                ++m_revision;
            m_shown = std::move(m_next);
            m_next.reset();
            m_frame.tables[0].widths = widths;
        }
        return all;
    }

    // Every line is in and laid out: the last page counts, and every page
    // knows how many there are.
    void close()
    {
        std::lock_guard lock(m_mutex);
        if (m_closed)
            return;
        if (m_shown->starts.empty())
            m_shown->starts.push_back(0);
        // What its lines were laid out by is not needed again.
        m_measured = {};
        m_measuredIn.reset();
        m_heights.reset();
        m_partHeights.clear();
        m_parts.reset();
        m_wrapping.release();
        m_closed = true;
        ++m_revision;
    }

    qsizetype count() const override
    {
        std::lock_guard lock(m_mutex);
        return pagesCounted();
    }

    int revision() const override
    {
        std::lock_guard lock(m_mutex);
        return m_revision;
    }

    ReportPage page(qsizetype index) const override
    {
        std::lock_guard lock(m_mutex);
        const Placement &shown = *m_shown;
        const qsizetype from = shown.starts[size_t(index)];
        const qsizetype to = index + 1 < qsizetype(shown.starts.size()) ? shown.starts[size_t(index + 1)] : m_lines.size();
        QList<PlacedPages::Line> placed;
        placed.reserve(to - from + 2);
        qreal top = pageMargin;
        placed.append({ReportLine{Kind::Title, {shown.title}, top, shown.titleHeight}, -1});
        top += shown.titleHeight;
        placed.append({ReportLine{Kind::Header, m_captions, top, shown.captionsHeight}, 0});
        top += shown.captionsHeight;
        for (qsizetype l = from; l < to; ++l) {
            const Kind kind = m_lines.kind(l);
            const qreal height = shown.heights[size_t(l)];
            if (kind == Kind::GroupTotal || kind == Kind::GrandTotal) {
                ReportLine line = totalsLine(kind, totalsCaption(kind), m_layout, m_lines.cells(l), shown.widths);
                placeLine(line, top, height);
                placed.append({std::move(line), -1});
            } else {
                placed.append({ReportLine{kind, m_lines.cells(l), top, height}, isTableLine(kind) ? 0 : -1});
            }
            top += height;
        }
        return m_frame.built(placed, index, m_closed ? pagesCounted() : -1);
    }

private:
    // The lines laid out under one title in columns of given widths.
    struct Placement
    {
        QString title;
        QList<qreal> widths;
        QList<QRectF> spans;
        qreal titleHeight = 0;
        qreal captionsHeight = 0;
        std::vector<qreal> heights; // of each line laid out
        std::vector<qsizetype> starts; // the first line of each page
        qreal top = 0; // where the next line goes on the last page
    };

    qsizetype pagesCounted() const
    {
        const auto begun = m_shown ? qsizetype(m_shown->starts.size()) : 0;
        return m_closed ? begun : std::max<qsizetype>(0, begun - 1);
    }

    Placement placementUnder(const QString &title, const QList<qreal> &widths)
    {
        Placement placement;
        placement.title = title;
        placement.widths = widths;
        placement.spans = columnSpans(widths, 0, 0);
        placement.titleHeight = titleLineHeight(title);
        placement.captionsHeight = m_heights->of(Kind::Header, m_captions, placement.spans, lineHeight(Kind::Header));
        return placement;
    }

    // The heights of `count` lines from `from`, in `parts` parts (one but
    // for the kept threads), each measuring with measures of its own.
    std::vector<qreal> heightsOf(const Placement &placement, qsizetype from, qsizetype count, int parts)
    {
        if (count <= 0)
            return {};
        std::vector<qreal> heights(static_cast<size_t>(count));
        while (qsizetype(m_partHeights.size()) < parts - 1)
            m_partHeights.push_back(std::make_unique<TableLineHeights>());
        const bool measured = m_measuredIn == placement.widths;
        const auto measure = [&](int part, qsizetype begin, qsizetype end) {
            TableLineHeights &measuring = part == 0 ? *m_heights : *m_partHeights[size_t(part - 1)];
            for (qsizetype i = begin; i < end; ++i) {
                const qsizetype line = from + i;
                const qreal made = measured && line >= m_measuredFrom ? m_measured[size_t(line - m_measuredFrom)] : -1;
                heights[size_t(i)] = made >= 0 ? made : heightOf(measuring, placement, line);
            }
        };
        if (parts > 1)
            m_parts->run(count, parts, measure);
        else
            measure(0, 0, count);
        return heights;
    }

    qreal heightOf(TableLineHeights &measuring, const Placement &placement, qsizetype l) const
    {
        const Kind kind = m_lines.kind(l);
        if (kind == Kind::Row)
            return keptRowHeight(m_lines, m_wrapping, l, placement.spans, measuring);
        const qreal height = lineHeight(kind);
        if (kind == Kind::GroupTotal || kind == Kind::GrandTotal) {
            // A totals line's caption spans the columns beside it.
            const ReportLine line = totalsLine(kind, totalsCaption(kind), m_layout, m_lines.cells(l), placement.widths);
            return measuring.of(kind, line.cells, line.cellSpans, height);
        }
        return height;
    }

    const ReportLayout m_layout;
    const QStringList m_captions;
    StoredLines m_lines;
    KeptWrapping m_wrapping; // of each line
    // The heights of the lines from m_measuredFrom not yet laid out in the
    // widths they were measured in, where the threads that made them did.
    std::optional<QList<qreal>> m_measuredIn;
    qsizetype m_measuredFrom = 0;
    std::vector<qreal> m_measured;
    PlacedPages m_frame; // the table's columns and the pages' foot
    std::optional<Placement> m_shown; // what the pages are built from
    std::optional<Placement> m_next; // being laid out in other widths
    std::unique_ptr<TableLineHeights> m_heights = std::make_unique<TableLineHeights>();
    std::vector<std::unique_ptr<TableLineHeights>> m_partHeights; // of the parts after the first
    std::unique_ptr<PartThreads> m_parts; // none for one thread, or once every line is laid out
    bool m_closed = false;
    int m_revision = 0;
    mutable std::mutex m_mutex;
};

class ListPageLayout::Rows
{
    // Sums of the total columns, shown in their formats, of the rows as
    // their cells show them.
    class Totals
    {
    public:
        explicit Totals(const ReportLayout &layout)
            : m_layout(layout)
            , m_sums(layout.columns.size(), 0.0)
        {
            for (const ReportColumn &column : layout.columns)
                m_isTotal << layout.isTotal(column);
        }

        // A row's figures as its cells show them, of each column (those
        // without a total left out).
        void add(const double *shown)
        {
            for (int i = 0; i < m_layout.columns.size(); ++i)
                if (m_isTotal[i])
                    m_sums[i] += shown[i];
        }

        // A text per column: its sum, or empty for a column without one.
        QStringList cells() const
        {
            QStringList cells;
            for (int i = 0; i < m_layout.columns.size(); ++i)
                cells << (m_isTotal[i] ? cellText(m_sums[i], m_layout.columns[i]) : QString());
            return cells;
        }

    private:
        const ReportLayout &m_layout;
        QList<bool> m_isTotal; // of each column
        QList<double> m_sums;
    };

public:
    Rows(const ReportLayout &layout, const QStringList &fields, int makers)
        : m_layout(layout)
        , m_needs(layout.columns)
        , m_pages(std::make_shared<ListPages>(m_layout, makers))
        , m_grand(m_layout)
    {
        const ReportData names{fields, {}};
        QList<int> fieldOf;
        for (const ReportColumn &column : m_layout.columns)
            fieldOf << names.requiredField(column.field);
        const int groupField = layout.group.isEmpty() ? -1 : names.requiredField(layout.group);
        // One at the least, as the worker runs.
        for (int maker = 0; maker < std::max(1, makers); ++maker)
            m_makers.push_back(std::make_unique<RowCells>(m_layout, fieldOf, groupField));
        m_needs.add(Kind::Header, captionsOf(layout.columns));
    }

    // A row made by one of the makers, each in one thread at a time.
    void make(RowWorker::Row row, int maker) { m_makers[size_t(maker)]->make(row); }

    // The rows a maker made since it was last taken, after every row made
    // before them: their lines kept after the lines before, the group's
    // lines between them, and their figures added to the totals. The
    // lines go to the pages.
    void take(int maker)
    {
        RowCells &cells = *m_makers[size_t(maker)];
        m_needs.include(cells.needs());
        RowCells::Made made = cells.take();
        const auto columns = size_t(m_layout.columns.size());
        qsizetype keptUpTo = 0;
        auto begun = made.groupsBegun.cbegin();
        for (qsizetype row = 0; row < made.count; ++row) {
            if (begun != made.groupsBegun.cend() && begun->first == row) {
                if (!m_group || begun->second != m_groupValue) {
                    keepRows(made.rows, keptUpTo, row);
                    keptUpTo = row;
                    closeGroup();
                    m_group.emplace(m_layout);
                    m_groupValue = begun->second;
                    m_kept.append(Kind::Group, {m_groupValue.toString()});
                }
                ++begun;
            }
            const double *const shown = made.shown.data() + size_t(row) * columns;
            m_grand.add(shown);
            if (m_group)
                m_group->add(shown);
        }
        keepRows(made.rows, keptUpTo, made.count);
        handOver();
    }

    ReportPages finish(const QString &title)
    {
        finishSome(title, everyLine);
        return ReportPages(m_pages);
    }

    // The rows are taken in threads of their own, and the calls below
    // made only once every row added is taken (RowWorker::settle).
    bool finishSome(const QString &title, qsizetype lines)
    {
        if (!m_ended) {
            closeGroup();
            if (totals())
                line(Kind::GrandTotal, m_grand.cells());
            m_ended = true;
            handOver();
        }
        if (!m_pages->layOut(title, m_needs.widths(), lines))
            return false;
        m_pages->close();
        return true;
    }

    ReportPages begin(const QString &title)
    {
        m_shownUnder.emplace(title, m_needs.widths());
        m_pages->layOut(m_shownUnder->first, m_shownUnder->second, everyLine);
        // The rows after these are measured in the widths shown as they are
        // made, beside one another, rather than as they are taken in turn.
        m_pages->measuredIn(m_shownUnder->second);
        const QList<QRectF> spans = columnSpans(m_shownUnder->second, 0, 0);
        for (const std::unique_ptr<RowCells> &maker : m_makers)
            maker->measureIn(spans);
        return ReportPages(m_pages);
    }

    // The lines kept since the last call go to the pages, in the thread
    // that kept them, after a chunk of rows; once the pages are shown they
    // are laid out there too, in the widths shown.
    void handOver()
    {
        if (m_kept.lines.size() == 0)
            return;
        m_pages->append(std::exchange(m_kept, {}));
        if (m_shownUnder)
            m_pages->layOut(m_shownUnder->first, m_shownUnder->second, everyLine);
    }

private:
    bool totals() const { return !m_layout.totals.isEmpty(); }

    void closeGroup()
    {
        if (m_group && totals())
            line(Kind::GroupTotal, m_group->cells());
    }

    // A table line is measured for the columns' widths as it is kept: the
    // totals' captions span the columns beside them, so only their sums
    // are measured.
    void line(Kind kind, const QStringList &cells)
    {
        m_needs.add(kind, cells);
        m_kept.append(kind, cells);
    }

    // The rows `from` up to `to` of those made, kept: a chunk of rows with
    // nothing before it in its hand-over is handed over as it was made.
    void keepRows(KeptLines &rows, qsizetype from, qsizetype to)
    {
        if (from == 0 && to == rows.lines.size() && m_kept.lines.size() == 0)
            m_kept = std::move(rows);
        else if (from < to)
            m_kept.append(rows, from, to);
    }

    const ReportLayout m_layout;
    ColumnNeeds m_needs;
    std::shared_ptr<ListPages> m_pages;
    KeptLines m_kept; // since the last hand-over
    // The title and the columns' widths the pages are shown under while
    // rows still come.
    std::optional<std::pair<QString, QList<qreal>>> m_shownUnder;
    bool m_ended = false; // the closing totals kept
    std::vector<std::unique_ptr<RowCells>> m_makers; // of each thread making rows
    Totals m_grand;
    std::optional<Totals> m_group;
    QVariant m_groupValue;
};

ListPageLayout::ListPageLayout(const ReportLayout &layout, const QStringList &fields, int makers)
    : m_rows(std::make_unique<Rows>(layout, fields, makers))
    , m_worker(std::make_unique<RowWorker>(
          makers, [rows = m_rows.get()](RowWorker::Row row, int maker) { rows->make(row, maker); },
          [rows = m_rows.get()](int maker) { return [rows, maker] { rows->take(maker); }; }))
{
}

ListPageLayout::~ListPageLayout() = default;

void ListPageLayout::add(const QVariantList &row)
{
    if (m_worker) {
        m_worker->add(row);
        return;
    }
    m_rows->make(row, 0);
    m_rows->take(0);
}

ReportPages ListPageLayout::finish(const QString &title)
{
    allIn();
    return m_rows->finish(title);
}

ReportPages ListPageLayout::begin(const QString &title)
{
    if (m_worker)
        m_worker->settle();
    return m_rows->begin(title);
}

bool ListPageLayout::finishSome(const QString &title, qsizetype lines)
{
    allIn();
    return m_rows->finishSome(title, lines);
}

void ListPageLayout::allIn()
{
    if (!m_worker)
        return;
    m_worker->settle();
    m_worker.reset();
}

bool isListLayout(const ReportLayout &layout)
{
    return !layout.isLabels() && !layout.isDocument();
}

ReportPages layOutPages(const ReportLayout &layout, const QString &title, const ReportData &data)
{
    ListPageLayout pages(layout, data.fields);
    for (const QVariantList &row : data.rows)
        pages.add(row);
    return pages.finish(title);
}

} // namespace velto::reports
