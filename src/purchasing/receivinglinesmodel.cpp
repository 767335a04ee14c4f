/*
 * Names a query model for a grid and reads single cells by column name, giving an invalid QVariant
 * where the row or column does not exist.
 */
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

} // namespace velto::purchasing
