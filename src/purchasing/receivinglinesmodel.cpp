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

} // namespace velto::purchasing
