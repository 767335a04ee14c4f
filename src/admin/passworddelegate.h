#pragma once

#include <QStyledItemDelegate>

namespace velto::admin {

// The editor of a password cell: it shows "*" for every typed character
// and writes only when something was typed, so that passing through the
// cell leaves the stored password as it was. Typing and then clearing the
// field stores an empty password.
class PasswordDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

} // namespace velto::admin
