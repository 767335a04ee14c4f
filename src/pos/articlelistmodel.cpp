/*
 * Holds the article rows in memory and serves their names to Qt views, replacing them all at once
 * under a model reset.
 */
#include "pos/articlelistmodel.h"

namespace velto::pos {

void ArticleListModel::setRows(QList<ArticleListRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int ArticleListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ArticleListModel::data(const QModelIndex &index, int role) const
{
    // Turns away invalid, foreign and out-of-range indexes, so at() below stays within the rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_rows.at(index.row()).naziv1;
}

int ArticleListModel::rowOf(int sifra) const
{
    for (qsizetype row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).sifra == sifra)
            return int(row);
    return -1;
}

} // namespace velto::pos
