#pragma once

#include "masterdata/codelistwindow.h"
#include "masterdata/entrydialog.h"

class QLineEdit;

namespace velto::db {
class Database;
}

namespace velto::admin {

// Adds an employee of this name, exactly as typed; returns the code the
// database gave. Names may repeat.
int upisiDjelatnika(db::Database &db, const QString &ime);

// "Djelatnici": the employees who perform services, by name. The chosen
// employee's name is renamed in place; an employee still named on a
// service line is not deleted.
class EmployeeListWindow : public masterdata::CodeListWindow
{
    Q_OBJECT
public:
    explicit EmployeeListWindow(QWidget *parent = nullptr);

    // The menu item "Djelatnici": the one window of the list.
    static void open();

    QLineEdit *const nameEdit; // Text1

protected:
    QVariant showEntryDialog() override;
};

// "Upis novog djelatnika": the name of a new employee, 1 to 255 characters.
class NewEmployeeDialog : public masterdata::EntryDialog
{
    Q_OBJECT
public:
    explicit NewEmployeeDialog(QWidget *parent = nullptr);

    QLineEdit *const nameEdit; // Text1

protected:
    bool store() override;
};

} // namespace velto::admin
