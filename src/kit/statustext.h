#pragma once

#include <QString>

class QLabel;
class QMdiArea;

// The short status text of the main window (" Knjiženje računa"). It stays
// until the next one replaces it, or until another child window is
// activated.
namespace velto::kit {

// The main window hands over the label that shows the text.
void setStatusLabel(QLabel *label);
void setStatusText(const QString &text);
QString statusText();

// Each child window of the area shows again, whenever it is activated, the
// text it opened with: what was set after the menu item or the window that
// opened it, or none, so that no window shows another's text.
void followActiveWindows(QMdiArea *area);

// What is set from now on is said for the window about to open (a menu
// item was chosen).
void startOpening();

} // namespace velto::kit
