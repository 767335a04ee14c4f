/*
 * Keeps a table of values by series and row and draws it with Qt Charts in the style chosen.
 * Changes to values, labels or style are only stored, and redraw builds the series and axes anew
 * from them, so callers set everything first and redraw once. The title is the exception and shows
 * at once. The style names serve both as the entries of the list and as the keys that turn a pick
 * back into a style.
 */
#include "reports/charts/saleschart.h"

#include "core/numberformat.h"
#include "kit/controls.h"

#include <QApplication>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QClipboard>
#include <QComboBox>
#include <QLineSeries>
#include <QLocale>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

#include <algorithm>

namespace velto::reports {

namespace {

struct ChartStyleName
{
    ChartStyle style;
    const char *name;
};

// The order here is the order in the list. Names must be unique, since the look-up returns the
// first match.
const ChartStyleName chartStyleTable[] = {
    { ChartStyle::Bars3D, "3D stupci" },
    { ChartStyle::Bars, "2D stupci" },
    { ChartStyle::Line3D, "3D crta" },
    { ChartStyle::Line, "2D crta" },
    { ChartStyle::Area3D, "3D površina" },
    { ChartStyle::Area, "2D površina" },
    { ChartStyle::Step3D, "3D korak" },
    { ChartStyle::Step, "2D korak" },
    { ChartStyle::Pie, "2D pita" },
};

// The chart is flat in every style; these differ from their 2D counterparts by the drop shadow
// alone.
bool isThreeDimensional(ChartStyle style)
{
    return style == ChartStyle::Bars3D || style == ChartStyle::Line3D || style == ChartStyle::Area3D
        || style == ChartStyle::Step3D;
}

} // namespace

const QStringList &chartStyleNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const ChartStyleName &entry : chartStyleTable)
            list.append(QString::fromUtf8(entry.name));
        return list;
    }();
    return names;
}

std::optional<ChartStyle> chartStyleNamed(const QString &text)
{
    for (const ChartStyleName &entry : chartStyleTable)
        if (text == QString::fromUtf8(entry.name))
            return entry.style;
    return std::nullopt;
}

QComboBox *chartStyleList(QWidget *parent)
{
    return kit::choiceList(parent, "Combo1", chartStyleNames(), "Izaberite tip grafikona");
}

SalesChart::SalesChart(const QStringList &rows, const QStringList &series, QWidget *parent)
    : QChartView(parent)
    , m_rows(rows)
    , m_series(series)
{
    setObjectName(QStringLiteral("Graph1"));
    setFocusPolicy(Qt::StrongFocus);
    setRenderHint(QPainter::Antialiasing);
    // Each series gets one null value per row. Null means not yet set and is told apart from zero
    // when drawing.
    for (qsizetype i = 0; i < series.size(); ++i)
        m_values.append(QList<QVariant>(rows.size()));
    chart()->setLocalizeNumbers(true);
    chart()->setLocale(QLocale(QLocale::Croatian, QLocale::Croatia));
    redraw();
}

QString SalesChart::title() const
{
    return chart()->title();
}

void SalesChart::setRowLabel(int row, const QString &label)
{
    if (row >= 0 && row < m_rows.size())
        m_rows[row] = label;
}

// The table is held by series first, the reverse of the argument order. A position outside it is
// ignored.
void SalesChart::setValue(int row, int series, double value)
{
    if (series >= 0 && series < m_values.size() && row >= 0 && row < m_rows.size())
        m_values[series][row] = value;
}

void SalesChart::setTitle(const QString &title)
{
    chart()->setTitle(title);
}

void SalesChart::setStyle(ChartStyle style)
{
    m_style = style;
}

// A text that names no style keeps the present one, and the chart is still redrawn.
void SalesChart::chooseStyle(const QString &text)
{
    if (const std::optional<ChartStyle> style = chartStyleNamed(text))
        m_style = *style;
    redraw();
}

void SalesChart::redraw()
{
    QChart *c = chart();
    c->removeAllSeries();
    for (QAbstractAxis *axis : c->axes())
        c->removeAxis(axis);
    c->setDropShadowEnabled(isThreeDimensional(m_style));
    // One series needs no legend, except in a pie, where the legend names the slices.
    c->legend()->setVisible(m_series.size() > 1 || m_style == ChartStyle::Pie);

    // A pie shows the first series only and needs no axes, hence the early return.
    if (m_style == ChartStyle::Pie) {
        auto *pie = new QPieSeries;
        for (int row = 0; row < m_rows.size(); ++row) {
            const QVariant cell = value(row, 0);
            // A slice cannot stand for nothing or less: of 100, 0 and -5 only the 100 gets one.
            if (!cell.isNull() && cell.toDouble() > 0)
                pie->append(m_rows[row] + QStringLiteral(": ")
                        + core::formatNumber(cell.toDouble(), QStringLiteral("#,##0.00")),
                    cell.toDouble());
        }
        c->addSeries(pie);
        return;
    }

    auto *categories = new QBarCategoryAxis;
    categories->append(m_rows);
    auto *values = new QValueAxis;
    values->setLabelFormat(QStringLiteral("%.2f"));
    c->addAxis(categories, Qt::AlignBottom);
    c->addAxis(values, Qt::AlignLeft);
    // Both bounds start at zero, so the axis always includes it: values from 20 to 80 give 0 to
    // 80, and -5 to -2 give -5 to 0.
    double low = 0;
    double high = 0;
    for (const QList<QVariant> &column : m_values)
        for (const QVariant &cell : column)
            if (!cell.isNull()) {
                low = std::min(low, cell.toDouble());
                high = std::max(high, cell.toDouble());
            }
    // With no values, or only zeros, both bounds are 0 and the range becomes 0 to 1 instead of an
    // empty one.
    values->setRange(low, high > low ? high : low + 1);
    values->applyNiceNumbers();

    if (m_style == ChartStyle::Bars || m_style == ChartStyle::Bars3D) {
        auto *bars = new QBarSeries;
        for (int s = 0; s < m_series.size(); ++s) {
            auto *set = new QBarSet(m_series[s]);
            // A null is appended as 0, because a bar finds its category by its position in the
            // set; leaving it out would shift the later bars.
            for (const QVariant &cell : m_values[s])
                set->append(cell.toDouble());
            bars->append(set);
        }
        // The series must belong to the chart before an axis can be attached to it.
        c->addSeries(bars);
        bars->attachAxis(categories);
        bars->attachAxis(values);
        return;
    }

    const bool step = m_style == ChartStyle::Step || m_style == ChartStyle::Step3D;
    const bool area = m_style == ChartStyle::Area || m_style == ChartStyle::Area3D;
    for (int s = 0; s < m_series.size(); ++s) {
        auto *line = new QLineSeries;
        line->setName(m_series[s]);
        for (int row = 0; row < m_rows.size(); ++row) {
            const QVariant cell = m_values[s][row];
            // Points carry their own x, so an unset row can be left out; the line then joins its
            // neighbours directly.
            if (cell.isNull())
                continue;
            // A category reaches half a unit to each side of its number. Row 2 with 7 gives (1.5,
            // 7) and (2.5, 7); row 3 with 4 starts at (2.5, 4), which makes the upright of the
            // step.
            if (step) {
                line->append(row - 0.5, cell.toDouble());
                line->append(row + 0.5, cell.toDouble());
            } else {
                line->append(row, cell.toDouble());
            }
        }
        QAbstractSeries *drawn = line;
        if (area) {
            // The line becomes the upper edge of the area, and only the area is added to the
            // chart.
            auto *filled = new QAreaSeries(line);
            filled->setName(m_series[s]);
            drawn = filled;
        }
        c->addSeries(drawn);
        drawn->attachAxis(categories);
        drawn->attachAxis(values);
    }
}

void SalesChart::copyToClipboard()
{
    // Copies the view as a picture of its present size and look, not the figures behind it.
    QApplication::clipboard()->setImage(grab().toImage());
}

} // namespace velto::reports
