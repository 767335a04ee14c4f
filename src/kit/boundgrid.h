#pragma once

#include <QList>
#include <QString>
#include <QTableView>

#include <functional>

namespace velto::kit {

// A grid over a query or table model, as the document windows and code
// lists use it: columns shown or hidden and sized by index, a signal for a
// click on a column header, and deletion of the selected rows with the
// Delete key after a question that can cancel it.
class BoundGrid : public QTableView
{
    Q_OBJECT
public:
    explicit BoundGrid(QWidget *parent = nullptr);

    void setColumnVisible(int column, bool visible);
    bool isColumnVisible(int column) const;

    // Model rows of the selection, in ascending order.
    QList<int> selectedRows() const;

    // Deleting is off until a question is set. The question is asked Yes/No
    // with No as default; the check, when set, may still refuse the rows
    // (and tell the user why) before anything is deleted.
    void setDeleteQuestion(const QString &question);
    void setBeforeDelete(std::function<bool(const QList<int> &rows)> check);

    // Deletes the selected rows as the Delete key does; false when the user
    // or the check cancelled, or the model refused.
    bool deleteSelectedRows();

Q_SIGNALS:
    void headerClicked(int column);
    void rowsDeleted();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_deleteQuestion;
    std::function<bool(const QList<int> &)> m_beforeDelete;
};

} // namespace velto::kit
