#pragma once

#include <QList>

class QAction;

namespace velto::kit {

// Gives each item of a menu that has no letter to be chosen by one: the
// first word's first letter that no item before it took, then the other
// words' first letters, then any letter of the caption. An item whose
// letters the items before it took all has one of them moved to another
// of its own letters, as far along as it takes, so that no two items of a
// menu answer one letter; an item that no move frees a letter for (a menu
// of more items than its captions have letters) shares its first one, and
// typing it steps through them. Every menu gets them as it opens (the
// shared keys); the main menus as they are made.
void giveAccessKeys(const QList<QAction *> &items);

} // namespace velto::kit
