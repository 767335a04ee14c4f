#pragma once

#include <QDialog>

#include <memory>

class QModelIndex;
class QSqlTableModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundGrid;
}

namespace velto::admin {

// "Konfiguracija": the company's settings (its Konfiguracija table) above
// and the workstation's (the settings database's) below, each value
// changed in place in the control of its setting's kind (a list of its
// yes/no or values, a number field, a list of ports or printers) and
// written alone as its cell is left; keys are neither changed, added nor
// deleted here. A value the program cannot use, or a company value the
// stock method cannot run, is refused with its reason and not written.
// Closing reads both into the program again, so that a change takes
// effect at once; only the employees' menu items, hidden while their
// setting was off, come back with the next start, as the user switching it
// on is told.
class ConfigurationWindow : public QDialog
{
    Q_OBJECT
public:
    explicit ConfigurationWindow(QWidget *parent = nullptr);
    ~ConfigurationWindow() override;

    kit::BoundGrid *const companyGrid;
    kit::BoundGrid *const workstationGrid;

    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void tellWhenEmployeesCome(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    // Binds the grid to the Konfiguracija table of the database.
    QSqlTableModel *bind(kit::BoundGrid *grid, db::Database &db);

    std::unique_ptr<db::Database> m_company;
    std::unique_ptr<db::Database> m_workstation;
    QSqlTableModel *m_companyRows = nullptr;
    QSqlTableModel *m_workstationRows = nullptr;
    bool m_employeesOn = false; // as the employees' setting was last seen here
};

} // namespace velto::admin
