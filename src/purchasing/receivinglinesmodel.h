#pragma once

#include <QSqlQueryModel>

#include <functional>

namespace velto::purchasing {

// The rows of a receiving note's grid. With a writer set, every cell may
// be edited, and the writer decides what becomes of the typed value
// before anything is written (false refuses it; the rows are then read
// again by the writer when it wrote).
class ReceivingLinesModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    using Writer = std::function<bool(const QModelIndex &cell, const QVariant &value)>;

    explicit ReceivingLinesModel(const QString &name, QObject *parent = nullptr);

    void setWriter(Writer writer) { m_writer = std::move(writer); }

    // A column's value in a row by the column's name, whatever letters
    // the engine gives it; null when there is no such row or column.
    QVariant value(int row, const QString &column) const;

    // The line number, the one column under its design name, is captioned
    // as the user knows it.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    Writer m_writer;
};

} // namespace velto::purchasing
