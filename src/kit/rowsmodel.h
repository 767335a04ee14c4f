#pragma once

#include <QHash>
#include <QSqlQueryModel>
#include <QSqlRecord>

#include <functional>
#include <vector>

namespace velto::kit {

// The rows of a list as read once, in list order, of which one row can be
// replaced by its stored values again and moved to its place in the order
// without reading the others: a list of a hundred thousand articles shows
// a renamed article at once. Everything read through the model (data(),
// record(row)) sees the replaced row where it now stands; the next
// setQuery() starts afresh.
class RowsModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    using QSqlQueryModel::QSqlQueryModel;

    QVariant data(const QModelIndex &item, int role = Qt::DisplayRole) const override;

    // Puts `values` in place of the row and moves it to where `before`
    // (true when the first row belongs ahead of the second) places it among
    // the others, which are in that order; returns its new row.
    int replaceRow(int row, const QSqlRecord &values,
                   const std::function<bool(const QSqlRecord &, const QSqlRecord &)> &before);

protected:
    void queryChange() override;

private:
    int sourceRow(int row) const;

    std::vector<int> m_order; // source row of each row; empty while none moved
    QHash<int, QSqlRecord> m_replaced; // by source row
};

} // namespace velto::kit
