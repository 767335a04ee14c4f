#pragma once

#include "pos/tillarticlelist.h"

#include <QAbstractListModel>

namespace velto::pos {

// The rows of the till's article search list, read once and kept: the list
// asks the names of only the rows it shows, and a search walks the names
// in memory.
class ArticleListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(QList<ArticleListRow> rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    // The shown name NAZIV1.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int sifra(int row) const { return m_rows.at(row).sifra; }
    const QString &naziv1(int row) const { return m_rows.at(row).naziv1; }
    // The row of the article; -1 when it is not in the list.
    int rowOf(int sifra) const;

private:
    QList<ArticleListRow> m_rows;
};

} // namespace velto::pos
