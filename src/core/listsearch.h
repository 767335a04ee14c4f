#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QRegularExpression;

namespace velto::core {

// A list whose rows are in the order of the Croatian keys of each text's
// leading part (a name, a code), read where the list is kept. Its text is
// the leading part alone, or the leading part, " - " and a trailing part.
struct KeyOrderedList
{
    int size = 0;
    std::function<QString(int row)> text;
    std::function<QString(int row)> leading;
    // Unset for a text that is the leading part alone.
    std::function<QString(int row)> trailing;
    // Rows of one leading key come in the order of their trailing keys.
    bool trailingOrdered = false;
};

// Search as you type over a list read once. Patterns are those of
// likePattern; one that begins with a wildcard is matched row by row.
//
// Over texts given as a list, their Croatian keys are sorted on the first
// search, so that a typed beginning is found by binary search instead of by
// matching every row. Over a KeyOrderedList the binary search probes the
// list itself and makes the keys of only the rows it reads: nothing is made
// in advance. (A list by name and code is not in the order of its texts'
// keys: "Sol - 2" comes before "Sol  - 1", whose name ends in a blank.)
class ListSearch
{
public:
    ListSearch() = default;
    explicit ListSearch(QStringList texts);
    explicit ListSearch(KeyOrderedList list);

    // The first row at or after `from` whose text begins like `typed`, -1
    // for none. Throws for a pattern that can match nothing.
    int first(const QString &typed, int from = 0) const;

    int size() const { return m_list ? m_list->size : int(m_texts.size()); }

private:
    QString text(int row) const { return m_list ? m_list->text(row) : m_texts.at(row); }
    int firstByMatching(const QRegularExpression &pattern, int from) const;
    int firstByKeys(const QRegularExpression &pattern, const QByteArray &key, int from) const;
    int firstInOrder(const QRegularExpression &pattern, const QByteArray &key, int from) const;

    QStringList m_texts;
    std::vector<std::pair<QByteArray, int>> m_keys; // key, row; sorted
    std::optional<KeyOrderedList> m_list;
};

} // namespace velto::core
