#pragma once

#include "masterdata/basedatatable.h"

#include <QWidget>

#include <memory>

class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundGrid;
}

namespace velto::masterdata {

// "Partneri tablično" and "Artikli tablično": a code list shown whole as
// one table that only shows (no typing, adding or deleting), read again in
// the order of a clicked column header. Every opening is a window of its
// own, which keeps its rows and order until a header click reads them anew.
class BaseDataTableWindow : public QWidget
{
    Q_OBJECT
public:
    explicit BaseDataTableWindow(BaseDataTable table, QWidget *parent = nullptr);
    ~BaseDataTableWindow() override;

    // The menu items: a new window of the table, shown.
    static void openPartners();
    static void openArticles();

    const BaseDataTable table;
    kit::BoundGrid *const grid; // DBGrid1

    // Reads the rows in the order of the column; a column outside the
    // table's keeps the rows shown. False when the rows could not be read
    // (the user has been told; the rows shown stay).
    bool sortBy(int column);

private:
    static void open(BaseDataTable table);

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *m_rows;
};

} // namespace velto::masterdata
