#include "kit/proportions.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace velto::kit {

Proportions::Proportions(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

Proportions &Proportions::place(QWidget *control, double left, double top, double width, double height)
{
    m_shares.append({control, left, top, width, height});
    m_window->setMinimumSize(minimumSize());
    return *this;
}

namespace {

// The narrowest a control may get: a caption or a check box's text may be
// cut short, a button's caption must stay readable, a field keeps its own
// smallest width.
int smallestWidth(const QWidget *control)
{
    int width = control->minimumWidth();
    if (qobject_cast<const QLabel *>(control))
        return width;
    const QFontMetrics metrics = control->fontMetrics();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        if (button->isCheckable() && !qobject_cast<const QPushButton *>(control))
            return std::max(width, control->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control)
                                       + 2 * metrics.averageCharWidth());
        return std::max(width, metrics.horizontalAdvance(button->text()) + 2 * metrics.averageCharWidth());
    }
    return std::max(width, control->minimumSizeHint().width());
}

// The height of a control that keeps its own, at this width: its size
// hint, or what its text needs when it wraps it, within the least and most
// height it allows.
int ownHeight(const QWidget *control, int width)
{
    int height = control->sizeHint().height();
    if (control->hasHeightForWidth())
        height = std::max(height, control->heightForWidth(width));
    return std::clamp(height, control->minimumHeight(), control->maximumHeight());
}

} // namespace

QSize Proportions::minimumSize() const
{
    // A share of the window needs window = control / share.
    const auto needed = [](int control, double share) { return share > 0 ? int(std::ceil(control / share)) : 0; };
    int width = 0;
    int height = 0;
    for (const Share &share : m_shares) {
        if (!share.control || !share.control->isVisibleTo(m_window))
            continue;
        width = std::max(width, needed(smallestWidth(share.control), share.width));
        if (share.height > 0) {
            // A box whose lines wrap needs the height of its lines.
            int smallest = std::max(share.control->minimumHeight(), share.control->minimumSizeHint().height());
            if (share.control->hasHeightForWidth())
                smallest = std::max(smallest, share.control->heightForWidth(qRound(share.width * m_window->width())));
            height = std::max(height, needed(smallest, share.height));
            continue;
        }
        // A control of its own height must end before the nearest control
        // below it that shares some of its width, and inside the window.
        double room = 1.0 - share.top;
        for (const Share &below : m_shares) {
            if (below.control && below.control->isVisibleTo(m_window) && below.top > share.top
                && below.left < share.left + share.width && share.left < below.left + below.width)
                room = std::min(room, below.top - share.top);
        }
        const int own = ownHeight(share.control, qRound(share.width * m_window->width()));
        height = std::max(height, needed(own + 1, room)); // + rounding
    }
    return {width, height};
}

void Proportions::apply()
{
    const double w = m_window->width();
    const double h = m_window->height();
    for (const Share &share : std::as_const(m_shares)) {
        if (!share.control)
            continue;
        // Edges rounded, not lengths: controls that meet in shares meet in
        // pixels too, without covering each other.
        const int left = qRound(share.left * w);
        const int top = qRound(share.top * h);
        const int width = qRound((share.left + share.width) * w) - left;
        const int height
            = share.height > 0 ? qRound((share.top + share.height) * h) - top : ownHeight(share.control, width);
        share.control->setGeometry(left, top, width, height);
    }
}

void Proportions::layOutIn(QWidget *surface)
{
    m_window->removeEventFilter(this);
    setParent(surface);
    m_window = surface;
    surface->installEventFilter(this);
    surface->setMinimumSize(minimumSize());
}

bool Proportions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show)
        m_window->setMinimumSize(minimumSize()); // controls shown or hidden since
    if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        apply();
    return QObject::eventFilter(watched, event);
}

} // namespace velto::kit
