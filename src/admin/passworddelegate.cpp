/*
 * Masks a password cell's editor and passes its text to the model only after a user's edit.
 */
#include "admin/passworddelegate.h"

#include <QLineEdit>

namespace velto::admin {

QWidget *PasswordDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setEchoMode(QLineEdit::Password);
    return editor;
}

void PasswordDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // The inherited loading uses setText, which clears the modified flag.
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (line && line->isModified())
        model->setData(index, line->text());
}

} // namespace velto::admin
