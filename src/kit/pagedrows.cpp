/*
 * Reads an SQL list page by page and serves the rows read as a flat table model. A list and a
 * bound become a statement with matching values; readPage runs it and returns rows in ascending
 * key order, each holding the shown columns followed by its order keys. Those trailing keys drive
 * the paging: the first or last row's keys bound the next fetch, and a seek or look-up replaces
 * the rows with a page on either side of a key. read() must come first, as it sets the database,
 * list and column names; after clear() fetches and seeks find nothing.
 */
#include "kit/pagedrows.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"

#include <QAbstractItemView>
#include <QListView>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSqlField>
#include <QSqlRecord>

#include <algorithm>
#include <limits>

namespace velto::kit {

namespace {

// Alias of the order key at this position in the select list, where the keys follow the shown
// columns.
QString keyName(int i)
{
    return QStringLiteral("PAGE_KEY%1").arg(i);
}

// The order's keys as one value or a row value: "k0" or "(k0, k1)".
QString keysSql(const QStringList &order, const QString &each)
{
    // With an empty `each` the keys themselves are listed, otherwise `each` once for every key, so
    // two keys and "?" give "(?, ?)", which lines up with "(k0, k1)".
    QStringList keys;
    for (const QString &key : order)
        keys << (each.isEmpty() ? key : each);
    return keys.size() == 1 ? keys.first() : u'(' + keys.join(QStringLiteral(", ")) + u')';
}

// Whether the first row's order keys come before the second's, as the
// engines order them: numbers by value, texts (Croatian keys) byte by byte.
bool keysBefore(const QVariantList &a, const QVariantList &b)
{
    // The first pair that differs decides; rows equal in every pair give false. Numbers 9 and 10
    // compare by value, so 9 comes first, while the texts "9" and "10" compare by bytes, so "10"
    // does. A text that looks like a number is deliberately kept a text by the type test.
    for (int i = 0; i < a.size() && i < b.size(); ++i) {
        const QVariant &x = a.at(i);
        const QVariant &y = b.at(i);
        bool xNumber = false;
        bool yNumber = false;
        const double xValue = x.typeId() == QMetaType::QString ? 0 : x.toDouble(&xNumber);
        const double yValue = y.typeId() == QMetaType::QString ? 0 : y.toDouble(&yNumber);
        if (xNumber && yNumber) {
            if (xValue != yValue)
                return xValue < yValue;
            continue;
        }
        const int order = x.toString().toUtf8().compare(y.toString().toUtf8());
        if (order != 0)
            return order < 0;
    }
    return false;
}

} // namespace

PagedRows::PagedRows(QObject *parent)
    : QAbstractTableModel(parent)
{
}

QString PagedRows::comparison(Bound bound)
{
    // FromText and UnderText share their signs with AtOrAfter and Before; they differ in what
    // pageSql puts on either side of the sign.
    switch (bound) {
    case Bound::After:
        return QStringLiteral(" > ");
    case Bound::Before:
    case Bound::UnderText:
        return QStringLiteral(" < ");
    case Bound::AtOrAfter:
    case Bound::FromText:
        return QStringLiteral(" >= ");
    case Bound::At:
        return QStringLiteral(" = ");
    case Bound::None:
        break;
    }
    return {};
}

QString PagedRows::pageSql(const PagedList &list, Bound bound)
{
    if (list.distinctNumbers)
        return distinctPageSql(list, bound);
    // The keys go after the list's own columns; keysOf and the column names in readPage count on
    // that layout.
    QStringList columns { list.columns };
    for (int i = 0; i < list.order.size(); ++i)
        columns << list.order.at(i) + QStringLiteral(" AS ") + keyName(i);
    // The list's condition goes before the bound, because the values are bound by position and
    // pageValues puts the list's values first. The parentheses keep an OR inside the condition
    // from reaching past the AND that joins them.
    QStringList conditions;
    if (!list.condition.isEmpty())
        conditions << u'(' + list.condition + u')';
    const QString keys = keysSql(list.order, {});
    const QString values = keysSql(list.order, QStringLiteral("?"));
    const QString textKey = db::croatianKey(QStringLiteral("?"));
    // A text bound is compared with the leading key alone and goes through croatianKey. The other
    // bounds are keys read from a row, so they are bound as they are and compared as a whole:
    // after (5, 2) come both (5, 3) and (6, 1), which a test of each key by itself would not give.
    if (bound == Bound::FromText || bound == Bound::UnderText)
        conditions << list.order.first() + comparison(bound) + textKey;
    else if (bound != Bound::None)
        conditions << keys + comparison(bound) + values;
    // Descending order makes the limit keep the rows nearest below the bound; ascending, it would
    // keep the first rows of the whole list. readPage turns them round again.
    const bool backwards = bound == Bound::Before || bound == Bound::UnderText;
    QStringList order = list.order;
    if (backwards)
        for (QString &key : order)
            key += QStringLiteral(" DESC");
    const QString where
        = conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return db::withCroatianKeys(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4 LIMIT %5")
                                    .arg(columns.join(QStringLiteral(", ")), list.table, where,
                                        order.join(QStringLiteral(", ")))
                                    .arg(pageSize));
}

// A page of distinct numbers, one step along the key's index for each:
// the first key beyond the bound, then the first beyond that, and so on.
// The steps come in the key's order, so nothing sorts them.
QString PagedRows::distinctPageSql(const PagedList &list, Bound bound)
{
    // Only the first key is used; a list of distinct numbers is ordered by that one.
    const QString &key = list.order.first();
    const bool backwards = bound == Bound::Before;
    // One step is a scalar subquery: the nearest key past `beyond`, or null when there is none.
    // That null is what ends the recursion.
    const auto step = [&](const QString &beyond, bool ordered) {
        QStringList conditions;
        if (!list.condition.isEmpty())
            conditions << u'(' + list.condition + u')';
        if (!beyond.isEmpty())
            conditions << key + beyond;
        const QString order
            = ordered ? QStringLiteral(" ORDER BY ") + key + (backwards ? QStringLiteral(" DESC") : QString()) : QString();
        return QStringLiteral("(SELECT %1 FROM %2%3%4 LIMIT 1)")
            .arg(key, list.table,
                conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")),
                order);
    };
    // Typed digits seek through lowestBeginningWith, not a page of text keys.
    Q_ASSERT(bound != Bound::FromText && bound != Bound::UnderText);
    // Only the first step takes the caller's bound. With keys 3, 3, 5, 9 and AtOrAfter 3, it finds
    // 3 by ">= ?"; later steps use "> PAGE_ROWS.PAGE_KEY0" and find 5, then 9, then null, so the
    // repeated 3 shows once.
    const QString first = bound == Bound::None ? QString() : comparison(bound) + u'?';
    const int rows = bound == Bound::At ? 1 : pageSize;
    // The number is selected twice, once under the list's column name and once as the trailing
    // key, so these rows have the same layout as those of pageSql. The outer test drops the null
    // row that ended the steps.
    return QStringLiteral("WITH RECURSIVE PAGE_ROWS (%1, PAGE_ROW) AS (SELECT %2, 1 UNION ALL "
                          "SELECT %3, PAGE_ROW + 1 FROM PAGE_ROWS WHERE %1 IS NOT NULL AND PAGE_ROW < %4) "
                          "SELECT %1 AS %5, %1 FROM PAGE_ROWS WHERE %1 IS NOT NULL LIMIT %4")
        .arg(keyName(0), step(first, bound != Bound::At), // one value needs no order
            step(comparison(backwards ? Bound::Before : Bound::After) + QStringLiteral("PAGE_ROWS.") + keyName(0), true))
        .arg(rows)
        .arg(list.columns);
}

QString PagedRows::lowestInRangeSql(const PagedList &list)
{
    // Both ends of the range are included. The two range values are bound after the list's own
    // values.
    const QString &key = list.order.first();
    const QString where = list.condition.isEmpty() ? QString() : u'(' + list.condition + QStringLiteral(") AND ");
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3%1 BETWEEN ? AND ? ORDER BY %1 LIMIT 1").arg(key, list.table, where);
}

QVariantList PagedRows::pageValues(const PagedList &list, const QVariantList &boundValues)
{
    // A page of distinct numbers names the condition twice: in its first
    // step and in every step after.
    return list.distinctNumbers ? list.values + boundValues + list.values : list.values + boundValues;
}

QList<std::pair<QString, QVariantList>> PagedRows::pageStatements(const PagedList &list, QVariantList keys)
{
    if (keys.isEmpty())
        keys = QVariantList(list.order.size(), list.distinctNumbers ? QVariant(1) : QVariant(QStringLiteral("s~1")));
    QList<std::pair<QString, QVariantList>> statements;
    for (const Bound bound : { Bound::None, Bound::After, Bound::Before, Bound::At })
        statements.append({ pageSql(list, bound), pageValues(list, bound == Bound::None ? QVariantList() : keys) });
    if (list.distinctNumbers) {
        statements.append({ lowestInRangeSql(list), list.values + QVariantList { 10, 19 } });
        return statements;
    }
    const QVariantList text { QStringLiteral("Š") };
    for (const Bound bound : { Bound::FromText, Bound::UnderText })
        statements.append({ pageSql(list, bound), pageValues(list, text) });
    return statements;
}

QList<QVariantList> PagedRows::readPage(Bound bound, const QVariantList &boundValues)
{
    QSqlQuery q = m_db->exec(pageSql(m_list, bound), pageValues(m_list, boundValues));
    const QSqlRecord record = q.record();
    // The names are taken once per list, from the first page read after read() empties them, and
    // leave out the trailing keys. An empty page names its columns too.
    if (m_names.isEmpty())
        for (int c = 0; c < record.count() - m_list.order.size(); ++c)
            m_names << record.fieldName(c);
    QList<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int c = 0; c < record.count(); ++c)
            row << q.value(c);
        rows << row;
    }
    // These pages were read descending; turned round, all pages are ascending and can be joined
    // end to end.
    if (bound == Bound::Before || bound == Bound::UnderText)
        std::reverse(rows.begin(), rows.end());
    return rows;
}

QVariantList PagedRows::keysOf(const QVariantList &row) const
{
    return row.mid(row.size() - m_list.order.size());
}

void PagedRows::read(db::Database &db, const PagedList &list)
{
    Q_ASSERT(!list.order.isEmpty());
    // The new first page is read before the rows shown go, so that a
    // refused statement leaves them as they were.
    db::Database *const shownDb = m_db;
    // readPage works on the members, so the new list is put in place before the read and the old
    // state is kept aside for the catch. The names must be emptied, or the new list would go under
    // the old one's.
    PagedList shownList = std::exchange(m_list, list);
    QStringList shownNames = std::exchange(m_names, {});
    QHash<int, QVariant> shownCaptions = std::exchange(m_captions, {});
    m_db = &db;
    QList<QVariantList> rows;
    try {
        rows = readPage(Bound::None, {});
    } catch (...) {
        m_db = shownDb;
        m_list = std::move(shownList);
        m_names = std::move(shownNames);
        m_captions = std::move(shownCaptions);
        throw;
    }
    beginResetModel();
    m_rows = std::move(rows);
    m_atStart = true;
    // A short page proves the end. A full one leaves it open: with exactly 100 rows the next fetch
    // finds none and only then sets the end.
    m_atEnd = m_rows.size() < pageSize;
    endResetModel();
}

void PagedRows::clear()
{
    beginResetModel();
    m_db = nullptr;
    m_rows.clear();
    // With both ends marked as reached and no database, no fetch starts. The list, names and
    // captions stay, so the view keeps its columns.
    m_atStart = m_atEnd = true;
    endResetModel();
}

int PagedRows::showAround(Bound before, Bound from, const QVariantList &boundValues)
{
    // Both halves are read before the reset, so a statement that throws leaves the rows shown
    // untouched. The two bounds must complement each other, such as Before with AtOrAfter, or rows
    // at the bound would be doubled or lost.
    const QList<QVariantList> earlier = readPage(before, boundValues);
    const QList<QVariantList> later = readPage(from, boundValues);
    beginResetModel();
    m_rows = earlier + later;
    m_atStart = earlier.size() < pageSize;
    m_atEnd = later.size() < pageSize;
    endResetModel();
    // The first row at the bound follows the earlier ones: after 100 earlier rows it is row 100,
    // after 3 it is row 3. With -1 the earlier rows are still shown.
    return later.isEmpty() ? -1 : int(earlier.size());
}

int PagedRows::seek(const QString &text)
{
    if (!m_db)
        return -1;
    // A text past every key still replaces the rows, with the last page of the list. Digits that
    // no number begins with leave the rows as they were.
    if (!m_list.distinctNumbers)
        return showAround(Bound::UnderText, Bound::FromText, { text });
    const QVariant found = lowestBeginningWith(text);
    return found.isValid() ? showAround(Bound::Before, Bound::AtOrAfter, { found }) : -1;
}

int PagedRows::seekBeginning(const QString &text, int column)
{
    if (!m_db || column < 0 || column >= m_names.size())
        return -1;
    // The result is not needed: even at -1 the rows just read may hold a match. Only those rows
    // are searched, not the whole list.
    seek(text);
    // A text longer than the leading key (a name and its code) is among
    // the rows before the seek's.
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).at(column).toString().startsWith(text, Qt::CaseInsensitive))
            return row;
    return -1;
}

QVariant PagedRows::lowestBeginningWith(const QString &digits)
{
    // Numbers are written without signs or leading zeros, and fit the
    // whole numbers of either engine.
    constexpr qlonglong highest = std::numeric_limits<int>::max();
    const bool allDigits = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    // Ten digits at most keep the conversion and the products below within qlonglong. A lone "0"
    // passes, while "012" begins no number.
    if (!allDigits || digits.size() > 10 || (digits.size() > 1 && digits.front() == u'0'))
        return {};
    const qlonglong typed = digits.toLongLong();
    // The numbers that begin with the digits lie in ranges of one digit
    // more each, every range above the one before it.
    const QString sql = lowestInRangeSql(m_list);
    // For "12" the ranges are 12 to 12, 120 to 129, 1200 to 1299 and so on, so the first hit is
    // the lowest match. The last range is cut at the highest int: for "21" it runs from 2100000000
    // to 2147483647.
    for (qlonglong from = typed, width = 1; from <= highest; from *= 10, width *= 10) {
        QSqlQuery q = m_db->exec(sql, m_list.values + QVariantList { from, std::min(from + width - 1, highest) });
        if (q.next())
            return q.value(0);
        // Zero times ten stays zero, so without this stop the loop would never end.
        if (from == 0)
            break;
    }
    return {};
}

int PagedRows::locate(const QString &column, const QVariant &value)
{
    const int c = columnOf(column);
    if (!m_db || c < 0 || value.isNull())
        return -1;
    // A row already read is returned without a statement or a reset, so the view keeps its scroll
    // position and selection. Comparing as text lets the number 7 match the text "7".
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).at(c).toString() == value.toString())
            return row;
    const QString where = m_list.condition.isEmpty() ? QString() : u'(' + m_list.condition + QStringLiteral(") AND ");
    QSqlQuery q = m_db->exec(db::withCroatianKeys(QStringLiteral("SELECT %1 FROM %2 WHERE %3%4 = ?")
                                                      .arg(m_list.order.join(QStringLiteral(", ")), m_list.table, where, column)),
        m_list.values + QVariantList { value });
    if (!q.next())
        return -1;
    // The row's own order keys become the bound, so it is the first row of the later half and
    // showAround returns its position.
    QVariantList found;
    for (int i = 0; i < m_list.order.size(); ++i)
        found << q.value(i);
    return showAround(Bound::Before, Bound::AtOrAfter, found);
}

bool PagedRows::reread(const QVariantList &keys)
{
    // The caller's keys are compared as text and must not outnumber the order's keys.
    const auto same = [&keys](const QVariantList &shown) {
        for (int i = 0; i < keys.size(); ++i)
            if (shown.at(i).toString() != keys.at(i).toString())
                return false;
        return true;
    };
    int row = 0;
    while (row < m_rows.size() && !same(keysOf(m_rows.at(row))))
        ++row;
    if (!m_db || row == m_rows.size())
        return false;
    // The keys stored with the row are bound rather than the caller's, so they keep the type the
    // database gave them. When the row is gone from the list, its old values stay on screen.
    const QList<QVariantList> found = readPage(Bound::At, keysOf(m_rows.at(row)));
    if (found.isEmpty())
        return false;
    m_rows[row] = found.first();
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    return true;
}

int PagedRows::rereadRow(const QString &column, const QVariant &value)
{
    // In a list of distinct numbers `columns` is only a name for the result, so the plain select
    // below would not fit it.
    Q_ASSERT(!m_list.distinctNumbers);
    const int c = columnOf(column);
    if (!m_db || c < 0 || value.isNull())
        return -1;
    int row = 0;
    while (row < m_rows.size() && m_rows.at(row).at(c).toString() != value.toString())
        ++row;
    // From here on -1 means the row was not among those read, and it is inserted instead of moved.
    if (row == m_rows.size())
        row = -1;

    // The same layout as pageSql gives, so the fresh row can stand among the paged ones.
    QStringList columns { m_list.columns };
    for (int i = 0; i < m_list.order.size(); ++i)
        columns << m_list.order.at(i) + QStringLiteral(" AS ") + keyName(i);
    const QString where = m_list.condition.isEmpty() ? QString() : u'(' + m_list.condition + QStringLiteral(") AND ");
    QSqlQuery q = m_db->exec(db::withCroatianKeys(QStringLiteral("SELECT %1 FROM %2 WHERE %3%4 = ?")
                                                      .arg(columns.join(QStringLiteral(", ")), m_list.table, where, column)),
        m_list.values + QVariantList { value });
    if (!q.next()) {
        if (row >= 0) {
            beginRemoveRows({}, row, row);
            m_rows.removeAt(row);
            endRemoveRows();
        }
        return -1;
    }
    QVariantList fresh;
    for (int i = 0; i < q.record().count(); ++i)
        fresh << q.value(i);
    const QVariantList keys = keysOf(fresh);

    // Its place among the other rows read.
    int at = 0;
    // The row's old copy is left out of both counts, so `at` is its index once the old copy is
    // taken out.
    const int others = int(m_rows.size()) - (row >= 0 ? 1 : 0);
    for (int i = 0; i < m_rows.size(); ++i)
        if (i != row && keysBefore(keysOf(m_rows.at(i)), keys))
            ++at;
    // At an edge with unread rows beyond it, the true place may lie among those rows. Putting the
    // row at the edge could leave a gap in the order, so the pages around it are read instead.
    if ((at == 0 && !m_atStart) || (at == others && !m_atEnd))
        return showAround(Bound::Before, Bound::AtOrAfter, keys);

    if (row < 0) {
        beginInsertRows({}, at, at);
        m_rows.insert(at, fresh);
        endInsertRows();
        return at;
    }
    if (at != row) {
        // Qt counts the destination before the row is taken out, QList::move after it. Moving row
        // 1 of four to the end gives `at` 3, and Qt is told 4.
        beginMoveRows({}, row, row, {}, at > row ? at + 1 : at);
        m_rows.move(row, at);
        endMoveRows();
    }
    // The values are replaced only after the move, so that persistent indexes such as the
    // selection follow the row to its new place.
    m_rows[at] = fresh;
    emit dataChanged(index(at, 0), index(at, columnCount() - 1));
    return at;
}

int PagedRows::columnOf(const QString &name) const
{
    for (int c = 0; c < m_names.size(); ++c)
        if (m_names.at(c).compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QSqlRecord PagedRows::record(int row) const
{
    QSqlRecord record;
    for (int c = 0; c < m_names.size(); ++c) {
        // A row out of range gives a record with every column named and each value null.
        const QVariant value = row >= 0 && row < m_rows.size() ? m_rows.at(row).at(c) : QVariant();
        record.append(QSqlField(m_names.at(c), value.metaType()));
        record.setValue(c, value);
    }
    return record;
}

int PagedRows::fetchEarlier()
{
    // Without a first row there are no keys to bound the page by.
    if (!canFetchEarlier() || m_rows.isEmpty())
        return 0;
    QList<QVariantList> earlier;
    try {
        earlier = readPage(Bound::Before, keysOf(m_rows.first()));
    } catch (const db::DbError &) {
        // A view asked; the rows shown stay, and the list ends there.
        m_atStart = true;
        return 0;
    }
    m_atStart = earlier.size() < pageSize;
    if (earlier.isEmpty())
        return 0;
    // New rows on top shift every row number by the count returned, which the caller needs to find
    // its place again.
    beginInsertRows({}, 0, int(earlier.size()) - 1);
    m_rows = earlier + m_rows;
    endInsertRows();
    return int(earlier.size());
}

bool PagedRows::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_db && !m_atEnd;
}

void PagedRows::fetchMore(const QModelIndex &parent)
{
    // The keys of the last row bound the next page, so an empty model has nothing to fetch from.
    if (!canFetchMore(parent) || m_rows.isEmpty())
        return;
    QList<QVariantList> later;
    try {
        later = readPage(Bound::After, keysOf(m_rows.last()));
    } catch (const db::DbError &) {
        // Marking the end stops the view from asking again and failing each time; read() or a seek
        // sets the mark anew.
        m_atEnd = true;
        return;
    }
    m_atEnd = later.size() < pageSize;
    if (later.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + later.size()) - 1);
    m_rows += later;
    endInsertRows();
}

int PagedRows::rowCount(const QModelIndex &parent) const
{
    // A flat table: no row has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PagedRows::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant PagedRows::data(const QModelIndex &index, int role) const
{
    // The column limit is the count of names, so the order keys at the end of each row never reach
    // a view.
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_names.size()
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_rows.at(index.row()).at(index.column());
}

QVariant PagedRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A caption wins over the statement's name for the column.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_names.size())
        return m_captions.value(section, m_names.at(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool PagedRows::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    // Both roles set the same caption, since EditRole is the default for this call. The caption is
    // kept apart from the names, which columnOf and record rely on.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) || section < 0
        || section >= m_names.size())
        return false;
    m_captions.insert(section, value);
    emit headerDataChanged(orientation, section, section);
    return true;
}

void fetchEarlierAtTop(QAbstractItemView *view)
{
    QScrollBar *bar = view->verticalScrollBar();
    QObject::connect(bar, &QScrollBar::valueChanged, view, [view, bar](int value) {
        // The model is looked up at each scroll, so the view may be given another one later; with
        // one that is not a PagedRows nothing happens.
        auto *rows = qobject_cast<PagedRows *>(view->model());
        if (value != bar->minimum() || !rows || !rows->canFetchEarlier())
            return;
        // The top row must be noted before the fetch. If row 0 was on top and 100 rows came, row
        // 100 is scrolled to the top and the picture stays still.
        const QModelIndex top = view->indexAt(QPoint(1, 1));
        const auto *list = qobject_cast<QListView *>(view);
        // A list view shows a single model column and scrolls only to an index in it.
        const int column = list ? list->modelColumn() : 0;
        if (const int came = rows->fetchEarlier())
            view->scrollTo(rows->index((top.isValid() ? top.row() : 0) + came, column),
                QAbstractItemView::PositionAtTop);
    });
}

} // namespace velto::kit
