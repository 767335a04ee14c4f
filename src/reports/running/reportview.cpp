#include "reports/running/reportview.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

namespace velto::reports {

namespace {
constexpr int gap = 12;
}

ReportView::ReportView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ReportView"));
}

void ReportView::setReport(Report report)
{
    m_report = std::move(report);
    resize(sizeHint());
    update();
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
    return QSize(qCeil(page.width()) + 2 * gap, pages * (qCeil(page.height()) + gap) + gap);
}

qreal ReportView::scale() const
{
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
}

} // namespace velto::reports
