#pragma once

#include "reports/engine/layout.h"
#include "reports/engine/reportpagelist.h"
#include "reports/engine/reportpages.h"
#include "reports/engine/storedlines.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <optional>
#include <vector>

// A table of a document made from its rows as they come: each row is made
// into its cells, measured for the columns' widths and kept compactly
// (StoredLines), its totals and its recap summed, and the row itself let
// go; and where those rows fall on the document's pages in columns of
// given widths.
namespace velto::reports {

// The height of a document's table line of one text line.
constexpr qreal documentLineHeight = 14;

class DocumentTableRows
{
public:
    // The rows carry these fields. Throws velto::Error when a column or
    // the recap names a field they lack.
    DocumentTableRows(const ReportLayout &layout, const QStringList &fields);

    void add(const QVariantList &row);
    // The last row is in: the totals are measured for the widths too.
    void close();

    const ReportLayout &layout() const { return m_layout; }
    const QStringList &captions() const { return m_captions; }
    // The columns' widths the rows added (and the totals, once closed)
    // ask for.
    QList<qreal> widths() const { return m_needs.widths(); }
    qsizetype size() const { return m_lines.size(); }
    QStringList cells(qsizetype row) const { return m_lines.cells(row); }
    // The row's cells that may take more than one text line, the others
    // left empty: they alone can make it higher.
    QStringList wrappingCells(qsizetype row) const { return m_lines.cells(row, m_wrapping.of(row)); }
    // Whether the row plainly takes one text line in these spans
    // (KeptWrapping), its cells not read back.
    bool fitsOneLine(qsizetype row, const QList<QRectF> &spans) const { return m_wrapping.fitOneLine(row, spans); }
    // Whether the row begins a page of its own: its page break field
    // holds another value than the row before.
    bool opensPage(qsizetype row) const { return row < qsizetype(m_opensPage.size()) && m_opensPage[size_t(row)]; }
    // Whether each page of the data is a printed page.
    bool breaksPages() const { return m_breakField >= 0; }

    bool isTotalled() const { return !m_layout.totals.isEmpty(); }
    // The texts of the sums under their columns, empty where a column has
    // none.
    QStringList totalCells() const;
    bool isRecapped() const { return !m_layout.recap.field.isEmpty(); }
    // The recap's columns, and its lines: the captions, then a row of
    // sums for each value of the recap field, in the value's order.
    QList<ReportColumn> recapColumns() const;
    QList<TableCells> recapLines() const;

private:
    const ReportLayout m_layout;
    const QStringList m_captions;
    QList<int> m_fields; // of each column
    QList<bool> m_summed; // of each column
    QList<std::optional<int>> m_decimals; // its figures are shown with, of each column
    QList<double> m_sums; // of the rows as shown
    QList<int> m_recapFields; // the recap's field, then its sums'
    QMap<double, QList<double>> m_recapSums;
    QMap<double, QVariant> m_recapKeys;
    ColumnNeeds m_needs;
    StoredLines m_lines;
    KeptWrapping m_wrapping; // of each row
    int m_breakField = -1; // the page break's, where the layout has one
    QVariant m_breakValue; // of the row before
    std::vector<bool> m_opensPage; // of each row, where the layout breaks
    bool m_closed = false;
};

// Where a table begins and how far its pages reach: below what precedes
// it on its page, a further page's rows below that page's heading, and
// every page's rows above `bottom`.
struct TableGeometry
{
    qreal top = 0;
    qreal furtherTop = 0;
    qreal bottom = 0;
};

// The rows of a table laid out in columns of given widths: the captions
// open each of its pages, and they do not stay alone at the foot of the
// page the table begins on; a row that does not fit goes to the next page,
// and so does a row that opens a page of the data. A page of the data
// whose wrapped rows would run over its sheet keeps each of its rows to
// one text line instead (a book's page of entries stays one sheet with
// its carry rows at its foot); only rows that would not fit even so run
// on over further pages.
class TablePlacement
{
public:
    TablePlacement(const DocumentTableRows &rows, const QList<qreal> &widths, const TableGeometry &geometry,
                   TableLineHeights &heights);

    // Lays out up to `most` further rows of those added; whether every one
    // is laid out.
    bool layOut(const DocumentTableRows &rows, TableLineHeights &heights, qsizetype most);

    const QList<qreal> &widths() const { return m_widths; }
    // Whether the table begins on a page of its own, after the one it
    // follows.
    bool onNewPage() const { return m_onNewPage; }
    // The pages the rows laid out take.
    qsizetype pages() const { return qsizetype(m_starts.size()); }
    // The captions and rows on the table's page at this index, their
    // cells those of the pages' table `table`.
    QList<PlacedPages::Line> lines(const DocumentTableRows &rows, qsizetype page, qsizetype table) const;
    // Where what follows the table goes on its last page.
    qreal end() const { return m_top; }

private:
    qreal pageTop(qsizetype page) const;

    QList<qreal> m_widths;
    QList<QRectF> m_spans;
    TableGeometry m_geometry;
    qreal m_captionsHeight = 0;
    bool m_onNewPage = false;
    void keepPageOnOneLine();

    std::vector<qreal> m_heights; // of each row laid out
    std::vector<bool> m_oneLine; // of each row laid out: kept to one text line
    bool m_pageOnOneLine = false; // the last page's rows are kept so
    std::vector<qsizetype> m_starts; // the first row of each page
    qreal m_top = 0;
};

} // namespace velto::reports
