#include "reports/engine/documentpages.h"

#include "db/error.h"
#include "reports/engine/labelpages.h"
#include "reports/engine/placeholders.h"
#include "reports/engine/report.h"

#include <QMap>

#include <algorithm>
#include <optional>

namespace velto::reports {

namespace {

using Kind = ReportLine::Kind;

constexpr qreal tableLineHeight = 14;
constexpr qreal blockGap = 6;

// A table's columns, their widths on the page, their cells' spans for the
// lines' heights, and the index of their cells among the pages' tables.
struct TableColumns
{
    QList<ReportColumn> columns;
    QList<qreal> widths;
    QList<QRectF> spans;
    qsizetype placed = -1;
};

QList<int> fieldsOf(const QList<ReportColumn> &columns, const ReportData &data)
{
    QList<int> fields;
    for (const ReportColumn &column : columns)
        fields << data.requiredField(column.field);
    return fields;
}

class DocumentPageBuilder
{
public:
    DocumentPageBuilder(const ReportLayout &layout, const QHash<QString, QString> &formulas, const ReportData &data)
        : m_layout(layout)
        , m_formulas(formulas)
        , m_data(data)
    {
        for (const QString &name : layout.formulas)
            m_formulas.insert(name, formulas.value(name));
        startPage();
    }

    void text(const PlacedText &placed)
    {
        const QString filled = fill(placed.text);
        // A closing text whose data are all empty takes no room.
        if (filled.trimmed().isEmpty())
            return;
        const qreal width = std::min(placed.widthMm * pointsPerMm, printableWidth());
        const qreal height = textHeight(filled, placed.style, width);
        room(height);
        addText(filled, placed, m_top, width, height);
        m_top += height;
    }

    void table(const DocumentTable &table)
    {
        const QList<ReportColumn> &all = table.layout.columns;
        const QList<int> fields = fieldsOf(all, table.data);
        const QStringList captions = captionsOf(all);
        // The rows first, so that the columns fit the widest of their cells.
        QList<TableCells> lines{{Kind::Header, captions}};
        QList<double> sums(all.size(), 0.0);
        // Only the columns totalled are summed: a text read as a number
        // row after row costs more than the cell's own text.
        QList<bool> summed(all.size(), false);
        for (int i = 0; i < all.size(); ++i)
            summed[i] = table.layout.isTotal(all[i]);
        lines.reserve(table.data.rows.size() + 2);
        for (const QVariantList &row : table.data.rows) {
            QStringList texts;
            texts.reserve(all.size());
            for (int i = 0; i < all.size(); ++i) {
                texts << cellText(row[fields[i]], all[i]);
                if (summed[i])
                    sums[i] += row[fields[i]].toDouble();
            }
            lines.append({Kind::Row, std::move(texts)});
        }
        const bool totalled = !table.layout.totals.isEmpty();
        if (totalled)
            lines.append({Kind::GrandTotal, totalCells(all, table.layout, sums)});
        const TableColumns columns = tableColumns(all, lines);

        const qreal captionsHeight = cellsHeight(Kind::Header, captions, columns);
        // The captions do not stay alone at the foot of a page.
        room(captionsHeight + tableLineHeight);
        cells(Kind::Header, captions, columns, captionsHeight);
        for (qsizetype r = 1; r < lines.size(); ++r) {
            if (lines[r].kind != Kind::Row)
                continue;
            const qreal height = cellsHeight(Kind::Row, lines[r].cells, columns);
            if (m_top + height > bottom()) {
                startPage();
                cells(Kind::Header, captions, columns, captionsHeight);
            }
            cells(Kind::Row, lines[r].cells, columns, height);
        }
        if (totalled)
            totals(columns, table.layout, sums);
        if (!table.layout.recap.field.isEmpty())
            recap(table);
        m_top += blockGap;
    }

    // The pages, each built with its foot and number when it is first
    // asked for; the foots are filled alike on every page.
    ReportPages finish()
    {
        auto placed = std::make_shared<PlacedPages>();
        qreal top = footerTop();
        for (const QString &foot : m_layout.pageFoots) {
            const QString filled = fill(foot);
            const qreal height = textHeight(filled, QStringLiteral("small center"), printableWidth());
            ReportLine line{Kind::Text, {filled}, top, height};
            line.left = pageMargin;
            line.width = printableWidth();
            line.style = QStringLiteral("small center");
            placed->foot << line;
            top += height;
        }
        placed->numberTop = pageSizePoints().height() - pageMargin - tableLineHeight;
        placed->numberHeight = tableLineHeight;
        placed->tables = std::move(m_tables);
        placed->pages = std::move(m_pages);
        return ReportPages(std::move(placed));
    }

private:
    QString fill(const QString &text) const { return fillPlaceholders(text, m_formulas, m_data); }

    // Where the page's foot lines begin; the body ends above them. The
    // foots are filled from the same formulas and data on every page, so
    // they are measured once.
    qreal footerTop()
    {
        if (!m_footerTop) {
            qreal height = tableLineHeight;
            for (const QString &foot : m_layout.pageFoots)
                height += textHeight(fill(foot), QStringLiteral("small center"), printableWidth());
            m_footerTop = pageSizePoints().height() - pageMargin - height;
        }
        return *m_footerTop;
    }

    qreal bottom() { return footerTop() - blockGap; }

    void room(qreal height)
    {
        if (m_top + height > bottom())
            startPage();
    }

    // The first page opens with the document's texts and logo, every
    // further one with its page heading.
    void startPage()
    {
        m_pages.emplace_back();
        if (m_pages.size() > 1) {
            const qreal lowest = placeHeads(m_layout.pageHeads);
            m_top = m_layout.pageHeads.isEmpty() ? pageMargin : lowest + blockGap;
            return;
        }
        const qreal lowest = placeHeads(m_layout.heads);
        if (!m_layout.logo.field.isEmpty())
            addLogo();
        m_top = std::max(lowest + blockGap, pageMargin + m_layout.bodyTopMm * pointsPerMm);
    }

    // Places the texts at their places of the page; returns where the
    // lowest ends.
    qreal placeHeads(const QList<PlacedText> &heads)
    {
        qreal lowest = pageMargin;
        for (const PlacedText &head : heads) {
            const QString filled = fill(head.text);
            const qreal top = pageMargin + head.yMm * pointsPerMm;
            const qreal width = head.widthMm * pointsPerMm;
            const qreal height = textHeight(filled, head.style, width);
            addText(filled, head, top, width, height);
            lowest = std::max(lowest, top + height);
        }
        return lowest;
    }

    void addText(const QString &text, const PlacedText &placed, qreal top, qreal width, qreal height)
    {
        ReportLine line{Kind::Text, {text}, top, height};
        line.left = pageMargin + placed.xMm * pointsPerMm;
        line.width = width;
        line.style = placed.style;
        m_pages.last().append({line});
    }

    void addLogo()
    {
        const int field = m_data.requiredField(m_layout.logo.field);
        const QByteArray picture = m_data.rows.isEmpty() ? QByteArray() : m_data.rows.first()[field].toByteArray();
        if (picture.isEmpty())
            return;
        ReportLine line{Kind::Picture, {}, pageMargin + m_layout.logo.yMm * pointsPerMm,
                        m_layout.logo.heightMm * pointsPerMm};
        line.left = pageMargin + m_layout.logo.xMm * pointsPerMm;
        line.width = m_layout.logo.widthMm * pointsPerMm;
        line.picture = picture;
        m_pages.last().append({line});
    }

    // A table's columns as wide as their cells need, their cells placed on
    // the pages the table's lines are built on.
    TableColumns tableColumns(const QList<ReportColumn> &columns, const QList<TableCells> &lines)
    {
        TableColumns table{columns, columnWidths(columns, lines), {}, m_tables.size()};
        table.spans = columnSpans(table.widths, 0, tableLineHeight);
        PlacedPages::Table placed{table.widths, {}};
        for (const ReportColumn &column : columns)
            placed.isNumber << column.isNumber();
        m_tables << placed;
        return table;
    }

    // The height of a table line: long names and codes wrap.
    qreal cellsHeight(Kind kind, const QStringList &texts, const TableColumns &columns)
    {
        return m_heights.of(kind, texts, columns.spans, tableLineHeight);
    }

    void cells(Kind kind, const QStringList &texts, const TableColumns &columns)
    {
        cells(kind, texts, columns, cellsHeight(kind, texts, columns));
    }

    // A table line whose height (cellsHeight's) is known.
    void cells(Kind kind, const QStringList &texts, const TableColumns &columns, qreal height)
    {
        m_pages.last().append({ReportLine{kind, texts, m_top, height}, columns.placed});
        m_top += height;
    }

    // The texts of the sums under their columns; their caption spans the
    // columns before them.
    static QStringList totalCells(const QList<ReportColumn> &columns, const ReportLayout &layout,
                                  const QList<double> &sums)
    {
        QStringList texts;
        for (int i = 0; i < columns.size(); ++i)
            texts << (layout.isTotal(columns[i]) ? cellText(sums[i], columns[i]) : QString());
        return texts;
    }

    // The sums under their columns, captioned "Ukupno" across the columns
    // before the first sum.
    void totals(const TableColumns &table, const ReportLayout &layout, const QList<double> &sums)
    {
        ReportLine line = totalsLine(Kind::GrandTotal, QStringLiteral("Ukupno"), layout,
                                     totalCells(table.columns, layout, sums), table.widths);
        const qreal height = wrappedLineHeight(line.kind, line.cells, line.cellSpans, tableLineHeight);
        room(height);
        placeLine(line, m_top, height);
        m_pages.last().append({line, -1});
        m_top += height;
    }

    // The rows summed by the recap field's value, in the value's order.
    void recap(const DocumentTable &table)
    {
        const ReportLayout &layout = table.layout;
        QList<ReportColumn> columns{layout.recap};
        columns << layout.recapSums;
        const QList<int> fields = fieldsOf(columns, table.data);
        QMap<double, QList<double>> sums;
        QMap<double, QVariant> keys;
        for (const QVariantList &row : table.data.rows) {
            const QVariant key = row[fields[0]];
            QList<double> &sum = sums[key.toDouble()];
            keys.insert(key.toDouble(), key);
            sum.resize(layout.recapSums.size(), 0.0);
            for (int i = 0; i < layout.recapSums.size(); ++i)
                sum[i] += row[fields[i + 1]].toDouble();
        }
        m_top += blockGap;
        const QStringList captions = captionsOf(columns);
        QList<TableCells> lines{{Kind::Header, captions}};
        for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
            QStringList texts{cellText(keys.value(it.key()), columns[0])};
            for (int i = 0; i < layout.recapSums.size(); ++i)
                texts << cellText(it.value()[i], columns[i + 1]);
            lines.append({Kind::Row, texts});
        }
        const TableColumns placed = tableColumns(columns, lines);
        room(tableLineHeight * (sums.size() + 1));
        for (const TableCells &line : lines)
            cells(line.kind, line.cells, placed);
    }

    const ReportLayout &m_layout;
    QHash<QString, QString> m_formulas;
    const ReportData &m_data;
    QList<QList<PlacedPages::Line>> m_pages;
    QList<PlacedPages::Table> m_tables;
    qreal m_top = 0;
    TableLineHeights m_heights;
    std::optional<qreal> m_footerTop;
};

} // namespace

ReportPages layOutDocument(const ReportLayout &layout, const QHash<QString, QString> &formulas,
                          const ReportData &data, const QHash<QString, DocumentTable> &tables)
{
    DocumentPageBuilder pages(layout, formulas, data);
    for (const BodyItem &item : layout.body) {
        if (!item.isTable()) {
            pages.text(item.text);
            continue;
        }
        if (item.ownRows) {
            pages.table({layout, data});
            continue;
        }
        if (!tables.contains(item.subreport))
            throw Error(QStringLiteral("Izvještaj nema podizvještaja %1").arg(item.subreport));
        pages.table(tables.value(item.subreport));
    }
    return pages.finish();
}

ReportPages layOutReportPages(const ReportLayout &layout, const QHash<QString, QString> &formulas,
                              const ReportData &data, const QHash<QString, DocumentTable> &tables)
{
    if (layout.isLabels())
        return layOutLabels(layout, formulas, data);
    if (!layout.isDocument())
        return layOutPages(layout, titleOf(layout, formulas), data);
    return layOutDocument(layout, formulas, data, tables);
}

} // namespace velto::reports
