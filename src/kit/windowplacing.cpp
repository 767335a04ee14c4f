#include "kit/windowplacing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace velto::kit {

void placeOnScreen(QWidget *window, double left, double top, double width, double height)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window->setGeometry(screen.x() + qRound(left * screen.width()), screen.y() + qRound(top * screen.height()),
                        qRound(width * screen.width()), qRound(height * screen.height()));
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
