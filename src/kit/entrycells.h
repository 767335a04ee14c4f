#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>

class QAbstractItemView;

namespace velto::kit {

// The control a cell is typed in.
struct CellEntry
{
    enum class Control {
        Text, // a line edit
        WholeNumber, // a number field; a number typed 1.000 is written 1000
        Choice, // a list of the values and nothing else
        ChoiceOrText, // a list of the values, or any text typed in it
    };

    Control control = Control::Text;
    QStringList values;
};

// The cells of one column of a view, each typed in the control that its
// row asks for. A list opens on the cell's value; a choice whose value is
// none of the list's opens on no value. Display stays the view's own.
class EntryCells : public QStyledItemDelegate
{
public:
    using Entry = std::function<CellEntry(const QModelIndex &cell)>;

    // Sets itself as the delegate of the view's column.
    EntryCells(QAbstractItemView *view, int column, Entry entry);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    Entry m_entry;
};

} // namespace velto::kit
