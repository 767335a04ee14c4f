#pragma once

#include <QDialog>

#include <memory>

class QPushButton;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
}
namespace velto::db {
class Database;
}

namespace velto::app {

// "Izbor skladišta": the user picks the warehouse to work in, the one this
// computer last worked in (or the company's only one) chosen at the
// opening. Accepting it is the start of work of this program instance;
// closing it without a warehouse ends the program.
class WarehouseChoiceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WarehouseChoiceDialog(QWidget *parent = nullptr);
    ~WarehouseChoiceDialog() override;

protected:
    void changeEvent(QEvent *event) override;
    void done(int result) override;

private:
    void loadWarehouses();
    // Chooses the warehouse this computer last worked in, or the only one.
    void proposeWarehouse();
    void acceptChoice();
    void addWarehouse();

    // The list's own connection, held while the dialog is open.
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *m_warehouses;
    kit::BoundCombo *m_warehouseCombo;
    QPushButton *m_acceptButton;
    QPushButton *m_newWarehouseButton;
};

} // namespace velto::app
