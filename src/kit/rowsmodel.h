#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStringList>

#include <functional>
#include <vector>

namespace velto::kit {

// The rows of a list as read once, in list order, of which one row can be
// replaced by its stored values again and moved to its place in the order,
// and rows appended after the others, without reading the rest: a list of
// a hundred thousand articles shows a renamed article at once, a document's
// grid its new line. Everything read through the model (data(),
// record(row), rowCount()) sees the replaced and appended rows where they
// now stand; the next setQuery() starts afresh.
class RowsModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit RowsModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &item, int role = Qt::DisplayRole) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;

    // Puts `values` in place of the row and moves it to where `before`
    // (true when the first row belongs ahead of the second) places it among
    // the others, which are in that order; returns its new row.
    int replaceRow(int row, const QSqlRecord &values,
                   const std::function<bool(const QSqlRecord &, const QSqlRecord &)> &before);

    // Puts a row of `values` (by column name) after the others, every row
    // of the query read first; returns its row.
    int appendRow(const QSqlRecord &values);

    // Rows read anew with this model's columns: each takes the place of
    // the row with the same values in the key columns, where it stands, or
    // is appended after the others.
    void updateRows(QSqlQuery &rows, const QStringList &keyColumns);

private:
    int sourceRow(int row) const;
    // Before every new read (setQuery(), clear()), ahead of the views.
    void forget();
    // The row's values by this model's columns.
    QSqlRecord asRow(const QSqlRecord &values) const;

    std::vector<int> m_order; // source row of each row; empty while none moved
    QHash<int, QSqlRecord> m_replaced; // by source row; appended rows follow the query's
    int m_appended = 0;
};

} // namespace velto::kit
