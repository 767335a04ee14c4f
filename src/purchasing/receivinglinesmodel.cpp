#include "purchasing/receivinglinesmodel.h"

#include <QSqlRecord>

namespace velto::purchasing {

ReceivingLinesModel::ReceivingLinesModel(const QString &name, QObject *parent)
    : QSqlQueryModel(parent)
{
    setObjectName(name);
}

QVariant ReceivingLinesModel::value(int row, const QString &column) const
{
    const int field = record().indexOf(column);
    if (row < 0 || row >= rowCount() || field < 0)
        return {};
    return record(row).value(field);
}

QVariant ReceivingLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole
        && record().fieldName(section).compare(QLatin1String("RBR_STAVKE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("rbr.");
    return QSqlQueryModel::headerData(section, orientation, role);
}

Qt::ItemFlags ReceivingLinesModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QSqlQueryModel::flags(index);
    if (m_writer && index.isValid())
        f |= Qt::ItemIsEditable;
    return f;
}

bool ReceivingLinesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !m_writer || !index.isValid())
        return false;
    return m_writer(index, value);
}

} // namespace velto::purchasing
