/*
 * Places one framed label for each row of the data on a grid, from sizes the layout gives in
 * millimetres. The grid is worked out once; a row's index then gives its page and its cell there.
 * The texts are filled with that row as the marks' first and stacked so that none begins above the
 * end of the one before. A label's lines go to the page in a fixed order: frame, texts, barcode.
 */
#include "reports/engine/labelpages.h"

#include "reports/engine/placeholders.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace velto::reports {

namespace {

using Kind = ReportLine::Kind;

// Room between labels, so that they can be cut apart.
constexpr qreal labelGap = 4;

// The frame is an empty text line in the box style, as large as the label; it takes no part in the
// stacking of the texts.
ReportLine labelFrame(const QRectF &label)
{
    ReportLine frame{Kind::Text, {QString()}, label.top(), label.height()};
    frame.left = label.left();
    frame.width = label.width();
    frame.style = QStringLiteral("box");
    return frame;
}

} // namespace

QList<ReportPage> layOutLabels(const ReportLayout &layout, const QHash<QString, QString> &formulas,
                               const ReportData &data)
{
    const qreal width = std::min(layout.labelWidthMm * pointsPerMm, printableWidth());
    const qreal height = std::min(layout.labelHeightMm * pointsPerMm, pageSizePoints().height() - 2 * pageMargin);
    // The last label needs no gap after it, so one gap is added to the room: 500 points hold (500
    // + 4) / (122 + 4) = 4 labels of 122. A label is never wider than the page, and at least one
    // is placed.
    const int across = std::max(1, int((printableWidth() + labelGap) / (width + labelGap)));
    const int down = std::max(1, int((pageSizePoints().height() - 2 * pageMargin + labelGap) / (height + labelGap)));
    const int barcodeField = layout.barcode.field.isEmpty() ? -1 : data.requiredField(layout.barcode.field);

    QStringList texts;
    for (const PlacedText &placed : layout.labelTexts)
        texts << placed.text;
    TextMarks marks(data.fields, texts);
    // Each text's height at its width, by what it says: the sender's lines
    // are the same on every label, and measuring a text lays it out.
    QList<QHash<QString, std::pair<qreal, qreal>>> heights(layout.labelTexts.size());
    const qsizetype linesOfLabel = 1 + layout.labelTexts.size() + (barcodeField >= 0 ? 1 : 0);
    QList<ReportPage> pages;
    // Rounds up: 25 rows at 12 to a page give (25 + 11) / 12 = 3 pages.
    pages.reserve((data.rows.size() + across * down - 1) / (across * down));
    for (qsizetype i = 0; i < data.rows.size(); ++i) {
        const qsizetype onPage = i % (across * down);
        if (onPage == 0) {
            pages.append(ReportPage());
            pages.last().lines.reserve(std::min<qsizetype>(across * down, data.rows.size() - i) * linesOfLabel);
        }
        // With 3 labels across, place 7 is column 1 of row 2, both counted from 0.
        const QRectF label(pageMargin + qreal(onPage % across) * (width + labelGap),
                           pageMargin + qreal(onPage / across) * (height + labelGap), width, height);
        ReportPage &page = pages.last();
        page.lines << labelFrame(label);

        // The label's own row is the first row its marks read.
        marks.startOver();
        marks.add(data.rows[i]);
        qreal below = label.top();
        for (qsizetype t = 0; t < layout.labelTexts.size(); ++t) {
            const PlacedText &placed = layout.labelTexts[t];
            const QString text = marks.fill(placed.text, formulas);
            const qreal textWidth = std::min(placed.widthMm * pointsPerMm, label.right() - label.left());
            // A text keeps its own place unless the one before reaches lower; then it is pushed
            // down.
            const qreal top = std::max(label.top() + placed.yMm * pointsPerMm, below);
            auto measured = heights[t].find(text);
            // A height holds only for the width it was measured at, and right less left may round
            // differently from one label to another.
            if (measured == heights[t].end() || measured->first != textWidth)
                measured = heights[t].insert(text, {textWidth, textHeight(text, placed.style, textWidth)});
            ReportLine line{Kind::Text, {text}, top, measured->second};
            line.left = label.left() + placed.xMm * pointsPerMm;
            line.width = textWidth;
            line.style = placed.style;
            below = top + line.height;
            page.lines << std::move(line);
        }
        if (barcodeField >= 0) {
            const LogoPlace &place = layout.barcode;
            // The barcode stays at its place in the label, however far the texts were pushed down.
            ReportLine bars{Kind::Barcode, {data.rows[i][barcodeField].toString()},
                            label.top() + place.yMm * pointsPerMm, place.heightMm * pointsPerMm};
            bars.left = label.left() + place.xMm * pointsPerMm;
            bars.width = place.widthMm * pointsPerMm;
            page.lines << std::move(bars);
        }
    }
    return pages;
}

} // namespace velto::reports
