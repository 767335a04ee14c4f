#include "app/mdiarrange.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace velto::app {

void posloziProzore(QMdiArea *area, Qt::Orientation orientation)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *window : area->subWindowList())
        if (window->isVisible() && !window->isMinimized())
            windows.append(window);
    if (windows.isEmpty())
        return;
    const QRect space = area->viewport()->rect();
    const int count = int(windows.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow *window = windows[i];
        if (window->isMaximized())
            window->showNormal();
        // A band narrower than the window's smallest size would draw its
        // fields over each other: the window keeps that size and overlaps
        // the next band instead.
        QRect band;
        if (orientation == Qt::Horizontal) {
            const int top = space.height() * i / count;
            band = QRect(0, top, space.width(), space.height() * (i + 1) / count - top);
        } else {
            const int left = space.width() * i / count;
            band = QRect(left, 0, space.width() * (i + 1) / count - left, space.height());
        }
        band.setSize(band.size().expandedTo(window->minimumSizeHint()));
        window->setGeometry(band);
    }
}

} // namespace velto::app
