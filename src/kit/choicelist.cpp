#include "kit/choicelist.h"

#include "db/database.h"

#include <QItemSelectionModel>

namespace velto::kit {

ChoiceList::ChoiceList(QWidget *parent)
    : BoundList(parent)
    , m_rows(new PagedRows(this))
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Rows read anew (a seek, an earlier page) lose the view's selection,
    // never the choice.
    connect(m_rows, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_showing = true; });
    connect(m_rows, &QAbstractItemModel::modelReset, this, &ChoiceList::showChoice);
    connect(m_rows, &QAbstractItemModel::rowsInserted, this, &ChoiceList::showChoice);
}

void ChoiceList::read(db::Database &db, const PagedList &list, const QString &codeColumn, const QString &nameColumn)
{
    m_db = &db;
    m_code = codeColumn;
    m_all = false;
    m_chosen.clear();
    m_leftOut.clear();
    m_rows->read(db, list);
    m_codeColumn = m_rows->columnOf(codeColumn);
    bind(m_rows, nameColumn, codeColumn);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ChoiceList::takeChange,
            Qt::UniqueConnection);
}

void ChoiceList::readAgain()
{
    if (!m_db)
        return;
    const PagedList list = m_rows->list();
    m_rows->read(*m_db, list);
    // The view's selection model has cleared itself after the reset.
    showChoice();
}

int ChoiceList::codeAt(int row) const
{
    return m_rows->index(row, m_codeColumn).data().toInt();
}

void ChoiceList::chooseAll()
{
    m_chosen.clear();
    m_leftOut.clear();
    m_all = true;
    showChoice();
}

void ChoiceList::showChoice()
{
    m_showing = true;
    QItemSelection selection;
    for (int row = 0; row < m_rows->rowCount(); ++row)
        if (m_all ? !m_leftOut.contains(codeAt(row)) : m_chosen.contains(codeAt(row)))
            selection.select(m_rows->index(row, modelColumn()), m_rows->index(row, modelColumn()));
    if (selectionModel())
        selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_showing = false;
}

void ChoiceList::takeChange(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (m_showing)
        return;
    if (m_cleared) {
        // A new choice is what the view shows chosen now, among rows read.
        m_cleared = false;
        m_chosen.clear();
        for (const QModelIndex &index : selectionModel()->selectedIndexes())
            m_chosen.insert(codeAt(index.row()), index.data().toString());
        return;
    }
    if (m_all) {
        for (const QModelIndex &index : deselected.indexes())
            m_leftOut.insert(codeAt(index.row()));
        for (const QModelIndex &index : selected.indexes())
            m_leftOut.remove(codeAt(index.row()));
        return;
    }
    for (const QModelIndex &index : deselected.indexes())
        m_chosen.remove(codeAt(index.row()));
    for (const QModelIndex &index : selected.indexes())
        m_chosen.insert(codeAt(index.row()), index.data().toString());
}

QItemSelectionModel::SelectionFlags ChoiceList::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags command = BoundList::selectionCommand(index, event);
    if (command.testFlag(QItemSelectionModel::Clear)) {
        m_all = false;
        m_leftOut.clear();
        m_cleared = true;
    }
    return command;
}

QString ChoiceList::allCodesSql() const
{
    const PagedList &l = m_rows->list();
    return QStringLiteral("SELECT %1 FROM %2").arg(m_code, l.table)
        + (l.condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + l.condition);
}

QString ChoiceList::onlyChosenName() const
{
    if (m_all) {
        // Every row but those left out names one only when one is left.
        const PagedList &l = m_rows->list();
        const QString where = l.condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + l.condition;
        const qlonglong rows = m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + l.table + where, l.values).toLongLong();
        if (rows - m_leftOut.size() != 1)
            return {};
        for (int row = 0; row < m_rows->rowCount(); ++row)
            if (!m_leftOut.contains(codeAt(row)))
                return m_rows->index(row, modelColumn()).data().toString();
        return {};
    }
    return m_chosen.size() == 1 ? m_chosen.first() : QString();
}

} // namespace velto::kit
