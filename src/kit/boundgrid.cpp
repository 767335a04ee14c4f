#include "kit/boundgrid.h"

#include "db/error.h"
#include "kit/messages.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSqlError>
#include <QSqlTableModel>

#include <algorithm>

namespace velto::kit {

BoundGrid::BoundGrid(QWidget *parent)
    : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &BoundGrid::headerClicked);
}

void BoundGrid::setColumnVisible(int column, bool visible)
{
    setColumnHidden(column, !visible);
}

bool BoundGrid::isColumnVisible(int column) const
{
    return !isColumnHidden(column);
}

QList<int> BoundGrid::selectedRows() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
        if (!rows.contains(index.row()))
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void BoundGrid::setDeleteQuestion(const QString &question)
{
    m_deleteQuestion = question;
}

void BoundGrid::setBeforeDelete(std::function<bool(const QList<int> &rows)> check)
{
    m_beforeDelete = std::move(check);
}

bool BoundGrid::deleteSelectedRows()
{
    const QList<int> rows = selectedRows();
    if (m_deleteQuestion.isEmpty() || rows.isEmpty() || !model())
        return false;
    if (!ask(this, m_deleteQuestion))
        return false;
    if (m_beforeDelete && !m_beforeDelete(rows))
        return false;

    // From the bottom up, so that the rows still to go keep their numbers.
    bool removed = true;
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        removed = model()->removeRow(*row) && removed;
    auto *table = qobject_cast<QSqlTableModel *>(model());
    if (table && (!removed || !table->submitAll())) {
        const QString reason = table->lastError().databaseText();
        table->revertAll();
        showError(this, Error(QStringLiteral("Brisanje nije uspjelo: %1").arg(reason)));
        return false;
    }
    if (!removed)
        return false;
    Q_EMIT rowsDeleted();
    return true;
}

void BoundGrid::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && !m_deleteQuestion.isEmpty()) {
        deleteSelectedRows();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace velto::kit
