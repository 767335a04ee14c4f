#include "support/onscreen.h"

#include "kit/windowplacing.h"

#include <QAbstractScrollArea>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractButton>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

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
// control gives it (a push button's, the room within its frame).
bool cutsItsCaption(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return !label->wordWrap() && !label->text().isEmpty() && label->sizeHint().width() > label->width();
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        if (button->text().isEmpty() || !button->icon().isNull())
            return false;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QString shown = QString(button->text()).remove(u'&');
        return button->fontMetrics().horizontalAdvance(shown) > room.width();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return !button->text().isEmpty() && button->sizeHint().width() > button->width();
    return false;
}

// Where the label draws its one line of text.
QRect textRect(const QLabel *label)
{
    QRect text = globalRect(label);
    const int width = std::min(label->sizeHint().width(), text.width());
    if (label->alignment() & Qt::AlignRight)
        text.setLeft(text.right() - width + 1);
    else if (label->alignment() & Qt::AlignHCenter)
        text = QRect(text.center().x() - width / 2, text.top(), width, text.height());
    else
        text.setWidth(width);
    return text;
}

// A label whose text lies over a field the user types in or chooses from.
bool liesOverAField(const QWidget *window, const QWidget *control)
{
    const auto *label = qobject_cast<const QLabel *>(control);
    if (!label || label->text().isEmpty() || label->wordWrap())
        return false;
    const QRect text = textRect(label);
    for (const QWidget *field : window->findChildren<QWidget *>()) {
        const bool typedOrChosen = qobject_cast<const QLineEdit *>(field) || qobject_cast<const QComboBox *>(field);
        if (typedOrChosen && field->isVisible() && !qobject_cast<const QComboBox *>(field->parentWidget())
            && globalRect(field).intersects(text))
            return true;
    }
    return false;
}

// A field the user types in or chooses from, as one control (a combo's or
// spin box's own line edit is part of it).
bool isField(const QWidget *w)
{
    if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w))
        return true;
    return qobject_cast<const QLineEdit *>(w) && !qobject_cast<const QComboBox *>(w->parentWidget())
        && !qobject_cast<const QAbstractSpinBox *>(w->parentWidget());
}

// The field a "..." beside it serves: on its line, ending just before
// the button; null when there is none.
const QWidget *servedField(const QWidget *window, const QRect &button)
{
    constexpr int near = 12; // px between the field and its button
    for (const QWidget *field : window->findChildren<QWidget *>()) {
        if (!field->isVisible() || !isField(field))
            continue;
        const QRect f = globalRect(field);
        const int gap = button.left() - f.right() - 1;
        if (gap >= -2 && gap <= near && f.top() <= button.center().y() && button.center().y() <= f.bottom())
            return field;
    }
    return nullptr;
}

// A "..." that adds a row to a field's list stands right beside the field,
// on its line, or just beneath a list of rows; beside a field as wide as
// the fields above and below it, it stands out past their right edge.
QString standsApartFromItsField(const QWidget *window, const QWidget *control)
{
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    if (!button || button->text() != QLatin1String("..."))
        return {};
    constexpr int near = 12;
    const QRect rect = globalRect(button);
    if (const QWidget *served = servedField(window, rect)) {
        // Beside a field as wide as the others of its column, where nothing
        // else of the window reaches as far right: it alone stands out.
        const QRect s = globalRect(served);
        int column = -1; // the right edge of the other fields beginning where it begins
        int others = -1; // and of every other control but the "..." buttons
        for (const QWidget *w : window->findChildren<QWidget *>()) {
            if (w == served || w == button || !w->isVisible() || w->isWindow())
                continue;
            const QRect r = globalRect(w);
            if (isField(w) && std::abs(r.left() - s.left()) <= 2)
                column = std::max(column, r.right());
            const auto *other = qobject_cast<const QAbstractButton *>(w);
            const bool inAView = w->parentWidget() && qobject_cast<const QAbstractScrollArea *>(w->parentWidget()->parentWidget());
            if ((isField(w) || qobject_cast<const QLabel *>(w) || other) && !inAView
                && !(other && other->text() == QLatin1String("...")))
                others = std::max(others, r.right());
        }
        if (column >= s.right() - 2 && rect.right() > column + 2 && rect.right() > others + 2)
            return QStringLiteral("past the right edge of its column's fields");
        return {};
    }
    for (const QAbstractItemView *list : window->findChildren<QAbstractItemView *>()) {
        const QRect f = globalRect(list);
        const int gap = rect.top() - f.bottom() - 1;
        if (list->isVisible() && gap >= -2 && gap <= near && f.left() <= rect.center().x()
            && rect.center().x() <= f.right())
            return {};
    }
    return QStringLiteral("apart from its field");
}

// A caption that says nothing: a lone dot or bullet.
bool isLoneDot(const QWidget *control)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(control))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        text = button->text();
    text = text.remove(u'&').trimmed();
    return text == QLatin1String(".") || text == QStringLiteral("\u2022") || text == QStringLiteral("\u00B7");
}

// A button or a field of one line that ends at the window's right edge or
// past it: a window keeps a margin there. Grids, text areas and frames may
// fill it.
bool touchesTheRightEdge(const QWidget *window, const QWidget *control)
{
    const bool worked = qobject_cast<const QAbstractButton *>(control)
        || (isField(control) && !qobject_cast<const QAbstractScrollArea *>(control));
    if (!worked)
        return false;
    for (const QWidget *p = control->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p) || qobject_cast<const QAbstractButton *>(p)
            || qobject_cast<const QComboBox *>(p))
            return false; // inside a grid or a list, a scroll bar, a field of its own
    return control->mapTo(window, QPoint(control->width() - 1, 0)).x() >= window->width() - 2;
}

// The window's title, in its title bar: as a desktop sets it, at the
// width the window has there.
bool cutsItsTitle(const QWidget *window)
{
    const QWidget *framed = qobject_cast<const QMdiSubWindow *>(window->parentWidget()) ? window->parentWidget()
        : window->isWindow()                                                            ? window
                                                                                        : nullptr;
    if (!framed || window->windowTitle().isEmpty() || (framed->windowFlags() & Qt::FramelessWindowHint)
        || (framed->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return false;
    return framed->frameGeometry().width() < kit::titleBarWidth(window);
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
        if (liesOverAField(window, control))
            found << controlName(control) + QStringLiteral(" (over a field)");
        if (const QString apart = standsApartFromItsField(window, control); !apart.isEmpty())
            found << controlName(control) + QStringLiteral(" (") + apart + u')';
        if (isLoneDot(control))
            found << controlName(control) + QStringLiteral(" (a lone dot for its caption)");
        if (touchesTheRightEdge(window, control))
            found << controlName(control) + QStringLiteral(" (at the window's right edge)");
    }
    if (cutsItsTitle(window))
        found.prepend(controlName(window) + QStringLiteral(" (its title cut)"));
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
