/*
 * Lets each cell of one view column be edited in the control its row calls for. The callback is
 * asked afresh whenever an editor is created; filling the editor and writing it back then go by
 * the editor's own type, without asking again. Plain text cells pass through the standard delegate
 * at every step.
 */
#include "kit/entrycells.h"

#include "core/numberformat.h"
#include "kit/numberentry.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

namespace velto::kit {

namespace {

// The editor of a whole number, known again when it is written.
class WholeNumberField : public QLineEdit
{
public:
    explicit WholeNumberField(QWidget *parent)
        : QLineEdit(parent)
    {
        setFrame(false);
        makeNumberField(this);
    }
};

} // namespace

EntryCells::EntryCells(QAbstractItemView *view, int column, Entry entry)
    : QStyledItemDelegate(view)
    , m_entry(std::move(entry))
{
    // The view takes no ownership of a column delegate; being the view's child is what frees this
    // one.
    view->setItemDelegateForColumn(column, this);
}

QWidget *EntryCells::createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const CellEntry entry = m_entry(index);
    switch (entry.control) {
    case CellEntry::Control::Text:
        return QStyledItemDelegate::createEditor(parent, option, index);
    case CellEntry::Control::WholeNumber:
        return new WholeNumberField(parent);
    case CellEntry::Control::Choice:
    case CellEntry::Control::ChoiceOrText:
        break;
    }
    auto *list = new QComboBox(parent);
    list->addItems(entry.values);
    if (entry.control == CellEntry::Control::ChoiceOrText) {
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        // What is typed stays as typed, letter case too: the values are
        // told apart by it.
        list->completer()->setCaseSensitivity(Qt::CaseSensitive);
    }
    return list;
}

void EntryCells::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *list = qobject_cast<QComboBox *>(editor);
    if (!list) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString value = index.data(Qt::EditRole).toString();
    // findText gives -1 for a value not listed, which leaves nothing selected. That also empties
    // an editable list's text, so the value is put back below.
    list->setCurrentIndex(list->findText(value));
    if (list->isEditable())
        list->setEditText(value);
}

void EntryCells::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *field = dynamic_cast<WholeNumberField *>(editor)) {
        // With 1.000 typed the model gets 1000; a text that does not read as a whole number goes
        // to it as typed.
        const std::optional<int> number = core::readWholeNumber(field->text());
        model->setData(index, number ? QString::number(*number) : field->text(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace velto::kit
