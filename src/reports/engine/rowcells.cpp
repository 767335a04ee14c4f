#include "reports/engine/rowcells.h"

#include "core/numberformat.h"

#include <bit>
#include <cstdint>

namespace velto::reports {

using Kind = ReportLine::Kind;

void KeptLines::append(Kind kind, const QStringList &cells, qreal height)
{
    lines.append(kind, cells);
    wrapping.add(kind, cells);
    heights.push_back(height);
}

void KeptLines::append(const KeptLines &other, qsizetype from, qsizetype to)
{
    lines.append(other.lines, from, to);
    wrapping.append(other.wrapping, from, to);
    heights.insert(heights.end(), other.heights.cbegin() + from, other.heights.cbegin() + to);
}

qreal keptRowHeight(const StoredLines &lines, const KeptWrapping &wrapping, qsizetype line,
                    const QList<QRectF> &spans, TableLineHeights &measuring)
{
    const qreal oneLine = lineHeight(Kind::Row);
    if (wrapping.fitOneLine(line, spans))
        return oneLine;
    return measuring.of(Kind::Row, lines.cells(line, wrapping.of(line)), spans, oneLine);
}

// The cells and shown figures of a number column's values, the last
// values met kept by their bits: a long report's quantities and
// prices repeat row after row, and each is formatted once. A column
// whose values seldom repeat (a running balance, an ordinal) stops
// keeping them.
class RowCells::FigureCells
{
public:
    explicit FigureCells(const ReportColumn &column)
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

RowCells::RowCells(const ReportLayout &layout, const QList<int> &fieldOf, int groupField)
    : m_layout(layout)
    , m_fieldOf(fieldOf)
    , m_groupField(groupField)
    , m_needs(layout.columns)
    , m_figures(size_t(layout.columns.size()))
{
    for (qsizetype i = 0; i < layout.columns.size(); ++i) {
        const ReportColumn &column = layout.columns[i];
        m_isTotal << layout.isTotal(column);
        m_decimals << shownDecimals(column);
        if (column.isNumber())
            m_figures[size_t(i)] = std::make_unique<FigureCells>(column);
    }
}

RowCells::~RowCells() = default;

void RowCells::make(std::span<const QVariant> row)
{
    if (m_groupField >= 0 && (m_made.count == 0 || row[size_t(m_groupField)] != m_groupValue)) {
        m_groupValue = row[size_t(m_groupField)];
        m_made.groupsBegun.emplace_back(m_made.count, m_groupValue);
    }
    // One list serves every row: its cells are kept as text, not the list.
    QStringList &cells = m_cells;
    cells.clear();
    const auto columns = m_layout.columns.size();
    m_made.shown.resize(m_made.shown.size() + size_t(columns));
    double *const shown = m_made.shown.data() + m_made.shown.size() - size_t(columns);
    // The cells of figures met before, whose widths are counted.
    std::uint64_t measured = 0;
    for (int i = 0; i < columns; ++i) {
        const QVariant &value = row[size_t(m_fieldOf[i])];
        bool met = false;
        if (const FigureCells::Cell *cell = m_figures[size_t(i)] ? m_figures[size_t(i)]->of(value, met) : nullptr) {
            cells << cell->text;
            shown[i] = cell->shown;
            if (met && i < 64)
                measured |= std::uint64_t(1) << i;
            continue;
        }
        if (m_isTotal[i])
            shown[i] = shownFigure(value, m_decimals[i]);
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
    m_made.rows.append(Kind::Row, cells);
    if (m_spans) {
        m_made.rows.heights.back()
            = keptRowHeight(m_made.rows.lines, m_made.rows.wrapping, m_made.rows.lines.size() - 1, *m_spans, *m_heights);
    }
    ++m_made.count;
}

void RowCells::measureIn(const QList<QRectF> &spans)
{
    m_spans = spans;
    if (!m_heights)
        m_heights = std::make_unique<TableLineHeights>();
}

RowCells::Made RowCells::take()
{
    return std::exchange(m_made, {});
}

} // namespace velto::reports
