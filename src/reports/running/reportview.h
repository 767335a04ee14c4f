#pragma once

#include "reports/engine/report.h"

#include <QWidget>

class QTimer;

namespace velto::reports {

// The pages of a report one below another on a grey ground, at a zoom in
// percent of their printed size. A report still being read is read on in
// steps between the events of the program, its pages added as they come;
// the reading stops when the view goes or shows another report.
class ReportView : public QWidget
{
    Q_OBJECT
public:
    explicit ReportView(QWidget *parent = nullptr);
    ~ReportView() override;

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

    // Reads the next step of the report, then waits for the next turn of
    // the event loop until the pages are complete. A view on screen first
    // paints the pages it has: the next step may be a long statement.
    void readOn();
    void stopReading();

    Report m_report;
    int m_zoom = 100;
    QTimer *m_reading;
    bool m_painted = false; // since the report was set
};

} // namespace velto::reports
