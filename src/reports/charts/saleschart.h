#pragma once

#include <QChartView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class QComboBox;

namespace velto::reports {

// The nine styles a sales chart is drawn in, in the order of the windows'
// style list.
enum class ChartStyle { Bars3D, Bars, Line3D, Line, Area3D, Area, Step3D, Step, Pie };

// The style list's texts, "3D stupci" to "2D pita".
const QStringList &chartStyleNames();
// The style of a text of that list, compared exactly; none for another.
std::optional<ChartStyle> chartStyleNamed(const QString &text);

// The style list of a chart window (Combo1): the nine texts, none chosen.
QComboBox *chartStyleList(QWidget *parent);

// The chart of a sales window (Graph1): a grid of labelled rows and one or
// more series with a title, drawn in one of the nine styles. A cell without
// a value draws as nothing (as zero in bars). The three-dimensional styles
// draw their flat kin with a shadow; a pie draws the first series.
class SalesChart : public QChartView
{
    Q_OBJECT
public:
    // A grid of these rows, all without values, and these series.
    SalesChart(const QStringList &rows, const QStringList &series, QWidget *parent = nullptr);

    int rowCount() const { return int(m_rows.size()); }
    int seriesCount() const { return int(m_series.size()); }
    QString rowLabel(int row) const { return m_rows.value(row); }
    // The value of a cell, row and series from 0; null while it has none.
    QVariant value(int row, int series) const { return m_values.value(series).value(row); }
    QString title() const;
    ChartStyle style() const { return m_style; }

    void setRowLabel(int row, const QString &label);
    void setValue(int row, int series, double value);
    void setTitle(const QString &title);
    void setStyle(ChartStyle style);
    // Takes the style of a text of the style list and draws anew; another
    // text only draws anew.
    void chooseStyle(const QString &text);

    // Draws the grid anew as it now stands.
    void redraw();

    // Puts the chart as an image on the clipboard.
    void copyToClipboard();

private:
    QStringList m_rows;
    QStringList m_series;
    QList<QList<QVariant>> m_values; // per series, per row
    ChartStyle m_style = ChartStyle::Bars;
};

} // namespace velto::reports
