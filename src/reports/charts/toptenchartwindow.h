#pragma once

#include "reports/charts/salesfigures.h"

#include <QWidget>

class QComboBox;
class QPushButton;

namespace velto::reports {

class SalesChart;

// The ten best articles ("Form73": by "10_ART_KOLICINA", "10_ART_ZARADA" or
// "10_ART_PROMET") or customers ("Form74": "10_KUP_ZARADA", "10_KUP_PROMET")
// of the warehouse in the year being posted, each row with all its sums.
// "Prihvati" draws the kind the opener gives; rows past the last ranked
// keep what they held. A drawing that fails says why and leaves the chart
// and title as they were.
class TopTenChartWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TopTenChartWindow(SalesSubject subject, QWidget *parent = nullptr);

    // Opens one more window of the subject with this kind and caption.
    static void open(SalesSubject subject, const QString &kind, const QString &caption);

    // The chart kind, read when the window draws.
    QString kind;

    QPushButton *const acceptButton;
    QComboBox *const styleCombo;
    SalesChart *const chart;

    // Draws the chart of the window's kind; another kind draws nothing.
    void prihvati();

private:
    void draw(SalesMeasure measure);

    const SalesSubject m_subject;
};

} // namespace velto::reports
