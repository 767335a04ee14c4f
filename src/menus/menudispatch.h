#pragma once

#include <QString>

#include <functional>

class QAction;
class QObject;

namespace velto::menus {

// The main window's menu item of this name (of an indexed group, the
// item of that index, from 1); null when it has none.
using MenuItems = std::function<QAction *(const QString &name, int index)>;

// Connects the menu items that open the windows of the areas to their
// openers, and every report item of the report catalogue to its runner,
// for as long as the context lives.
void poveziIzbornik(const MenuItems &items, QObject *context);

} // namespace velto::menus
