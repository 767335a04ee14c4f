/*
 * Turns shares of the child area into a window's geometry, doing nothing while no area is set.
 */
#include "state/childareaplacing.h"

#include "state/childwindows.h"

#include <QMdiArea>
#include <QWidget>

namespace velto {

void placeOverChildArea(QWidget *window, double left, double top, double width, double height)
{
    const QMdiArea *area = childArea();
    if (!area)
        return;
    // A top-level window is placed in screen coordinates, so the area's corner is mapped to them
    // first.
    const QRect inner(area->mapToGlobal(QPoint(0, 0)), area->size());
    window->setGeometry(inner.x() + qRound(left * inner.width()), inner.y() + qRound(top * inner.height()),
        qRound(width * inner.width()), qRound(height * inner.height()));
}

} // namespace velto
