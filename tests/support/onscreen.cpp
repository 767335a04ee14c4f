#include "support/onscreen.h"

#include <QAbstractScrollArea>
#include <QAbstractItemModel>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QWidget>

#include <algorithm>

namespace velto::test {

namespace {

QRect globalRect(const QWidget *w)
{
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

// A control's name for the report: its own, or its class within the
// nearest named control around it.
QString controlName(const QWidget *control)
{
    if (!control->objectName().isEmpty())
        return control->objectName();
    QString name = QString::fromLatin1(control->metaObject()->className());
    for (const QWidget *p = control->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            return p->objectName() + QLatin1Char('/') + name;
    return name;
}

// What of the widget the user can bring into sight: all of it, less what
// the views of the scroll areas around it leave out where they scroll.
QRect inSight(const QWidget *widget)
{
    QRect seen = globalRect(widget);
    for (const QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        const auto *scroll = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
        if (!scroll || scroll->viewport() != p)
            continue;
        const QRect view = globalRect(p);
        if (scroll->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            seen.setCoords(std::max(seen.left(), view.left()), seen.top(), std::min(seen.right(), view.right()),
                           seen.bottom());
        if (scroll->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            seen.setCoords(seen.left(), std::max(seen.top(), view.top()), seen.right(),
                           std::min(seen.bottom(), view.bottom()));
    }
    return seen;
}

} // namespace

bool isColumnName(const QString &caption)
{
    return caption.contains(u'_') || (caption.size() > 3 && !caption.contains(u' ') && caption == caption.toUpper());
}

namespace {

// What the user sees of a top-level window: its frame, with the title bar
// a window manager gives it. Before a desktop has framed the window its
// frame is not known, and the offscreen screen frames it with a border
// alone (no title bar above): a desktop may then put a title bar as high
// as the style's above
// the window where it was placed, or put the frame there and move the
// window down by the title bar, and the window must stay on the screen
// either way. A maximised window's frame is the desktop's to fit.
QRect framed(const QWidget *window)
{
    QRect frame = window->frameGeometry();
    const int title = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const int top = window->geometry().top() - frame.top();
    const int bottom = frame.bottom() - window->geometry().bottom();
    if (!(window->windowFlags() & Qt::FramelessWindowHint)
        && !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && top <= bottom)
        frame.adjust(0, top - title, 0, title);
    return frame;
}

// A caption the control cuts: a one-line text wider than the room the
// control gives it.
bool cutsItsCaption(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return !label->wordWrap() && !label->text().isEmpty() && label->sizeHint().width() > label->width();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return !button->text().isEmpty() && button->sizeHint().width() > button->width()
               && !qobject_cast<const QPushButton *>(control);
    return false;
}

} // namespace

QStringList outOfSight(const QWidget *window, const QRect &screen)
{
    QStringList found;
    const auto check = [&found](const QWidget *control, const QRect &rect, const QRect &room) {
        if (!rect.isEmpty() && !room.contains(rect))
            found << QStringLiteral("%1 (%2,%3 %4×%5)")
                         .arg(controlName(control))
                         .arg(rect.x())
                         .arg(rect.y())
                         .arg(rect.width())
                         .arg(rect.height());
    };
    check(window, window->isWindow() ? framed(window) : inSight(window), screen);
    const QRect room = screen & globalRect(window);
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisible() || control->isWindow())
            continue;
        check(control, inSight(control), room);
        if (const auto *label = qobject_cast<const QLabel *>(control);
            label && label->wordWrap() && label->heightForWidth(label->width()) > label->height())
            found << controlName(label) + QStringLiteral(" (its text cut)");
        if (cutsItsCaption(control))
            found << controlName(control) + QStringLiteral(" (its caption cut)");
    }
    return found;
}

QStringList columnNamesShown(const QWidget *window)
{
    QStringList found;
    for (const QTableView *view : window->findChildren<QTableView *>()) {
        if (!view->isVisible() || !view->model())
            continue;
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            const QString caption = view->model()->headerData(c, Qt::Horizontal).toString();
            if (!view->isColumnHidden(c) && isColumnName(caption))
                found << view->objectName() + QStringLiteral(": ") + caption;
        }
    }
    return found;
}

} // namespace velto::test
