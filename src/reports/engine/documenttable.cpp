/*
 * Turns a document's rows into table cells one at a time, and works out on which page and at what
 * height each of them falls. DocumentTableRows::add() keeps a row's cells and adds its figures to
 * the totals and the recap; close() then has the totals measured, so it comes after the last row.
 * TablePlacement is given the widths and reads the kept cells back: layOut() settles heights and
 * page starts, and lines() builds a page from them. A placement remembers rows by their index, so
 * it must be handed the same rows object each time.
 */
#include "reports/engine/documenttable.h"

#include <algorithm>

namespace velto::reports {

using Kind = ReportLine::Kind;

DocumentTableRows::DocumentTableRows(const ReportLayout &layout, const QStringList &fields)
    : m_layout(layout)
    , m_captions(captionsOf(layout.columns))
    , m_sums(layout.columns.size(), 0.0)
    , m_needs(layout.columns)
{
    // Holds the fields without rows, so that names become places in a row once here and add() can
    // index each row directly.
    const ReportData names{fields, {}};
    // Only the columns totalled are summed: a text read as a number row
    // after row costs more than the cell's own text.
    for (const ReportColumn &column : layout.columns) {
        m_fields << names.requiredField(column.field);
        m_summed << layout.isTotal(column);
        m_decimals << shownDecimals(column);
    }
    if (isRecapped())
        for (const ReportColumn &column : recapColumns())
            m_recapFields << names.requiredField(column.field);
    if (!layout.pageBreak.isEmpty())
        m_breakField = names.requiredField(layout.pageBreak);
    m_needs.add(Kind::Header, m_captions);
}

void DocumentTableRows::add(const QVariantList &row)
{
    const QList<ReportColumn> &columns = m_layout.columns;
    QStringList cells;
    cells.reserve(columns.size());
    for (int i = 0; i < columns.size(); ++i) {
        cells << cellText(row[m_fields[i]], columns[i]);
        // Sums the figures as shown, so that the total agrees with the printed column: with two
        // decimals, 1.006 twice counts as 1.01 twice and gives 2.02.
        if (m_summed[i])
            m_sums[i] += shownFigure(row[m_fields[i]], m_decimals[i]);
    }
    m_needs.add(Kind::Row, cells);
    m_wrapping.add(Kind::Row, cells);
    m_lines.append(Kind::Row, cells);
    if (m_breakField >= 0) {
        const QVariant &value = row[m_breakField];
        // The first row never opens a page, having no row before it: values A, A, B give false,
        // false, true.
        m_opensPage.push_back(!m_opensPage.empty() && value != m_breakValue);
        m_breakValue = value;
    }
    if (!isRecapped())
        return;
    const QVariant key = row[m_recapFields[0]];
    QList<double> &sums = m_recapSums[key.toDouble()];
    m_recapKeys.insert(key.toDouble(), key);
    // A recap value met for the first time has an empty list, which is filled with zeros here; for
    // later rows this changes nothing.
    sums.resize(m_recapFields.size() - 1, 0.0);
    for (qsizetype i = 1; i < m_recapFields.size(); ++i)
        sums[i - 1] += row[m_recapFields[i]].toDouble();
}

void DocumentTableRows::close()
{
    if (m_closed)
        return;
    if (isTotalled())
        m_needs.add(Kind::GrandTotal, totalCells());
    m_closed = true;
}

QStringList DocumentTableRows::totalCells() const
{
    QStringList texts;
    for (int i = 0; i < m_layout.columns.size(); ++i)
        texts << (m_summed[i] ? cellText(m_sums[i], m_layout.columns[i]) : QString());
    return texts;
}

QList<ReportColumn> DocumentTableRows::recapColumns() const
{
    QList<ReportColumn> columns{m_layout.recap};
    return columns << m_layout.recapSums;
}

QList<TableCells> DocumentTableRows::recapLines() const
{
    const QList<ReportColumn> columns = recapColumns();
    QList<TableCells> lines{{Kind::Header, captionsOf(columns)}};
    for (auto it = m_recapSums.cbegin(); it != m_recapSums.cend(); ++it) {
        QStringList texts{cellText(m_recapKeys.value(it.key()), columns[0])};
        for (qsizetype i = 0; i < it.value().size(); ++i)
            texts << cellText(it.value()[i], columns[i + 1]);
        lines.append({Kind::Row, texts});
    }
    return lines;
}

// The new page is decided from m_captionsHeight, so that member must stay declared before
// m_onNewPage. With a top of 700, captions of 14 and a bottom of 720, 700 + 14 + 14 is past 720
// and the table begins on the next page.
TablePlacement::TablePlacement(const DocumentTableRows &rows, const QList<qreal> &widths,
                               const TableGeometry &geometry, TableLineHeights &heights)
    : m_widths(widths)
    , m_spans(columnSpans(widths, 0, documentLineHeight))
    , m_geometry(geometry)
    , m_captionsHeight(heights.of(Kind::Header, rows.captions(), m_spans, documentLineHeight))
    // The captions take a row with them.
    , m_onNewPage(geometry.top + m_captionsHeight + documentLineHeight > geometry.bottom)
{
    // Page 0 exists even without rows, so an empty table still shows its captions.
    m_starts.push_back(0);
    m_top = pageTop(0) + m_captionsHeight;
}

qreal TablePlacement::pageTop(qsizetype page) const
{
    return page == 0 && !m_onNewPage ? m_geometry.top : m_geometry.furtherTop;
}

// Shrinks the rows already on the last page and moves m_top up by what they give back; earlier
// pages keep their heights.
void TablePlacement::keepPageOnOneLine()
{
    for (auto r = size_t(m_starts.back()); r < m_heights.size(); ++r)
        if (m_heights[r] > documentLineHeight) {
            m_top -= m_heights[r] - documentLineHeight;
            m_heights[r] = documentLineHeight;
            m_oneLine[r] = true;
        }
    m_pageOnOneLine = true;
}

bool TablePlacement::layOut(const DocumentTableRows &rows, TableLineHeights &heights, qsizetype most)
{
    for (auto r = qsizetype(m_heights.size()); r < rows.size() && most > 0; ++r, --most) {
        const qreal wrapped = rows.fitsOneLine(r, m_spans)
            ? documentLineHeight
            : heights.of(Kind::Row, rows.wrappingCells(r), m_spans, documentLineHeight);
        const bool opens = r > m_starts.back() && rows.opensPage(r);
        // With a bottom of 700 and m_top at 690, a row of 28 does not fit. If an earlier row
        // shrinks from 28 to 14, m_top falls to 676 and this row, kept to 14, ends at 690 on the
        // same page.
        if (!opens && !m_pageOnOneLine && rows.breaksPages() && m_top + wrapped > m_geometry.bottom)
            keepPageOnOneLine();
        qreal height = m_pageOnOneLine ? documentLineHeight : wrapped;
        if (opens || m_top + height > m_geometry.bottom) {
            m_starts.push_back(r);
            m_top = m_geometry.furtherTop + m_captionsHeight;
            m_pageOnOneLine = false;
            height = wrapped;
        }
        m_heights.push_back(height);
        m_oneLine.push_back(height < wrapped);
        m_top += height;
    }
    return qsizetype(m_heights.size()) == rows.size();
}

// Tops are added up anew from the stored heights. The last page is final only once layOut() has
// placed the rows that follow, as it may still shrink that page's rows.
QList<PlacedPages::Line> TablePlacement::lines(const DocumentTableRows &rows, qsizetype page, qsizetype table) const
{
    const qsizetype from = m_starts[size_t(page)];
    const qsizetype to = page + 1 < pages() ? m_starts[size_t(page + 1)] : qsizetype(m_heights.size());
    QList<PlacedPages::Line> placed;
    placed.reserve(to - from + 1);
    qreal top = pageTop(page);
    placed.append({ReportLine{Kind::Header, rows.captions(), top, m_captionsHeight}, table});
    top += m_captionsHeight;
    for (qsizetype r = from; r < to; ++r) {
        const qreal height = m_heights[size_t(r)];
        ReportLine line{Kind::Row, rows.cells(r), top, height};
        line.oneLine = m_oneLine[size_t(r)];
        placed.append({line, table});
        top += height;
    }
    return placed;
}

} // namespace velto::reports
