/*
 * Chooses a letter for each menu caption that has none marked and writes the "&" before it.
 * Letters already marked are reserved first, then items take free letters in menu order, and an
 * item that finds none tries to make earlier items move. The captions are changed only at the end,
 * because the positions worked out before refer to the unmarked text.
 */
#include "kit/accesskeys.h"

#include <QAction>
#include <QHash>
#include <QSet>

#include <functional>

namespace velto::kit {

void giveAccessKeys(const QList<QAction *> &items)
{
    constexpr int markedInCaption = -1;
    QHash<QChar, int> owner; // letter -> the item that has it
    for (const QAction *item : items) {
        const qsizetype marked = item->text().indexOf(u'&');
        if (marked >= 0 && marked + 1 < item->text().size())
            owner.insert(item->text().at(marked + 1).toLower(), markedInCaption);
    }

    struct Item
    {
        QAction *action;
        // In order of preference: first letters of words, then the rest. "Nova nota" gives N, o,
        // v, a and t at 0, 1, 2, 3 and 7; the second n is dropped as a repeat.
        QList<qsizetype> candidates; // positions in the caption, one per letter
        qsizetype chosen = -1;
    };
    QList<Item> open;
    for (QAction *item : items) {
        const QString caption = item->text();
        if (item->isSeparator() || caption.contains(u'&'))
            continue;
        QList<qsizetype> positions;
        for (qsizetype i = 0; i < caption.size(); ++i)
            if (caption.at(i).isLetter() && (i == 0 || caption.at(i - 1) == u' '))
                positions << i;
        for (qsizetype i = 0; i < caption.size(); ++i)
            if (caption.at(i).isLetter())
                positions << i;
        Item entry { item, {} };
        QSet<QChar> seen;
        for (const qsizetype at : std::as_const(positions))
            if (!seen.contains(caption.at(at).toLower())) {
                seen.insert(caption.at(at).toLower());
                entry.candidates << at;
            }
        if (!entry.candidates.isEmpty())
            open << entry;
    }
    const auto letterAt = [&open](int item, qsizetype at) { return open[item].action->text().at(at).toLower(); };

    // Gives the item a letter, moving the item that has one of its letters
    // on to another of that item's letters, and so on.
    std::function<bool(int, QSet<QChar> &)> place = [&](int item, QSet<QChar> &visited) {
        for (const qsizetype at : std::as_const(open[item].candidates)) {
            const QChar letter = letterAt(item, at);
            // Each letter is tried once per search. Without this, two items holding each other's
            // letters would call each other without end.
            if (visited.contains(letter))
                continue;
            visited.insert(letter);
            // Indexes into open stop below open.size(), so that value can stand for a letter
            // nobody holds; -1 is a letter marked beforehand, which cannot be moved.
            const int holder = owner.value(letter, int(open.size()));
            if (holder == markedInCaption)
                continue;
            // The holder finds its new letter before this one is taken over. With "Ab" and then
            // "A", the first holds a; the second makes it move to b, giving "A&b" and "&A".
            if (holder == open.size() || place(holder, visited)) {
                owner.insert(letter, item);
                open[item].chosen = at;
                return true;
            }
        }
        return false;
    };
    for (int i = 0; i < open.size(); ++i) {
        for (const qsizetype at : std::as_const(open[i].candidates)) {
            if (!owner.contains(letterAt(i, at))) {
                owner.insert(letterAt(i, at), i);
                open[i].chosen = at;
                break;
            }
        }
        QSet<QChar> visited;
        // When no move helps, the first letter is shared and its entry in owner stays with the
        // other item.
        if (open[i].chosen < 0 && !place(i, visited))
            open[i].chosen = open[i].candidates.first();
    }
    for (const Item &item : std::as_const(open))
        item.action->setText(QString(item.action->text()).insert(item.chosen, u'&'));
}

} // namespace velto::kit
