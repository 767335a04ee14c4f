#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace velto::app {

// The menu bar of the main window, built from one table of the whole menu
// tree. Every menu and item carries its name as objectName; a menu's own
// action (the entry that opens it) carries the same name. The items of an
// indexed group (the five "Stanje1") share a name and hold their index,
// from 1, as the action's data.
class MainMenus
{
public:
    explicit MainMenus(QMenuBar *bar);

    // An item, or the action of a menu, by name; nullptr when there is none.
    QAction *action(const QString &name, int index = 1) const;
    // A menu (one with items of its own) by name; nullptr when there is none.
    QMenu *menu(const QString &name) const;

private:
    QHash<QString, QList<QAction *>> m_actions;
    QHash<QString, QMenu *> m_menus;
};

} // namespace velto::app
