#include "kit/typedcells.h"

#include "core/numberformat.h"
#include "kit/boundgrid.h"
#include "kit/messages.h"
#include "kit/numbercells.h"

namespace velto::kit {

TypedCells::TypedCells(QAbstractItemModel *rows, BoundGrid *grid, Writer writer)
    : QIdentityProxyModel(grid)
    , m_grid(grid)
    , m_writer(std::move(writer))
{
    setSourceModel(rows);
    grid->setModel(this);
}

Qt::ItemFlags TypedCells::flags(const QModelIndex &index) const
{
    return QIdentityProxyModel::flags(index) | Qt::ItemIsEditable;
}

QVariant TypedCells::data(const QModelIndex &index, int role) const
{
    if (role == Qt::EditRole)
        return NumberCells::of(m_grid)->editText(mapToSource(index));
    return QIdentityProxyModel::data(index, role);
}

bool TypedCells::setData(const QModelIndex &index, const QVariant &value, int role)
{
    return role == Qt::EditRole && index.isValid() && m_writer(index.row(), index.column(), value.toString());
}

bool TypedCells::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    return sourceModel() && sourceModel()->setHeaderData(section, orientation, value, role);
}

std::optional<int> typedLineNumber(QWidget *window, int column, const QString &typed)
{
    if (column != 0) {
        inform(window, QStringLiteral("Mijenjati možete samo redni broj."));
        return std::nullopt;
    }
    const std::optional<int> number = core::readWholeNumber(typed);
    if (!number)
        inform(window, QStringLiteral("Nije ispravno upisan broj !"));
    return number;
}

} // namespace velto::kit
