#include "reports/engine/listpages.h"

#include "core/numberformat.h"

#include "reports/engine/lineformulas.h"
#include "reports/engine/report.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/reportpages.h"
#include "reports/engine/storedlines.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <cstdint>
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
class ListPages : public PageSource
{
public:
    explicit ListPages(const ReportLayout &layout)
        : m_layout(layout)
        , m_captions(captionsOf(layout.columns))
    {
        m_frame.tables = {{{}, {}}};
        for (const ReportColumn &column : layout.columns)
            m_frame.tables[0].isNumber << column.isNumber();
        m_frame.numberTop = listPageBottom();
        m_frame.numberHeight = lineHeight(Kind::Footer);
    }

    // Lines kept apart, as append keeps each: a list's rows are kept in
    // the thread that makes them, and handed over so.
    struct Kept
    {
        // A few hundred rows' lines.
        StoredLines lines{qsizetype(1) << 16};
        KeptWrapping wrapping;
    };
    void append(const Kept &kept)
    {
        m_lines.append(kept.lines);
        m_wrapping.append(kept.wrapping);
    }

    // Fixes the height of up to `most` further lines and where the pages
    // begin, under this title in columns of these widths. Whether every
    // line kept is laid out so; the pages take these widths once it is.
    bool layOut(const QString &title, const QList<qreal> &widths, qsizetype most)
    {
        const bool shownSo = m_shown && m_shown->title == title && m_shown->widths == widths;
        if (!shownSo && (!m_next || m_next->title != title || m_next->widths != widths))
            m_next = placementUnder(title, widths);
        Placement &placement = shownSo ? *m_shown : *m_next;
        for (auto l = qsizetype(placement.heights.size()); l < m_lines.size() && most > 0; ++l, --most) {
            const qreal height = heightOf(placement, l);
            if (placement.starts.empty() || placement.top + height > listPageBottom()) {
                placement.starts.push_back(l);
                placement.top = pageMargin + placement.titleHeight + placement.captionsHeight;
            }
            placement.heights.push_back(height);
            placement.top += height;
        }
        const bool all = qsizetype(placement.heights.size()) == m_lines.size();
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
        if (m_closed)
            return;
        if (m_shown->starts.empty())
            m_shown->starts.push_back(0);
        // What its lines were laid out by is not needed again.
        m_heights.reset();
        m_wrapping.release();
        m_closed = true;
        ++m_revision;
    }

    qsizetype count() const override
    {
        const auto begun = m_shown ? qsizetype(m_shown->starts.size()) : 0;
        return m_closed ? begun : std::max<qsizetype>(0, begun - 1);
    }

    int revision() const override { return m_revision; }

    ReportPage page(qsizetype index) const override
    {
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
        return m_frame.built(placed, index, m_closed ? count() : -1);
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

    qreal heightOf(const Placement &placement, qsizetype l)
    {
        const Kind kind = m_lines.kind(l);
        const qreal height = lineHeight(kind);
        if (kind == Kind::Row) {
            // A row's cells that stay on one line, or plainly fit theirs,
            // leave its height as it is: they are not read back for it.
            if (!m_wrapping.fitOneLine(l, placement.spans))
                return m_heights->of(kind, m_lines.cells(l, m_wrapping.of(l)), placement.spans, height);
        } else if (kind == Kind::GroupTotal || kind == Kind::GrandTotal) {
            // A totals line's caption spans the columns beside it.
            const ReportLine line = totalsLine(kind, totalsCaption(kind), m_layout, m_lines.cells(l), placement.widths);
            return m_heights->of(kind, line.cells, line.cellSpans, height);
        }
        return height;
    }

    const ReportLayout m_layout;
    const QStringList m_captions;
    StoredLines m_lines;
    KeptWrapping m_wrapping; // of each line
    PlacedPages m_frame; // the table's columns and the pages' foot
    std::optional<Placement> m_shown; // what the pages are built from
    std::optional<Placement> m_next; // being laid out in other widths
    std::unique_ptr<TableLineHeights> m_heights = std::make_unique<TableLineHeights>();
    bool m_closed = false;
    int m_revision = 0;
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
            for (const ReportColumn &column : layout.columns) {
                m_isTotal << layout.isTotal(column);
                m_decimals << shownDecimals(column);
            }
        }

        bool isTotal(qsizetype column) const { return m_isTotal[column]; }
        std::optional<int> decimals(qsizetype column) const { return m_decimals[column]; }

        // A row's figures as its cells show them, of each column (those
        // without a total left out).
        void add(const std::vector<double> &shown)
        {
            for (int i = 0; i < m_layout.columns.size(); ++i)
                if (m_isTotal[i])
                    m_sums[i] += shown[size_t(i)];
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
        QList<std::optional<int>> m_decimals; // its cells show, of each column
        QList<double> m_sums;
    };

    // The cells and shown figures of a number column's values, the last
    // values met kept by their bits: a long report's quantities and
    // prices repeat row after row, and each is formatted once. A column
    // whose values seldom repeat (a running balance, an ordinal) stops
    // keeping them.
    class NumberCells
    {
    public:
        explicit NumberCells(const ReportColumn &column)
            : m_column(column)
            , m_bits(slotCount)
            , m_known(slotCount)
            , m_cells(slotCount)
        {
        }

        struct Cell
        {
            QString text;
            double shown = 0;
        };

        // The cell of a value held as a number; none for any other. `met`
        // tells whether the value was met before, its cell made then.
        const Cell *of(const QVariant &value, bool &met)
        {
            met = false;
            const int type = value.userType();
            if (type != QMetaType::Double && type != QMetaType::LongLong && type != QMetaType::Int)
                return nullptr;
            const double figure = type == QMetaType::Double ? *static_cast<const double *>(value.constData())
                                                             : value.toDouble();
            if (m_cells.empty()) {
                m_made = made(figure);
                return &m_made;
            }
            const auto bits = std::bit_cast<std::uint64_t>(figure);
            const auto slot = size_t((bits * 0x9e3779b97f4a7c15ULL) >> (64 - slotBits));
            ++m_looked;
            // The values' bits are looked at first, apart from their cells,
            // so that a value not met touches little memory.
            if (m_bits[slot] == bits && m_known[slot]) {
                ++m_found;
                met = true;
            } else {
                m_bits[slot] = bits;
                m_known[slot] = true;
                m_cells[slot] = made(figure);
            }
            // Kept only while at least one value in four is met again.
            if (m_looked == slotCount) {
                if (m_found < m_looked / 4) {
                    m_made = m_cells[slot];
                    m_bits = {};
                    m_known = {};
                    m_cells = {};
                    return &m_made;
                }
                m_looked = m_found = 0;
            }
            return &m_cells[slot];
        }

    private:
        // The value's cell and the figure it shows, as cellText and
        // shownFigure give them, from one look at its digits.
        Cell made(double figure) const
        {
            core::ShownNumber shown = core::formatShownNumber(figure, m_column.format);
            return {std::move(shown.text), shown.shown};
        }

        static constexpr int slotBits = 12;
        static constexpr size_t slotCount = size_t(1) << slotBits;
        const ReportColumn &m_column;
        // Of each slot, the bits of the value last met there, whether one
        // was, and its cell; none once values are not kept.
        std::vector<std::uint64_t> m_bits;
        std::vector<char> m_known;
        std::vector<Cell> m_cells;
        size_t m_looked = 0;
        size_t m_found = 0;
        Cell m_made; // the last value's where none are kept
    };

public:
    Rows(const ReportLayout &layout, const QStringList &fields)
        : m_layout(layout)
        , m_needs(layout.columns)
        , m_numbers(size_t(layout.columns.size()))
        , m_grand(m_layout)
        , m_shown(size_t(layout.columns.size()), 0.0)
    {
        const ReportData names{fields, {}};
        for (qsizetype i = 0; i < layout.columns.size(); ++i) {
            const ReportColumn &column = m_layout.columns[i];
            m_fieldOf << names.requiredField(column.field);
            if (column.isNumber())
                m_numbers[size_t(i)].emplace(column);
        }
        m_groupField = layout.group.isEmpty() ? -1 : names.requiredField(layout.group);
        m_needs.add(Kind::Header, captionsOf(layout.columns));
    }

    void add(const QVariantList &row)
    {
        if (m_groupField >= 0 && (!m_group || row[m_groupField] != m_groupValue)) {
            closeGroup();
            m_group.emplace(m_layout);
            m_groupValue = row[m_groupField];
            store(Kind::Group, {m_groupValue.toString()});
        }
        // One list serves every row: its cells are kept as text, not the list.
        QStringList &cells = m_cells;
        cells.clear();
        // The cells of figures met before, whose widths are counted.
        std::uint64_t measured = 0;
        for (int i = 0; i < m_layout.columns.size(); ++i) {
            const QVariant &value = row[m_fieldOf[i]];
            std::optional<NumberCells> &numbers = m_numbers[size_t(i)];
            bool met = false;
            if (const NumberCells::Cell *cell = numbers ? numbers->of(value, met) : nullptr) {
                cells << cell->text;
                m_shown[size_t(i)] = cell->shown;
                if (met && i < 64)
                    measured |= std::uint64_t(1) << i;
                continue;
            }
            if (m_grand.isTotal(i))
                m_shown[size_t(i)] = shownFigure(value, m_grand.decimals(i));
            if (m_layout.columns[i].format != QLatin1String("date") || value.isNull()) {
                cells << cellText(value, m_layout.columns[i]);
                continue;
            }
            // A long report's days repeat row after row.
            const QString stored = value.toString();
            auto known = m_dates.constFind(stored);
            if (known == m_dates.cend())
                known = m_dates.insert(stored, cellText(value, m_layout.columns[i]));
            cells << *known;
        }
        m_needs.add(Kind::Row, cells, measured);
        store(Kind::Row, cells);
        m_grand.add(m_shown);
        if (m_group)
            m_group->add(m_shown);
    }

    ReportPages finish(const QString &title)
    {
        finishSome(title, everyLine);
        return ReportPages(m_pages);
    }

    // The rows are added in a thread of their own, and every other call
    // made between the chunks of rows taken there: those below only once
    // every row added is taken (RowWorker::settle), layOutAdded at any
    // time, as the lines handed over are the pages' own.
    bool finishSome(const QString &title, qsizetype lines)
    {
        if (!m_ended) {
            closeGroup();
            if (totals())
                line(Kind::GrandTotal, m_grand.cells());
            m_ended = true;
            handOver();
        }
        takeHandedOver();
        if (!m_pages->layOut(title, m_needs.widths(), lines))
            return false;
        m_pages->close();
        return true;
    }

    ReportPages begin(const QString &title)
    {
        m_shownUnder.emplace(title, m_needs.widths());
        layOutAdded();
        return ReportPages(m_pages);
    }

    void layOutAdded()
    {
        takeHandedOver();
        m_pages->layOut(m_shownUnder->first, m_shownUnder->second, everyLine);
    }

    // The lines kept since the last call go to the pages, in the thread
    // that kept them, after a chunk of rows.
    void handOver()
    {
        if (m_kept.lines.size() == 0)
            return;
        std::lock_guard lock(m_handing);
        m_handedOver.push_back(std::exchange(m_kept, {}));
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
        store(kind, cells);
    }

    void store(Kind kind, const QStringList &cells)
    {
        m_kept.lines.append(kind, cells);
        m_kept.wrapping.add(kind, cells);
    }

    void takeHandedOver()
    {
        std::vector<ListPages::Kept> handed;
        {
            std::lock_guard lock(m_handing);
            handed.swap(m_handedOver);
        }
        for (const ListPages::Kept &kept : handed)
            m_pages->append(kept);
    }

    const ReportLayout m_layout;
    QList<int> m_fieldOf;
    int m_groupField = -1;
    ColumnNeeds m_needs;
    std::shared_ptr<ListPages> m_pages = std::make_shared<ListPages>(m_layout);
    ListPages::Kept m_kept; // since the last hand-over
    std::mutex m_handing;
    std::vector<ListPages::Kept> m_handedOver; // under m_handing
    // The title and the columns' widths the pages are shown under while
    // rows still come.
    std::optional<std::pair<QString, QList<qreal>>> m_shownUnder;
    bool m_ended = false; // the closing totals kept
    QHash<QString, QString> m_dates; // the cells of the stored dates
    QStringList m_cells; // of the row being added
    std::vector<std::optional<NumberCells>> m_numbers; // of each column, a number column's
    Totals m_grand;
    std::vector<double> m_shown; // the row's figures as its cells show them
    std::optional<Totals> m_group;
    QVariant m_groupValue;
};

ListPageLayout::ListPageLayout(const ReportLayout &layout, const QStringList &fields)
    : m_rows(std::make_unique<Rows>(layout, fields))
    , m_worker(std::make_unique<RowWorker>([rows = m_rows.get()](const QVariantList &row) { rows->add(row); },
                                           [rows = m_rows.get()] { rows->handOver(); }))
{
}

ListPageLayout::~ListPageLayout() = default;

void ListPageLayout::add(const QVariantList &row)
{
    if (m_worker) {
        m_worker->add(row);
        return;
    }
    m_rows->add(row);
    m_rows->handOver();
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

void ListPageLayout::layOutAdded()
{
    m_rows->layOutAdded();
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
