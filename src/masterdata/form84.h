#pragma once

#include <QDialog>

#include <memory>

class QSqlTableModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundGrid;
}

namespace velto::masterdata {

// The grid editor of the small code lists of SIFRA and NAZIV (contact
// types, KPI entry types): the rows in name order, the code hidden; rows
// are added, changed and deleted in place, each change written at once.
// The caller re-reads its own list after the modal editor has closed.
class Form84 : public QDialog
{
    Q_OBJECT
public:
    // The table is one of the program's own code lists, never user text.
    Form84(const QString &table, const QString &caption, QWidget *parent = nullptr);
    ~Form84() override;

    kit::BoundGrid *const DBGrid1;

private:
    bool smijeBrisati(const QList<int> &rows);

    std::unique_ptr<db::Database> m_db;
    QSqlTableModel *m_data1 = nullptr;
};

} // namespace velto::masterdata
