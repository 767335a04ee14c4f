#pragma once

#include <QSqlQueryModel>

namespace velto::purchasing {

// The rows of a receiving note's grid.
class ReceivingLinesModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit ReceivingLinesModel(const QString &name, QObject *parent = nullptr);

    // A column's value in a row by the column's name, whatever letters
    // the engine gives it; null when there is no such row or column.
    QVariant value(int row, const QString &column) const;
};

} // namespace velto::purchasing
