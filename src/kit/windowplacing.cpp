#include "kit/windowplacing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace velto::kit {

namespace {

void placeIn(QWidget *window, const QRect &whole, double left, double top, double width, double height)
{
    window->setGeometry(whole.x() + qRound(left * whole.width()), whole.y() + qRound(top * whole.height()),
                        qRound(width * whole.width()), qRound(height * whole.height()));
}

} // namespace

void placeOnScreen(QWidget *window, double left, double top, double width, double height)
{
    placeIn(window, QGuiApplication::primaryScreen()->geometry(), left, top, width, height);
}

void placeOnArea(QWidget *window, const QWidget *area, double left, double top, double width, double height)
{
    if (!area || !area->isVisible()) {
        placeOnScreen(window, left, top, width, height);
        return;
    }
    placeIn(window, QRect(area->mapToGlobal(QPoint(0, 0)), area->size()), left, top, width, height);
}

void stackCentred(const QList<StackedWidget> &widgets, int top, int gap)
{
    for (const StackedWidget &item : widgets) {
        QWidget *w = item.widget;
        const QSize hint = w->sizeHint();
        const int width = item.width > 0 ? item.width : hint.width();
        const int height = item.width > 0 && w->hasHeightForWidth() ? w->heightForWidth(width) : hint.height();
        w->setGeometry((w->parentWidget()->width() - width) / 2, top, width, height);
        top += height + gap;
    }
}

} // namespace velto::kit
