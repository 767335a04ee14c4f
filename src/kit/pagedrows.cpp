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

namespace velto::kit {

namespace {

QString keyName(int i)
{
    return QStringLiteral("PAGE_KEY%1").arg(i);
}

// The order's keys as one value or a row value: "k0" or "(k0, k1)".
QString keysSql(const QStringList &order, const QString &each)
{
    QStringList keys;
    for (const QString &key : order)
        keys << (each.isEmpty() ? key : each);
    return keys.size() == 1 ? keys.first() : u'(' + keys.join(QStringLiteral(", ")) + u')';
}

} // namespace

PagedRows::PagedRows(QObject *parent)
    : QAbstractTableModel(parent)
{
}

QString PagedRows::pageSql(const PagedList &list, Bound bound)
{
    QStringList columns { list.columns };
    for (int i = 0; i < list.order.size(); ++i)
        columns << list.order.at(i) + QStringLiteral(" AS ") + keyName(i);
    QStringList conditions;
    if (!list.condition.isEmpty())
        conditions << u'(' + list.condition + u')';
    const QString keys = keysSql(list.order, {});
    const QString values = keysSql(list.order, QStringLiteral("?"));
    const QString textKey = db::croatianKey(QStringLiteral("?"));
    switch (bound) {
    case Bound::None:
        break;
    case Bound::After:
        conditions << keys + QStringLiteral(" > ") + values;
        break;
    case Bound::Before:
        conditions << keys + QStringLiteral(" < ") + values;
        break;
    case Bound::AtOrAfter:
        conditions << keys + QStringLiteral(" >= ") + values;
        break;
    case Bound::At:
        conditions << keys + QStringLiteral(" = ") + values;
        break;
    case Bound::FromText:
        conditions << list.order.first() + QStringLiteral(" >= ") + textKey;
        break;
    case Bound::UnderText:
        conditions << list.order.first() + QStringLiteral(" < ") + textKey;
        break;
    }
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

QList<std::pair<QString, QVariantList>> PagedRows::pageStatements(const PagedList &list, QVariantList keys)
{
    if (keys.isEmpty())
        keys = QVariantList(list.order.size(), QStringLiteral("s~1"));
    const QVariantList text { QStringLiteral("Š") };
    return {
        { pageSql(list, Bound::None), list.values },
        { pageSql(list, Bound::After), list.values + keys },
        { pageSql(list, Bound::Before), list.values + keys },
        { pageSql(list, Bound::At), list.values + keys },
        { pageSql(list, Bound::FromText), list.values + text },
        { pageSql(list, Bound::UnderText), list.values + text },
    };
}

QList<QVariantList> PagedRows::readPage(Bound bound, const QVariantList &boundValues)
{
    QSqlQuery q = m_db->exec(pageSql(m_list, bound), m_list.values + boundValues);
    const QSqlRecord record = q.record();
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
    m_atEnd = m_rows.size() < pageSize;
    endResetModel();
}

void PagedRows::clear()
{
    beginResetModel();
    m_db = nullptr;
    m_rows.clear();
    m_atStart = m_atEnd = true;
    endResetModel();
}

int PagedRows::showAround(Bound before, Bound from, const QVariantList &boundValues)
{
    const QList<QVariantList> earlier = readPage(before, boundValues);
    const QList<QVariantList> later = readPage(from, boundValues);
    beginResetModel();
    m_rows = earlier + later;
    m_atStart = earlier.size() < pageSize;
    m_atEnd = later.size() < pageSize;
    endResetModel();
    return later.isEmpty() ? -1 : int(earlier.size());
}

int PagedRows::seek(const QString &text)
{
    if (!m_db)
        return -1;
    return showAround(Bound::UnderText, Bound::FromText, { text });
}

int PagedRows::locate(const QString &column, const QVariant &value)
{
    const int c = columnOf(column);
    if (!m_db || c < 0 || value.isNull())
        return -1;
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).at(c).toString() == value.toString())
            return row;
    const QString where = m_list.condition.isEmpty() ? QString() : u'(' + m_list.condition + QStringLiteral(") AND ");
    QSqlQuery q = m_db->exec(db::withCroatianKeys(QStringLiteral("SELECT %1 FROM %2 WHERE %3%4 = ?")
                                                      .arg(m_list.order.join(QStringLiteral(", ")), m_list.table, where, column)),
        m_list.values + QVariantList { value });
    if (!q.next())
        return -1;
    QVariantList found;
    for (int i = 0; i < m_list.order.size(); ++i)
        found << q.value(i);
    return showAround(Bound::Before, Bound::AtOrAfter, found);
}

bool PagedRows::reread(const QVariantList &keys)
{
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
    const QList<QVariantList> found = readPage(Bound::At, keysOf(m_rows.at(row)));
    if (found.isEmpty())
        return false;
    m_rows[row] = found.first();
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    return true;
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
        const QVariant value = row >= 0 && row < m_rows.size() ? m_rows.at(row).at(c) : QVariant();
        record.append(QSqlField(m_names.at(c), value.metaType()));
        record.setValue(c, value);
    }
    return record;
}

int PagedRows::fetchEarlier()
{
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
    if (!canFetchMore(parent) || m_rows.isEmpty())
        return;
    QList<QVariantList> later;
    try {
        later = readPage(Bound::After, keysOf(m_rows.last()));
    } catch (const db::DbError &) {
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
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PagedRows::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant PagedRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_names.size()
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_rows.at(index.row()).at(index.column());
}

QVariant PagedRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_names.size())
        return m_captions.value(section, m_names.at(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool PagedRows::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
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
        auto *rows = qobject_cast<PagedRows *>(view->model());
        if (value != bar->minimum() || !rows || !rows->canFetchEarlier())
            return;
        const QModelIndex top = view->indexAt(QPoint(1, 1));
        const auto *list = qobject_cast<QListView *>(view);
        const int column = list ? list->modelColumn() : 0;
        if (const int came = rows->fetchEarlier())
            view->scrollTo(rows->index((top.isValid() ? top.row() : 0) + came, column),
                QAbstractItemView::PositionAtTop);
    });
}

} // namespace velto::kit
