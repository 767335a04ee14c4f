#include "core/listsearch.h"

#include "core/likepattern.h"
#include "db/croatian.h"

#include <QRegularExpression>

#include <algorithm>

namespace velto::core {

namespace {

// The typed text up to its first wildcard.
QString literalBeginning(const QString &typed)
{
    qsizetype end = 0;
    while (end < typed.size() && !QStringLiteral("*?#[").contains(typed.at(end)))
        ++end;
    return typed.left(end);
}

// Letters whose case the key folds: for these a text that begins like the
// typed text has a key that begins with the typed text's key. Other letters
// (é, ß) fold only in the pattern, so their rows are matched one by one.
bool keyFoldsCase(const QString &text)
{
    static const QString croatian = QStringLiteral("čćđšžČĆĐŠŽ");
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() < 0x80 || croatian.contains(c); });
}

} // namespace

ListSearch::ListSearch(QStringList texts)
    : m_texts(std::move(texts))
{
    m_keys.reserve(size_t(m_texts.size()));
    for (int row = 0; row < m_texts.size(); ++row)
        m_keys.emplace_back(db::croatianSortKey(m_texts.at(row)), row);
    // A list by name is in the order of its keys already.
    if (!std::is_sorted(m_keys.begin(), m_keys.end()))
        std::sort(m_keys.begin(), m_keys.end());
}

int ListSearch::first(const QString &typed, int from) const
{
    const QRegularExpression pattern = beginsLike(typed);
    from = std::max(from, 0);
    const QString beginning = literalBeginning(typed);
    if (beginning.isEmpty() || !keyFoldsCase(beginning))
        return firstByMatching(pattern, from);

    // Every text that begins like the typed one has a key beginning with
    // the typed beginning's key; not every such key is a match (č has c's
    // key and a marker), so each is matched, and the earliest row wins.
    const QByteArray key = db::croatianSortKey(beginning);
    auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key,
                               [](const std::pair<QByteArray, int> &entry, const QByteArray &k) {
                                   return entry.first < k;
                               });
    int found = -1;
    for (; it != m_keys.end() && it->first.startsWith(key); ++it) {
        const int row = it->second;
        if (row >= from && (found < 0 || row < found) && pattern.match(m_texts.at(row)).hasMatch())
            found = row;
    }
    return found;
}

int ListSearch::firstByMatching(const QRegularExpression &pattern, int from) const
{
    for (int row = from; row < m_texts.size(); ++row)
        if (pattern.match(m_texts.at(row)).hasMatch())
            return row;
    return -1;
}

} // namespace velto::core
