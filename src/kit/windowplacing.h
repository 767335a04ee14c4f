#pragma once

#include <QList>

class QWidget;

// Placing of top-level windows and dialogs, which the program lays out in
// shares of the screen or of the main window's client area. A window placed
// here stays inside the available area of its screen (fitOnScreen).
namespace velto::kit {

// Puts the window at these shares of the primary screen: its left and top
// edges, its width and its height.
void placeOnScreen(QWidget *window, double left, double top, double width, double height);

// The same in shares of an area of another window (the main window's area
// of child windows), on the screen; of the screen when there is none.
void placeOnArea(QWidget *window, const QWidget *area, double left, double top, double width, double height);

// Keeps a top-level window inside the available area of its screen, now,
// each time it is shown and once its desktop has framed it: never larger
// than that area and moved onto it, with room for its title bar. A window
// whose controls need more room than the screen has shows them in a
// scroll area that follows the focus.
void fitOnScreen(QWidget *window);

// Keeps a child window of an area of child windows (the main window's)
// inside that area each time it is shown: the frame it is shown in never
// larger than the area and moved onto it, title bar and all. A window
// whose controls need more room than that shows them in a scroll area that
// follows the focus, as one too large for its screen does, rather than
// leaving the area to scroll its frame out of sight. A window shown by
// itself is left alone.
void fitInArea(QWidget *window);

// The least width at which a desktop shows the window's title whole: the
// title in bold, a size larger than the window's own font as desktops set
// it, beside the icon, the buttons and the margins of a title bar as high
// as the style's.
int titleBarWidth(const QWidget *window);

// Keeps the window at least that wide.
void keepTitleWhole(QWidget *window);

// One widget of a centred stack; width 0 keeps the widget's own width.
struct StackedWidget
{
    QWidget *widget;
    int width = 0;
};

// Lays the widgets one below another, each centred across its parent's
// inner width: the first with its top at top, each next gap below the
// bottom of the one before.
void stackCentred(const QList<StackedWidget> &widgets, int top, int gap);

} // namespace velto::kit
