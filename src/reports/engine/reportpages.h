#pragma once

#include "reports/engine/layout.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/reportline.h"
#include "reports/engine/reportpagelist.h"

#include <QHash>
#include <QList>
#include <QFont>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

// The report laid out on pages and painted with Qt's painter. Pages are
// A4 portrait measured in points (1/72 inch); a painter scaled to its
// device draws them on screen, printer or PDF alike.
namespace velto::reports {

QSizeF pageSizePoints();
constexpr qreal pageMargin = 36;
constexpr qreal pointsPerMm = 72 / 25.4;
qreal printableWidth();

// A value as a column shows it: an ISO date as dd.mm.yyyy for "date", a
// number in the column's number format, else the text.
QString cellText(const QVariant &value, const ReportColumn &column);

// The decimals a column's figures are shown with; none where its cells
// show every digit, or no number.
std::optional<int> shownDecimals(const ReportColumn &column);
// A row's figure as its cell shows it, rounded to those decimals: what a
// total adds, so that the rows printed above it always make it.
double shownFigure(const QVariant &value, std::optional<int> decimals);

// The foot line "Stranica n od m" of the page at index `page` of `pages`;
// "Stranica n od …" while the count is not known (`pages` negative).
ReportLine pageNumberLine(qsizetype page, qsizetype pages, qreal top, qreal height);

// The smallest share of its font that a text kept on one line is shrunk
// to: 6 of a table's 9 points, about as small as a laser printer's figures
// stay legible.
constexpr qreal smallestTextScale = 2.0 / 3;

// A table cell's text as it is drawn: its lines in the cell and the scale
// of its font. A text without blanks (a number, a date, a code, a caption
// of one word) takes one line, its font shrunk as far as the cell's width
// asks, down to smallestTextScale; narrower still, it keeps that size and
// is cut at the cell's edges, since a figure broken onto two lines reads
// as another figure. Any other text wraps between words, and inside a
// word only where the word alone is wider than the cell, unless its line
// keeps to one text line (ReportLine::oneLine): then it is shrunk and cut
// as a figure is.
struct CellLines
{
    QStringList lines;
    qreal scale = 1;
};

// Whether a cell's text stays on one line: a number, a date, a code or a
// word has no blank to break at.
bool staysOnOneLine(const QString &text);
// The cells of a line that may take more than one text line, as bits (the
// first cell's the lowest; every bit set for a line of more than 64
// cells), so that a long report's lines are measured by those alone.
std::uint64_t wrappingCells(const QStringList &cells);

// The cells of many kept table lines that may take more than one text
// line (wrappingCells), each with the sum of its characters' advances,
// summed once as the line is kept: a line whose every such cell plainly
// fits its span by that sum takes one text line, as TableLineHeights
// finds it, and is laid out in any widths without its cells being read
// back.
class KeptWrapping
{
public:
    void add(ReportLine::Kind kind, const QStringList &cells);
    // The lines `from` up to `to` of `other` after these.
    void append(const KeptWrapping &other, qsizetype from, qsizetype to);
    // The line's wrapping cells, as wrappingCells gives them.
    std::uint64_t of(qsizetype line) const { return m_cells[size_t(line)]; }
    // Whether each of the line's wrapping cells plainly takes one text
    // line of its span, in the font of the line's kind.
    bool fitOneLine(qsizetype line, const QList<QRectF> &spans) const;
    // Nothing more is laid out: the sums are let go.
    void release();

private:
    std::vector<std::uint64_t> m_cells; // of each line
    std::vector<std::uint32_t> m_firstSum; // of each line, into m_sums
    // Of each wrapping cell, rounded up; negative where the sum cannot
    // tell (a character beyond those summed).
    std::vector<float> m_sums;
};

// Every cell of a table line (captions, row or totals) as it is drawn in
// the line's spans.
QList<CellLines> cellLinesOf(const ReportLine &line);

// The height of a table line with these cells in these spans: `oneLine`
// for a single text line, and the line spacing of its font for every
// further line that its longest cell wraps into (cellLinesOf).
qreal wrappedLineHeight(ReportLine::Kind kind, const QStringList &cells, const QList<QRectF> &spans, qreal oneLine);

class CharacterAdvances;

// The heights of the many table lines of one report, as wrappedLineHeight
// gives them: a line whose every cell has no blank or plainly fits its
// span by the widths of its characters (each measured once) takes one
// line without being laid out, a text of plain words is wrapped by its
// words' widths (each word measured once), and a text that must be laid
// out is laid out once for its font and width, so that a long report's
// rows are not shaped one by one.
class TableLineHeights
{
public:
    TableLineHeights();
    ~TableLineHeights();
    TableLineHeights(const TableLineHeights &) = delete;
    TableLineHeights &operator=(const TableLineHeights &) = delete;

    qreal of(ReportLine::Kind kind, const QStringList &cells, const QList<QRectF> &spans, qreal oneLine);

private:
    std::unique_ptr<CharacterAdvances> m_advances;
    // The text lines of the cells laid out, by the kind of line and the
    // cell's width.
    std::map<std::pair<int, qreal>, QHash<QString, qsizetype>> m_lines;
    // The line spacing of each kind of line's font.
    std::map<int, qreal> m_lineSpacings;
};

// The cells of one table line, for the columns' widths.
struct TableCells
{
    ReportLine::Kind kind;
    QStringList cells;
};

// The widths of a table's columns in points, from its lines added one by
// one (captions, rows, totals): the layout's widths, narrowed in
// proportion where together they are wider than the page; a column then
// narrower than the widest piece of its cells that cannot break (a word, a
// date, a unit, a number) at the lines' fonts takes the room it lacks
// from the columns with room to spare, so that nothing breaks inside a
// word while the page has room for it; where it has not, a text without
// blanks is shrunk to its cell (CellLines). What a line needs is kept, not
// the line: a long report's rows are measured as they are read, each
// repeated text of a column once.
class ColumnNeeds
{
public:
    explicit ColumnNeeds(const QList<ReportColumn> &columns);
    ~ColumnNeeds();
    ColumnNeeds(const ColumnNeeds &) = delete;
    ColumnNeeds &operator=(const ColumnNeeds &) = delete;

    // The cells whose bits are set in `added` (the first cell's the
    // lowest) were added in their columns before, as cells of the same
    // kind of line: a cell asks for nothing more the second time, and is
    // passed over.
    void add(ReportLine::Kind kind, const QStringList &cells, std::uint64_t added = 0);
    // What the lines added to `other`, of the same columns, ask for too.
    void include(const ColumnNeeds &other);
    QList<qreal> widths() const;

private:
    const QList<ReportColumn> m_columns;
    QList<qreal> m_needed; // the widest unbreakable piece of each column
    QList<qreal> m_twoLines; // the width that sets each column's texts in two lines at most
    std::vector<QSet<QString>> m_measuredRows; // the rows' texts of each column measured
    QStringList m_lastRowTexts; // of each column, the last row's
    std::unique_ptr<CharacterAdvances> m_advances;
};

// The widths of a table of these lines, as ColumnNeeds gives them.
QList<qreal> columnWidths(const QList<ReportColumn> &columns, const QList<TableCells> &lines);

// Whether a kind of line is a line of the table: captions, row or totals.
bool isTableLine(ReportLine::Kind kind);
// The height of a line of this kind that takes one text line.
qreal lineHeight(ReportLine::Kind kind);
// The height of a list's title: a long title wraps across the page rather
// than being cut.
qreal titleLineHeight(const QString &title);

// The columns' captions, in their order.
QStringList captionsOf(const QList<ReportColumn> &columns);

// The cells of columns of these widths from the left margin.
QList<QRectF> columnSpans(const QList<qreal> &widths, qreal top, qreal height);

// A totals line of a table of the layout's columns in these widths, at the
// top of the page until placeLine places it: every sum (`sums`, a text per
// column, empty where the column has none) under its column, and the
// caption across the first column without a sum and those without one
// after it, so that "Sveukupno" is not squeezed into a narrow first
// column.
ReportLine totalsLine(ReportLine::Kind kind, const QString &caption, const ReportLayout &layout,
                      const QStringList &sums, const QList<qreal> &widths);

// Places a line that carries its cells' spans at this top and height.
void placeLine(ReportLine &line, qreal top, qreal height);

// The font of a document text of this style ("bold big").
QFont textFont(const QString &style);
// The height a document text takes in its width.
qreal textHeight(const QString &text, const QString &style, qreal width);

// Every page has the title and the column captions at the top and its
// number at the bottom; rows, group headings and totals follow in between.
// Throws velto::Error when a column names a field the data lacks.
ReportPages layOutPages(const ReportLayout &layout, const QString &title, const ReportData &data);

// Paints one page in points from the painter's origin.
void paintPage(QPainter &painter, const ReportPage &page);

} // namespace velto::reports
