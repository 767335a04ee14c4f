#include "kit/windowplacing.h"

#include "kit/proportions.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QScreen>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace velto::kit {

namespace {

const char fitName[] = "velto_screenFit";
const char areaFitName[] = "velto_areaFit";

// The widths of the window's frame on each side.
QMargins frameOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return { inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
        frame.bottom() - inner.bottom() };
}

// The room a window's inner area has: its screen's available area less the
// window's frame. Until a desktop has framed the window its frame is not
// known (no title bar above: none at all, or offscreen a border alone),
// and a window manager then either puts the title bar above the window
// where it was placed or puts the frame there and moves the window down by
// the title bar: room for a title bar as high as the style's is kept free
// above and below, so that either leaves the window whole on the screen.
QRect roomFor(const QWidget *window)
{
    const QScreen *screen = QGuiApplication::screenAt(window->geometry().center());
    if (!screen)
        screen = window->screen();
    QMargins frame = frameOf(window);
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    if (!(window->windowFlags() & Qt::FramelessWindowHint) && frame.top() <= frame.bottom()) {
        frame.setTop(title);
        frame.setBottom(frame.bottom() + title);
    }
    return screen->availableGeometry().marginsRemoved(frame);
}

// The least size the window's controls need: its own minimum, its layout's
// and that of its proportional layouts.
QSize leastSize(const QWidget *window)
{
    QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    for (const Proportions *place : window->findChildren<Proportions *>(Qt::FindDirectChildrenOnly))
        least = least.expandedTo(place->minimumSize());
    return least;
}

// Moves the window's controls, with their layout, into a scroll area that
// fills the window, and lets the window shrink below what they need. The
// area is in the window before they move, so that they stay in its tab
// order as they were.
void scrollOver(QWidget *window, const QSize &least)
{
    auto *scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("velto_screenScroll"));
    // Tab passes from the last control to the first, not by the area.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    scroll->setWidget(content);
    // A control leaving its parent loses the focus: the field the window
    // opens on keeps it.
    const QPointer<QWidget> focus = window->focusWidget();
    if (QLayout *layout = window->layout())
        content->setLayout(layout); // takes the widgets it lays out along
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child == scroll || child->isWindow())
            continue;
        const bool hidden = child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide);
        child->setParent(content);
        child->setVisible(!hidden);
    }
    for (Proportions *place : window->findChildren<Proportions *>(Qt::FindDirectChildrenOnly))
        place->layOutIn(content);
    content->setMinimumSize(content->minimumSize().expandedTo(least));
    window->setMinimumSize(0, 0);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    if (window->isVisible())
        scroll->show();
    if (focus && window->isAncestorOf(focus))
        focus->setFocus(Qt::OtherFocusReason);
    // The field the user types in is always in sight, however the focus
    // got there.
    QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget *, QWidget *now) {
        if (now && scroll->widget()->isAncestorOf(now))
            scroll->ensureWidgetVisible(now);
    });
}

// Sizes and moves the window into its room; scrolls its controls when
// they cannot fit (only as it is shown: a window being built still gets
// controls of its own), and then gives it the size it was placed at again,
// within the room.
void fit(QWidget *window, const QSize &placed, bool showing)
{
    // The desktop places a maximised window, frame and all.
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect room = roomFor(window);
    const QSize least = leastSize(window);
    const bool scrolls = showing && (least.width() > room.width() || least.height() > room.height());
    if (scrolls)
        scrollOver(window, least);
    const QRect inner = window->geometry();
    const QSize size = (scrolls ? placed : inner.size()).expandedTo(leastSize(window)).boundedTo(room.size());
    const QRect fitted(QPoint(std::clamp(inner.left(), room.left(), room.left() + room.width() - size.width()),
                              std::clamp(inner.top(), room.top(), room.top() + room.height() - size.height())),
                       size);
    if (fitted != inner)
        window->setGeometry(fitted);
}

// Fits the window again each time it is shown, after its controls have
// been shown or hidden, and once more when the desktop has framed it (a
// window manager may move it down by its title bar as it does).
class ShownOnScreen : public QObject
{
public:
    explicit ShownOnScreen(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(QString::fromLatin1(fitName));
        window->installEventFilter(this);
    }

    QSize placed;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Show) {
            fit(m_window, placed, true);
            m_frame = frameOf(m_window);
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && m_window->isVisible()
            && frameOf(m_window) != m_frame) {
            // Only a frame that changed: a window the user drags stays
            // where it is put.
            m_frame = frameOf(m_window);
            fit(m_window, m_window->size(), false);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
    QMargins m_frame;
};

// Keeps the window on its screen, at this size where it can.
void keepOnScreen(QWidget *window, const QSize &placed)
{
    // Only the filter carries this name.
    auto *shown = static_cast<ShownOnScreen *>(
        window->findChild<QObject *>(QString::fromLatin1(fitName), Qt::FindDirectChildrenOnly));
    if (!shown)
        shown = new ShownOnScreen(window);
    shown->placed = placed;
    fit(window, placed, window->isVisible());
}

void placeIn(QWidget *window, const QRect &whole, double left, double top, double width, double height)
{
    const QRect placed(whole.x() + qRound(left * whole.width()), whole.y() + qRound(top * whole.height()),
                       qRound(width * whole.width()), qRound(height * whole.height()));
    window->setGeometry(placed);
    keepOnScreen(window, placed.size());
}

// The frame of a child window sized and moved into the area that holds
// it, the window's controls scrolled where the area is too small for them.
void placeInArea(QWidget *window)
{
    QWidget *frame = window->parentWidget();
    const QWidget *area = frame ? frame->parentWidget() : nullptr;
    if (!area || window->isWindow())
        return;
    const QRect room = area->rect();
    const auto tooLarge = [&room](const QSize &size) {
        return size.width() > room.width() || size.height() > room.height();
    };
    if (tooLarge(frame->minimumSizeHint()) && !window->findChild<QScrollArea *>(QStringLiteral("velto_screenScroll")))
        scrollOver(window, leastSize(window));
    const QRect placed = frame->geometry();
    const QSize size = placed.size().expandedTo(frame->minimumSizeHint()).boundedTo(room.size());
    const QRect fitted(QPoint(std::clamp(placed.left(), room.left(), room.left() + room.width() - size.width()),
                              std::clamp(placed.top(), room.top(), room.top() + room.height() - size.height())),
                       size);
    if (fitted != placed)
        frame->setGeometry(fitted);
}

// Fits a child window into its area each time it is shown.
class ShownInArea : public QObject
{
public:
    explicit ShownInArea(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(QString::fromLatin1(areaFitName));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show)
            placeInArea(m_window);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
};

} // namespace

int titleBarWidth(const QWidget *window)
{
    QFont font = window->font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.25);
    else
        font.setPixelSize(font.pixelSize() * 5 / 4);
    const int bar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + 5 * bar;
}

void keepTitleWhole(QWidget *window)
{
    window->setMinimumWidth(std::max(window->minimumWidth(), titleBarWidth(window)));
}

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

void fitOnScreen(QWidget *window)
{
    keepOnScreen(window, window->size());
}

void fitInArea(QWidget *window)
{
    if (!window->findChild<QObject *>(QString::fromLatin1(areaFitName), Qt::FindDirectChildrenOnly))
        new ShownInArea(window);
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
