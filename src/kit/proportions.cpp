#include "kit/proportions.h"

#include <QEvent>
#include <QWidget>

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
    return *this;
}

void Proportions::apply()
{
    const double w = m_window->width();
    const double h = m_window->height();
    for (const Share &share : std::as_const(m_shares)) {
        if (!share.control)
            continue;
        const int height = share.height > 0 ? qRound(share.height * h) : share.control->sizeHint().height();
        share.control->setGeometry(qRound(share.left * w), qRound(share.top * h), qRound(share.width * w), height);
    }
}

bool Proportions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        apply();
    return QObject::eventFilter(watched, event);
}

} // namespace velto::kit
