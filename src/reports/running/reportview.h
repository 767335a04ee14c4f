#pragma once

#include "reports/engine/report.h"

#include <QWidget>

namespace velto::reports {

// The pages of a report one below another on a grey ground, at a zoom in
// percent of their printed size.
class ReportView : public QWidget
{
    Q_OBJECT
public:
    explicit ReportView(QWidget *parent = nullptr);

    void setReport(Report report);
    const Report &report() const { return m_report; }

    void setZoom(int percent);
    int zoom() const { return m_zoom; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Device pixels per point at the current zoom.
    qreal scale() const;
    QRectF pageRect(int page) const;

    Report m_report;
    int m_zoom = 100;
};

} // namespace velto::reports
