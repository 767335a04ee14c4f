#include "reports/engine/listpages.h"

#include "reports/engine/lineformulas.h"
#include "reports/engine/report.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/reportpages.h"
#include "reports/engine/storedlines.h"

#include <QHash>

#include <cstdint>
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

QString totalsCaption(Kind kind)
{
    return kind == Kind::GrandTotal ? QStringLiteral("Sveukupno") : QStringLiteral("Ukupno");
}

} // namespace

// The pages of a list: its lines as they were stored, the height of each,
// and the line each page begins with.
class ListPages : public PageSource
{
public:
    ListPages(const ReportLayout &layout, StoredLines lines, std::vector<std::uint64_t> wrapping, QList<qreal> widths,
              const QString &title)
        : m_layout(layout)
        , m_lines(std::move(lines))
        , m_wrapping(std::move(wrapping))
        , m_title(title)
    {
        m_frame.tables = {{std::move(widths), {}}};
        for (const ReportColumn &column : layout.columns)
            m_frame.tables[0].isNumber << column.isNumber();
        m_frame.numberTop = listPageBottom();
        m_frame.numberHeight = lineHeight(Kind::Footer);
    }

    // Fixes every line's height and where each page begins.
    void paginate()
    {
        const QList<qreal> &widths = m_frame.tables[0].widths;
        const QList<QRectF> spans = columnSpans(widths, 0, 0);
        TableLineHeights heights;
        m_captions = captionsOf(m_layout.columns);
        m_titleHeight = titleLineHeight(m_title);
        m_captionsHeight = heights.of(Kind::Header, m_captions, spans, lineHeight(Kind::Header));
        m_heights.reserve(size_t(m_lines.size()));
        qreal top = 0;
        for (qsizetype l = 0; l < m_lines.size(); ++l) {
            const Kind kind = m_lines.kind(l);
            qreal height = lineHeight(kind);
            if (kind == Kind::Row) {
                // A row's cells that stay on one line leave its height as
                // it is: they are not read back for it.
                if (const std::uint64_t wrapping = m_wrapping[size_t(l)])
                    height = heights.of(kind, m_lines.cells(l, wrapping), spans, height);
            } else if (kind == Kind::GroupTotal || kind == Kind::GrandTotal) {
                // A totals line's caption spans the columns beside it.
                const ReportLine line = totalsLine(kind, totalsCaption(kind), m_layout, m_lines.cells(l), widths);
                height = heights.of(kind, line.cells, line.cellSpans, height);
            }
            if (m_starts.empty() || top + height > listPageBottom()) {
                m_starts.push_back(l);
                top = pageMargin + m_titleHeight + m_captionsHeight;
            }
            m_heights.push_back(height);
            top += height;
        }
        if (m_starts.empty())
            m_starts.push_back(0);
    }

    qsizetype count() const override { return qsizetype(m_starts.size()); }

    ReportPage page(qsizetype index) const override
    {
        const qsizetype from = m_starts[size_t(index)];
        const qsizetype to = index + 1 < count() ? m_starts[size_t(index + 1)] : m_lines.size();
        QList<PlacedPages::Line> placed;
        placed.reserve(to - from + 2);
        qreal top = pageMargin;
        placed.append({ReportLine{Kind::Title, {m_title}, top, m_titleHeight}, -1});
        top += m_titleHeight;
        placed.append({ReportLine{Kind::Header, m_captions, top, m_captionsHeight}, 0});
        top += m_captionsHeight;
        for (qsizetype l = from; l < to; ++l) {
            const Kind kind = m_lines.kind(l);
            const qreal height = m_heights[size_t(l)];
            if (kind == Kind::GroupTotal || kind == Kind::GrandTotal) {
                ReportLine line
                    = totalsLine(kind, totalsCaption(kind), m_layout, m_lines.cells(l), m_frame.tables[0].widths);
                placeLine(line, top, height);
                placed.append({std::move(line), -1});
            } else {
                placed.append({ReportLine{kind, m_lines.cells(l), top, height}, isTableLine(kind) ? 0 : -1});
            }
            top += height;
        }
        return m_frame.built(placed, index, count());
    }

private:
    const ReportLayout m_layout;
    const StoredLines m_lines;
    // Of each line, the cells that may take more than one text line.
    const std::vector<std::uint64_t> m_wrapping;
    const QString m_title;
    PlacedPages m_frame; // the table's columns and the pages' foot
    QStringList m_captions;
    qreal m_titleHeight = 0;
    qreal m_captionsHeight = 0;
    std::vector<qreal> m_heights; // of each line
    std::vector<qsizetype> m_starts; // the first line of each page
};

class ListPageLayout::Rows
{
    // Sums of the total columns, shown in their formats.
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

        void add(const QVariantList &row, const QList<int> &fieldOf)
        {
            for (int i = 0; i < m_layout.columns.size(); ++i)
                if (m_isTotal[i])
                    m_sums[i] += row[fieldOf[i]].toDouble();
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
    Rows(const ReportLayout &layout, const QStringList &fields)
        : m_layout(layout)
        , m_needs(layout.columns)
        , m_grand(m_layout)
    {
        const ReportData names{fields, {}};
        for (const ReportColumn &column : layout.columns)
            m_fieldOf << names.requiredField(column.field);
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
        QStringList cells;
        cells.reserve(m_layout.columns.size());
        for (int i = 0; i < m_layout.columns.size(); ++i) {
            const QVariant &value = row[m_fieldOf[i]];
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
        line(Kind::Row, cells);
        m_grand.add(row, m_fieldOf);
        if (m_group)
            m_group->add(row, m_fieldOf);
    }

    ReportPages finish(const QString &title)
    {
        closeGroup();
        if (totals())
            line(Kind::GrandTotal, m_grand.cells());
        auto pages
            = std::make_shared<ListPages>(m_layout, std::move(m_lines), std::move(m_wrapping), m_needs.widths(), title);
        pages->paginate();
        return ReportPages(std::move(pages));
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
        std::uint64_t wrapping = 0;
        for (qsizetype i = 0; i < cells.size() && i < 64; ++i)
            if (!staysOnOneLine(cells[i]))
                wrapping |= std::uint64_t(1) << i;
        m_lines.append(kind, cells);
        m_wrapping.push_back(cells.size() > 64 ? ~std::uint64_t(0) : wrapping);
    }

    const ReportLayout m_layout;
    QList<int> m_fieldOf;
    int m_groupField = -1;
    ColumnNeeds m_needs;
    StoredLines m_lines;
    std::vector<std::uint64_t> m_wrapping; // as ListPages keeps them
    QHash<QString, QString> m_dates; // the cells of the stored dates
    Totals m_grand;
    std::optional<Totals> m_group;
    QVariant m_groupValue;
};

ListPageLayout::ListPageLayout(const ReportLayout &layout, const QStringList &fields)
    : m_rows(std::make_unique<Rows>(layout, fields))
{
}

ListPageLayout::~ListPageLayout() = default;

void ListPageLayout::add(const QVariantList &row)
{
    m_rows->add(row);
}

ReportPages ListPageLayout::finish(const QString &title)
{
    return m_rows->finish(title);
}

bool isListLayout(const ReportLayout &layout)
{
    return !layout.isLabels() && !layout.isDocument();
}

ReportPages readListPages(db::Database &db, const ReportLayout &layout, const SqlCondition &selection, int oznake,
                          const QHash<QString, QString> &formulas, const TillPrices &tillPrices,
                          const std::function<void()> &read)
{
    // What the layout asks of the rows fails as the layout's.
    const auto asTheLayouts = [](const std::function<void()> &step) {
        try {
            step();
        } catch (const Error &error) {
            throw ListLayoutError(error.message(), error.detail());
        }
    };
    std::optional<LineFormulaValues> values;
    std::optional<LineFormulaSums> sums;
    std::optional<ListPageLayout> pages;
    readReportRows(
        db, layout, selection, oznake,
        [&](QStringList fields) {
            asTheLayouts([&] {
                values.emplace(layout.lineFormulas, formulas, tillPrices, fields);
                sums.emplace(formulas, fields);
                pages.emplace(layout, fields);
            });
        },
        [&](const QVariantList &given) {
            QVariantList row = given; // shared until a line formula adds to it
            asTheLayouts([&] { values->add(row); });
            sums->add(row);
            pages->add(row);
        });
    if (read)
        read();
    return pages->finish(titleOf(layout, sums->filled()));
}

ReportPages layOutPages(const ReportLayout &layout, const QString &title, const ReportData &data)
{
    ListPageLayout pages(layout, data.fields);
    for (const QVariantList &row : data.rows)
        pages.add(row);
    return pages.finish(title);
}

} // namespace velto::reports
