#pragma once

#include <QByteArray>
#include <QStringList>

#include <utility>
#include <vector>

class QRegularExpression;

namespace velto::core {

// Search as you type over a list read once: the list's texts in list
// order, and their Croatian keys sorted, so that a typed beginning is found
// by binary search instead of by matching every row. Patterns are those of
// likePattern; one that begins with a wildcard is matched row by row.
class ListSearch
{
public:
    ListSearch() = default;
    explicit ListSearch(QStringList texts);

    // The first row at or after `from` whose text begins like `typed`, -1
    // for none. Throws for a pattern that can match nothing.
    int first(const QString &typed, int from = 0) const;

    int size() const { return int(m_texts.size()); }

private:
    int firstByMatching(const QRegularExpression &pattern, int from) const;

    QStringList m_texts;
    std::vector<std::pair<QByteArray, int>> m_keys; // key, row; sorted
};

} // namespace velto::core
