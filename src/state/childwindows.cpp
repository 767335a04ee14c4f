#include "state/childwindows.h"

#include "kit/enternavigation.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace velto {

namespace {

QPointer<QMdiArea> &area()
{
    static QPointer<QMdiArea> theArea;
    return theArea;
}

} // namespace

void setChildArea(QMdiArea *childArea)
{
    area() = childArea;
}

QMdiArea *childArea()
{
    return area();
}

void showChildWindow(QWidget *window, const QRectF &shares)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    kit::closeOnEscape(window);
    // A window that chose no field opens on the first of its tab order, as
    // a dialog does; the area would take the first control it made.
    const bool chosen = window->focusWidget() != nullptr;
    const auto focus = [window, chosen] {
        if (!chosen)
            kit::focusFirstField(window);
    };
    if (!area()) {
        window->show();
        focus();
        return;
    }
    QMdiSubWindow *sub = area()->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A client area smaller than the window's fields need leaves the
    // window at its smallest size rather than drawing them over each other.
    const QSize client = area()->viewport()->size();
    sub->setGeometry(QRect(QPoint(qRound(shares.left() * client.width()), qRound(shares.top() * client.height())),
                           QSize(qRound(shares.width() * client.width()), qRound(shares.height() * client.height()))
                               .expandedTo(sub->minimumSizeHint())));
    // A window that closes itself (posted, abandoned) takes its frame along.
    // Queued: the frame may be the one deleting the window.
    QObject::connect(
        window, &QObject::destroyed, sub,
        [sub] {
            if (sub->isVisible())
                sub->close();
        },
        Qt::QueuedConnection);
    sub->show();
    focus();
}

QWidget *clientArea()
{
    return area() ? area()->viewport() : nullptr;
}

QWidget *findChildWindow(const QString &objectName)
{
    if (area()) {
        for (QMdiSubWindow *sub : area()->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == objectName)
                return sub->widget();
        return nullptr;
    }
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName && w->isVisible())
            return w;
    return nullptr;
}

QWidget *showSingleChildWindow(const QString &objectName, const std::function<QWidget *()> &make)
{
    if (QWidget *open = findChildWindow(objectName)) {
        if (area())
            area()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(open->parentWidget()));
        else
            open->activateWindow();
        open->raise();
        return open;
    }
    QWidget *window = make();
    window->setObjectName(objectName);
    showChildWindow(window);
    return window;
}

} // namespace velto
