#pragma once

#include "menus/menudispatch.h"

#include <QAction>
#include <QHash>
#include <QObject>
#include <QString>

namespace velto::test {

// Every menu item as an action of its own, bound as the main menu binds
// it, for as long as the context lives; the further items of one name
// ("Stanje1#2") by their index.
inline QHash<QString, QAction *> everyItem(QObject &context)
{
    QHash<QString, QAction *> actions;
    menus::poveziIzbornik(
        [&](const QString &name, int index) {
            auto *action = new QAction(name, &context);
            actions.insert(index > 1 ? name + u'#' + QString::number(index) : name, action);
            return action;
        },
        &context);
    return actions;
}

} // namespace velto::test
