#pragma once

#include "reports/engine/layout.h"
#include "reports/engine/reportpages.h"
#include "reports/engine/storedlines.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// A long list's rows made into their cells, as the columns' formats show
// their values, measured for the columns' widths and kept compactly, by
// one of the threads that make them: the formatted values each thread
// keeps, and what its rows ask of the columns, are its own.
namespace velto::reports {

// Table lines kept apart, as a list's pages keep theirs: a list's rows
// are kept in the thread that makes them, and handed over so.
struct KeptLines
{
    // A few hundred rows' lines.
    StoredLines lines{qsizetype(1) << 16};
    KeptWrapping wrapping;
    // Of each line, its height in the widths of the pages shown, as the
    // thread that made it measured it; negative where it was not.
    std::vector<qreal> heights;

    void append(ReportLine::Kind kind, const QStringList &cells, qreal height = -1);
    // The lines `from` up to `to` of `other` after these.
    void append(const KeptLines &other, qsizetype from, qsizetype to);
};

// The height of the kept row `line` in these spans: one text line where
// each of its cells stays on one line or plainly fits its span (its cells
// not read back for it), else as `measuring` finds the cells as they are
// kept, which is how the pages measure it wherever it is measured.
qreal keptRowHeight(const StoredLines &lines, const KeptWrapping &wrapping, qsizetype line,
                    const QList<QRectF> &spans, TableLineHeights &measuring);

class RowCells
{
public:
    // The rows carry their values in the fields at `fieldOf` of each
    // column, the group's in `groupField` (none where negative).
    RowCells(const ReportLayout &layout, const QList<int> &fieldOf, int groupField);
    ~RowCells();
    RowCells(const RowCells &) = delete;
    RowCells &operator=(const RowCells &) = delete;

    void make(std::span<const QVariant> row);
    // The rows made after this are measured for their heights in these
    // cells' spans too (KeptLines::heights): those of the pages shown
    // while the rest of the rows come.
    void measureIn(const QList<QRectF> &spans);

    // The rows made since the last take.
    struct Made
    {
        KeptLines rows;
        // Of each row, each column's figure as its cell shows it (those
        // without a total left out), row after row.
        std::vector<double> shown;
        // The rows whose group's value is not the row's above them, by
        // their index among these, and the value; the first row always.
        std::vector<std::pair<qsizetype, QVariant>> groupsBegun;
        qsizetype count = 0;
    };
    Made take();

    // What every row made so far asks of the columns.
    const ColumnNeeds &needs() const { return m_needs; }

private:
    class FigureCells;

    const ReportLayout &m_layout;
    const QList<int> m_fieldOf;
    const int m_groupField;
    QList<bool> m_isTotal; // of each column
    QList<std::optional<int>> m_decimals; // its cells show, of each column
    ColumnNeeds m_needs;
    std::vector<std::unique_ptr<FigureCells>> m_figures; // of each column, a number column's
    QHash<QString, QString> m_dates; // the cells of the stored dates
    QStringList m_cells; // of the row being made
    std::optional<QList<QRectF>> m_spans; // the rows are measured in
    std::unique_ptr<TableLineHeights> m_heights;
    Made m_made;
    QVariant m_groupValue; // the last row's
};

} // namespace velto::reports
