#pragma once

#include <QObject>
#include <QRectF>
#include <QString>

#include <functional>

class QMdiArea;
class QWidget;

namespace velto {

// The main window's area of child windows; set by the main window when it
// is made. Without it (tests, tools) child windows show as top-level
// windows.
void setChildArea(QMdiArea *area);
QMdiArea *childArea();

// Shows the window as a child of the main window filling its client area,
// or at these shares of it (left, top, width, height); it is deleted when
// closed, and its frame goes with it. Esc closes it as its close button
// does (kit::closeOnEscape).
void showChildWindow(QWidget *window, const QRectF &shares = QRectF(0, 0, 1, 1));

// The one open window of a kind, found by its object name: brought to the
// front when open, otherwise made by make() and shown as above.
QWidget *showSingleChildWindow(const QString &objectName, const std::function<QWidget *()> &make);

// The same for a window that a second opening takes back to its opening
// state: one already open is brought to the front and `again` runs on it.
template<class Window>
void showSingleChildWindow(const QString &objectName, void (Window::*again)())
{
    bool made = false;
    QWidget *window = showSingleChildWindow(objectName, [&made] {
        made = true;
        return new Window;
    });
    if (!made)
        if (auto *open = qobject_cast<Window *>(window))
            (open->*again)();
}

// The open child window of this object name, or null.
QWidget *findChildWindow(const QString &objectName);

// The main window's client area, where its child windows lie; null
// without a main window.
QWidget *clientArea();

} // namespace velto
