#pragma once

#include "ledgers/partnerlists.h"

#include <QWidget>

#include <memory>

class QPushButton;
class QSqlQueryModel;
class QSqlRecord;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundGrid;
}

namespace velto::ledgers {

// What the payment and opening-balance lists share: a child window over
// the main window's area whose grid is read again in the order of a
// clicked column header, and whose current row "Brisanje" or the Delete
// key deletes at once, without a question; the list is read again after
// it. A deletion without a current row, or one that fails, is told.
class PartnerLedgerListWindow : public QWidget
{
    Q_OBJECT
public:
    ~PartnerLedgerListWindow() override;

    const Partneri partneri;
    kit::BoundGrid *const grid; // DBGrid1
    QPushButton *const deleteButton; // "Brisanje"

    // The rows in the order of the column; a column the list cannot sort
    // by reads nothing.
    void sortBy(int column);
    void deleteCurrent();

protected:
    PartnerLedgerListWindow(Partneri partneri, const char *deleteButtonName, QWidget *parent);

    virtual int sortableColumns() const = 0;
    virtual QSqlQuery rows(db::Database &db, int column) = 0;
    virtual void deleteRow(db::Database &db, const QSqlRecord &row) = 0;

    db::Database *database() const { return m_db.get(); }

private:
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *m_rows;
    int m_column = -1;
};

} // namespace velto::ledgers
