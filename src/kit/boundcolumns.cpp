#include "kit/boundcolumns.h"

#include <QSqlQueryModel>
#include <QSqlRecord>

namespace velto::kit {

int columnNamed(const QAbstractItemModel *model, const QString &name)
{
    if (const auto *sql = qobject_cast<const QSqlQueryModel *>(model))
        return sql->record().indexOf(name);
    for (int c = 0; c < model->columnCount(); ++c) {
        if (model->headerData(c, Qt::Horizontal).toString() == name)
            return c;
    }
    return -1;
}

void BoundColumns::bind(QAbstractItemModel *model, int shownColumn, int boundColumn)
{
    m_model = model;
    m_shown = shownColumn;
    m_bound = boundColumn;
}

QVariant BoundColumns::boundValueAt(int row) const
{
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return {};
    return m_model->index(row, m_bound).data(Qt::EditRole);
}

int BoundColumns::rowWhere(int column, const QString &text) const
{
    if (!m_model)
        return -1;
    // A SQL model fetches in portions; a value may sit past the first one.
    while (m_model->canFetchMore({}))
        m_model->fetchMore({});
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->index(row, column).data(Qt::EditRole).toString() == text)
            return row;
    }
    return -1;
}

int BoundColumns::rowOfText(const QString &text) const
{
    return rowWhere(m_shown, text);
}

int BoundColumns::rowOfValue(const QVariant &value) const
{
    return value.isNull() ? -1 : rowWhere(m_bound, value.toString());
}

} // namespace velto::kit
