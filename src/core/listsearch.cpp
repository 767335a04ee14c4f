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

// The first row of [lo, hi) for which `before` is false, the rows for which
// it is true coming first.
template<class Before>
int partitionPoint(int lo, int hi, Before before)
{
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (before(mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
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

ListSearch::ListSearch(KeyOrderedList list)
    : m_list(std::move(list))
{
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
    return m_list ? firstInOrder(pattern, key, from) : firstByKeys(pattern, key, from);
}

int ListSearch::firstByKeys(const QRegularExpression &pattern, const QByteArray &key, int from) const
{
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

int ListSearch::firstInOrder(const QRegularExpression &pattern, const QByteArray &key, int from) const
{
    const KeyOrderedList &list = *m_list;
    const auto leadingKey = [&](int row) { return db::croatianSortKey(list.leading(row)); };
    int found = -1;
    // The rows of [lo, hi) are in list order, so the first match there is
    // the range's earliest.
    const auto matchIn = [&](int lo, int hi) {
        hi = found < 0 ? hi : std::min(hi, found);
        for (int row = std::max(lo, from); row < hi; ++row) {
            if (pattern.match(list.text(row)).hasMatch()) {
                found = row;
                return;
            }
        }
    };

    // A text's key is its leading part's key, then " - " and the trailing
    // part's key when there is one (no two-letter Croatian letter spans the
    // blanks). So a match either has a leading key that begins with the
    // typed key, or its leading key is the typed key up to " - ", " -" or
    // " " at which the typed key goes on into the rest of the text.
    const int lo = partitionPoint(0, list.size, [&](int row) { return leadingKey(row) < key; });
    matchIn(lo, partitionPoint(lo, list.size, [&](int row) { return leadingKey(row).startsWith(key); }));
    if (!list.trailing)
        return found;

    static const QByteArray separator = db::croatianSortKey(QStringLiteral(" - "));
    for (qsizetype at = 0; at < key.size(); ++at) {
        const QByteArray rest = key.mid(at);
        if (!rest.startsWith(separator) && !separator.startsWith(rest))
            continue;
        const QByteArray leading = key.left(at);
        int first = partitionPoint(0, list.size, [&](int row) { return leadingKey(row) < leading; });
        int last = partitionPoint(first, list.size, [&](int row) { return leadingKey(row) == leading; });
        if (list.trailingOrdered && rest.size() > separator.size()) {
            // Many rows may share a leading part (every article without a
            // code), so the typed trailing part narrows them too.
            const QByteArray trailing = rest.mid(separator.size());
            const auto trailingKey = [&](int row) { return db::croatianSortKey(list.trailing(row)); };
            first = partitionPoint(first, last, [&](int row) { return trailingKey(row) < trailing; });
            last = partitionPoint(first, last, [&](int row) { return trailingKey(row).startsWith(trailing); });
        }
        matchIn(first, last);
    }
    return found;
}

int ListSearch::firstByMatching(const QRegularExpression &pattern, int from) const
{
    for (int row = from; row < size(); ++row)
        if (pattern.match(text(row)).hasMatch())
            return row;
    return -1;
}

} // namespace velto::core
