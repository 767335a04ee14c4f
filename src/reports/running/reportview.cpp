/*
 * Paints a report's pages in one column and drives the reading of a report that is still growing.
 * A single-shot timer calls readOn, which reads one step, grows the widget and starts the timer
 * again until the reading is complete. The first paint and the timer take turns through m_painted,
 * so a visible view shows its first pages before reading on.
 */
#include "reports/running/reportview.h"

#include "db/error.h"
#include "kit/messages.h"
#include "reports/engine/listreading.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QtMath>

#include <utility>

namespace velto::reports {

namespace {
// In device pixels, so it stays the same at every zoom.
constexpr int gap = 12;
}

ReportView::ReportView(QWidget *parent)
    : QWidget(parent)
    , m_reading(new QTimer(this))
{
    setObjectName(QStringLiteral("ReportView"));
    // Pages added below repaint only themselves.
    setAttribute(Qt::WA_StaticContents);
    m_reading->setSingleShot(true);
    // Zero lets the timer fire on the next turn of the event loop, so input and painting get their
    // turn between steps.
    m_reading->setInterval(0);
    connect(m_reading, &QTimer::timeout, this, &ReportView::readOn);
}

ReportView::~ReportView()
{
    stopReading();
}

void ReportView::setReport(Report report)
{
    // Has to come before the assignment, while m_report still holds the old reading.
    stopReading();
    m_report = std::move(report);
    m_painted = false;
    resize(sizeHint());
    update();
    if (m_report.reading)
        m_reading->start();
}

void ReportView::readOn()
{
    // The timer is not started again here; paintEvent does that after the first paint. A hidden
    // view reads on without waiting.
    if (isVisible() && !m_painted)
        return;
    // Stays true when readMore throws, so a failed reading is not tried again and the pages
    // already there remain.
    bool complete = true;
    try {
        complete = m_report.reading->readMore(rowsAStep);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    resize(sizeHint());
    if (!complete) {
        m_reading->start();
        return;
    }
    // Every page now says how many there are.
    update();
}

void ReportView::stopReading()
{
    m_reading->stop();
    if (m_report.reading)
        m_report.reading->stop();
}

void ReportView::setZoom(int percent)
{
    m_zoom = percent;
    resize(sizeHint());
    update();
}

QSize ReportView::sizeHint() const
{
    const QSizeF page = pageSizePoints() * scale();
    const int pages = int(m_report.pages.size());
    // Three pages 800 pixels high need 3 * (800 + 12) + 12 = 2448 pixels.
    return QSize(qCeil(page.width()) + 2 * gap, pages * (qCeil(page.height()) + gap) + gap);
}

qreal ReportView::scale() const
{
    // A point is 1/72 inch: at 96 dpi and 150 percent it takes 1.5 * 96 / 72 = 2 pixels.
    return m_zoom / 100.0 * logicalDpiX() / 72.0;
}

QRectF ReportView::pageRect(int page) const
{
    const QSizeF size = pageSizePoints() * scale();
    return QRectF(QPointF(gap, gap + page * (qCeil(size.height()) + gap)), size);
}

void ReportView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::gray);
    for (int i = 0; i < m_report.pages.size(); ++i) {
        const QRectF page = pageRect(i);
        if (!page.intersects(event->rect()))
            continue;
        painter.fillRect(page, Qt::white);
        painter.save();
        painter.translate(page.topLeft());
        painter.scale(scale(), scale());
        paintPage(painter, m_report.pages[i]);
        painter.restore();
    }
    // Only the first paint since setReport starts the timer; later ones find m_painted set.
    if (!std::exchange(m_painted, true) && m_report.reading && !m_report.reading->isComplete())
        m_reading->start();
}

} // namespace velto::reports
