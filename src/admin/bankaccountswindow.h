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

namespace velto::admin {

// "Žiro računi": the firm's bank accounts besides the main one, added,
// changed and deleted in place, each change written as soon as its cell is
// left and a deletion at once. Warehouses and sales documents offer them.
class BankAccountsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit BankAccountsWindow(QWidget *parent = nullptr);
    ~BankAccountsWindow() override;

    kit::BoundGrid *const grid;

private:
    std::unique_ptr<db::Database> m_db;
    QSqlTableModel *m_accounts = nullptr;
};

} // namespace velto::admin
