#include "kit/boundcombo.h"

namespace velto::kit {

BoundCombo::BoundCombo(QWidget *parent)
    : QComboBox(parent)
{
}

void BoundCombo::bind(QAbstractItemModel *model, int shownColumn, int boundColumn)
{
    m_columns.bind(model, shownColumn, boundColumn);
    setModel(model);
    setModelColumn(shownColumn);
    setCurrentIndex(-1);
}

void BoundCombo::bind(QAbstractItemModel *model, const QString &shownField, const QString &boundField)
{
    bind(model, columnNamed(model, shownField), columnNamed(model, boundField));
}

QVariant BoundCombo::boundValue() const
{
    return m_columns.boundValueAt(currentIndex());
}

QString BoundCombo::boundText() const
{
    return boundValue().toString();
}

void BoundCombo::setBoundValue(const QVariant &value)
{
    setCurrentIndex(m_columns.rowOfValue(value));
}

void BoundCombo::setShownText(const QString &text)
{
    setCurrentIndex(m_columns.rowOfText(text));
    if (currentIndex() < 0 && isEditable())
        setEditText(text);
}

BoundList::BoundList(QWidget *parent)
    : QListView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void BoundList::bind(QAbstractItemModel *model, int shownColumn, int boundColumn)
{
    m_columns.bind(model, shownColumn, boundColumn);
    setModel(model);
    setModelColumn(shownColumn);
}

void BoundList::bind(QAbstractItemModel *model, const QString &shownField, const QString &boundField)
{
    bind(model, columnNamed(model, shownField), columnNamed(model, boundField));
}

int BoundList::currentRow() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

QVariant BoundList::boundValue() const
{
    return m_columns.boundValueAt(currentRow());
}

QString BoundList::boundText() const
{
    return boundValue().toString();
}

void BoundList::setBoundValue(const QVariant &value)
{
    selectRow(m_columns.rowOfValue(value));
}

void BoundList::setShownText(const QString &text)
{
    selectRow(m_columns.rowOfText(text));
}

void BoundList::selectRow(int row)
{
    if (row < 0 || !model()) {
        setCurrentIndex({});
        clearSelection();
        return;
    }
    setCurrentIndex(model()->index(row, m_columns.shownColumn()));
}

} // namespace velto::kit
