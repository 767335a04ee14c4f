/*
 * Lays a changeable order, replaced values and appended rows over the read-only result of a query.
 * data() maps the row asked for through m_order to a source row, looks that up in m_replaced, and
 * reads the query only when nothing is found there. Appended rows have no counterpart in the
 * query: their source numbers start after its last row and their values live in m_replaced alone.
 * A model reset empties all of this.
 */
#include "kit/rowsmodel.h"

#include <algorithm>
#include <numeric>

namespace velto::kit {

RowsModel::RowsModel(QObject *parent)
    : QSqlQueryModel(parent)
{
    // Slots run in the order they were connected, so connecting here puts forget() ahead of any
    // view attached later.
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, &RowsModel::forget);
}

// A row beyond the end of m_order is its own source, so an untouched model needs no order at all.
int RowsModel::sourceRow(int row) const
{
    return row >= 0 && size_t(row) < m_order.size() ? m_order[size_t(row)] : row;
}

QVariant RowsModel::data(const QModelIndex &item, int role) const
{
    if (!item.isValid() || (m_order.empty() && m_replaced.isEmpty()))
        return QSqlQueryModel::data(item, role);
    const int source = sourceRow(item.row());
    if (const auto replaced = m_replaced.constFind(source); replaced != m_replaced.cend())
        return role == Qt::DisplayRole || role == Qt::EditRole ? replaced->value(item.column()) : QVariant();
    // The base class reads the query by row number, so it gets an index at the source row, not at
    // the row on view.
    return QSqlQueryModel::data(index(source, item.column()), role);
}

int RowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : QSqlQueryModel::rowCount(parent) + m_appended;
}

// Fields are matched by name, so `values` may have another column order; a column it lacks becomes
// null, and one this model lacks is dropped.
QSqlRecord RowsModel::asRow(const QSqlRecord &values) const
{
    QSqlRecord row = QSqlQueryModel::record();
    for (int c = 0; c < row.count(); ++c)
        row.setValue(c, values.value(row.fieldName(c)));
    return row;
}

int RowsModel::replaceRow(int row, const QSqlRecord &values,
                          const std::function<bool(const QSqlRecord &, const QSqlRecord &)> &before)
{
    const int count = rowCount();
    if (row < 0 || row >= count)
        return -1;
    // The entries added here map each row to itself.
    if (m_order.size() < size_t(count)) {
        const size_t known = m_order.size();
        m_order.resize(size_t(count));
        std::iota(m_order.begin() + qsizetype(known), m_order.end(), int(known));
    }
    const int source = m_order[size_t(row)];
    const QSqlRecord replaced = asRow(values);
    // Keyed by source row, so the move below has to change m_order alone.
    m_replaced.insert(source, replaced);

    // The others keep their order: the first row past which it no longer
    // belongs, searched on either side of its old place.
    int target = row;
    // Rows that are equal under `before` make both tests false, and the row stays. Example: in A B
    // C D E F, row 1 (B) becomes D5. The search starts with low 2 and high 6; E at 4 is not before
    // D5, so high is 4; D at 3 is, so low is 4. The target is 3, one less than low because the
    // row's own old place closes up: A C D D5 E F.
    if (row + 1 < count && before(record(row + 1), replaced)) {
        int low = row + 1, high = count; // rows in [row + 1, low) come before it
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (before(record(mid), replaced))
                low = mid + 1;
            else
                high = mid;
        }
        target = low - 1;
    } else if (row > 0 && before(replaced, record(row - 1))) {
        int low = 0, high = row - 1; // rows in [high + 1, row) come after it
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (before(replaced, record(mid)))
                high = mid;
            else
                low = mid + 1;
        }
        // The row comes from below this place, so nothing above shifts and low is already the
        // final row.
        target = low;
    }
    if (target != row) {
        // Qt wants the row to insert before, counted while the moved row is still in place: a move
        // from 1 to 3 passes 4.
        beginMoveRows(QModelIndex(), row, row, QModelIndex(), target > row ? target + 1 : target);
        m_order.erase(m_order.begin() + row);
        m_order.insert(m_order.begin() + target, source);
        endMoveRows();
    }
    emit dataChanged(index(target, 0), index(target, columnCount() - 1));
    return target;
}

int RowsModel::appendRow(const QSqlRecord &values)
{
    // The query's rows come first: any still to be read would land after
    // the appended one.
    while (canFetchMore())
        fetchMore();
    const int row = rowCount();
    const int source = QSqlQueryModel::rowCount() + m_appended;
    beginInsertRows(QModelIndex(), row, row);
    if (!m_order.empty())
        m_order.push_back(source);
    m_replaced.insert(source, asRow(values));
    // Raised between begin and end, so that rowCount() includes the new row when endInsertRows()
    // tells the views.
    ++m_appended;
    endInsertRows();
    return row;
}

void RowsModel::updateRows(QSqlQuery &rows, const QStringList &keyColumns)
{
    QList<int> keys;
    for (const QString &name : keyColumns)
        keys << QSqlQueryModel::record().indexOf(name);
    Q_ASSERT(!keys.contains(-1));
    // Never true, so replaceRow() finds no reason to move the row.
    const auto keep = [](const QSqlRecord &, const QSqlRecord &) { return false; };
    while (rows.next()) {
        const QSqlRecord values = asRow(rows.record());
        int found = -1;
        // Searched from the end: of several rows with the same keys, the last is replaced. The
        // comparison reads through data(), so it sees rows replaced or appended earlier in this
        // loop.
        for (int row = rowCount() - 1; row >= 0 && found < 0; --row) {
            if (std::all_of(keys.cbegin(), keys.cend(),
                    [&](int column) { return index(row, column).data(Qt::EditRole) == values.value(column); }))
                found = row;
        }
        if (found >= 0)
            replaceRow(found, values, keep);
        else
            appendRow(values);
    }
}

void RowsModel::forget()
{
    m_order.clear();
    m_replaced.clear();
    m_appended = 0;
}

} // namespace velto::kit
