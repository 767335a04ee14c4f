#include "kit/rowsmodel.h"

#include <numeric>

namespace velto::kit {

int RowsModel::sourceRow(int row) const
{
    return row >= 0 && size_t(row) < m_order.size() ? m_order[size_t(row)] : row;
}

QVariant RowsModel::data(const QModelIndex &item, int role) const
{
    if (!item.isValid() || (m_order.empty() && m_replaced.isEmpty()))
        return QSqlQueryModel::data(item, role);
    const int source = sourceRow(item.row());
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && m_replaced.contains(source))
        return m_replaced.value(source).value(item.column());
    return QSqlQueryModel::data(index(source, item.column()), role);
}

int RowsModel::replaceRow(int row, const QSqlRecord &values,
                          const std::function<bool(const QSqlRecord &, const QSqlRecord &)> &before)
{
    const int count = rowCount();
    if (row < 0 || row >= count)
        return -1;
    if (m_order.size() < size_t(count)) {
        const size_t known = m_order.size();
        m_order.resize(size_t(count));
        std::iota(m_order.begin() + qsizetype(known), m_order.end(), int(known));
    }
    const int source = m_order[size_t(row)];
    // The columns as this model reads them, with the new values.
    QSqlRecord replaced = QSqlQueryModel::record();
    for (int c = 0; c < replaced.count(); ++c)
        replaced.setValue(c, values.value(replaced.fieldName(c)));
    m_replaced.insert(source, replaced);

    // The others keep their order: the first row past which it no longer
    // belongs, searched on either side of its old place.
    int target = row;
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
        target = low;
    }
    if (target != row) {
        beginMoveRows(QModelIndex(), row, row, QModelIndex(), target > row ? target + 1 : target);
        m_order.erase(m_order.begin() + row);
        m_order.insert(m_order.begin() + target, source);
        endMoveRows();
    }
    emit dataChanged(index(target, 0), index(target, columnCount() - 1));
    return target;
}

void RowsModel::queryChange()
{
    m_order.clear();
    m_replaced.clear();
    QSqlQueryModel::queryChange();
}

} // namespace velto::kit
