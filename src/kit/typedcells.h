#pragma once

#include <QIdentityProxyModel>

#include <functional>
#include <optional>

class QWidget;

namespace velto::kit {

class BoundGrid;

// The cells of a grid over rows read by a query, typed in as the user
// writes them: every cell opens for typing (a number whole, 1234,5678, however
// few decimals its cell shows), and what is typed goes to the writer, which decides
// what may change and how it is written; true when it wrote. The writer
// tells the user why it refused, and reads the rows again when it wrote.
class TypedCells : public QIdentityProxyModel
{
public:
    using Writer = std::function<bool(int row, int column, const QString &typed)>;

    // Sets itself as the grid's model over the rows.
    TypedCells(QAbstractItemModel *rows, BoundGrid *grid, Writer writer);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    // The rows' own captions, though there are no rows yet to map by.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role) override;

private:
    BoundGrid *m_grid;
    Writer m_writer;
};

// What a writer of a grid that changes only its lines' ordinal numbers
// (the first column) takes from a typed cell: the whole number typed
// there; none, after telling the user why, for any other cell or text.
std::optional<int> typedLineNumber(QWidget *window, int column, const QString &typed);

} // namespace velto::kit
