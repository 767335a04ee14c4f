/*
 * Holds the one hook record, built on the first call, and switches menu items through it.
 */
#include "state/mainwindowhooks.h"

namespace velto {

MainWindowHooks &mainWindowHooks()
{
    static MainWindowHooks hooks;
    return hooks;
}

void setMenuItemsVisible(const QStringList &items, bool visible)
{
    for (const QString &item : items)
        callHook(mainWindowHooks().setMenuItemVisible, item, visible);
}

} // namespace velto
