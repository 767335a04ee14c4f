#pragma once

#include "menus/menudispatch.h"

#include <QAction>
#include <QHash>
#include <QObject>
#include <QString>

namespace velto::test {

// Every menu item as an action of its own, bound as the main menu binds
// it, for as long as the context lives.
inline QHash<QString, QAction *> everyItem(QObject &context)
{
    QHash<QString, QAction *> actions;
    menus::poveziIzbornik(
        [&](const QString &name, int) {
            auto *action = new QAction(name, &context);
            actions.insert(name, action);
            return action;
        },
        &context);
    return actions;
}

} // namespace velto::test
