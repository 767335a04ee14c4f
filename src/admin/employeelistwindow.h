#pragma once

#include "masterdata/namelist.h"

namespace velto::db {
class Database;
}

namespace velto::admin {

// Adds an employee of this name, exactly as typed; returns the code the
// database gave. Names may repeat; an empty name or one longer than 255
// characters is refused with velto::Error.
int upisiDjelatnika(db::Database &db, const QString &ime);

// The employees as a list of names, by their IME.
const masterdata::NameList &djelatnici();

// "Djelatnici": the employees who perform services, by name. The chosen
// employee's name is renamed in place; an employee still named on a
// service line is not deleted.
class EmployeeListWindow : public masterdata::NameListWindow
{
    Q_OBJECT
public:
    explicit EmployeeListWindow(QWidget *parent = nullptr);

    // The menu item "Djelatnici": the one window of the list.
    static void open();
};

// "Upis novog djelatnika": the name of a new employee, 1 to 255 characters.
class NewEmployeeDialog : public masterdata::NewNameDialog
{
    Q_OBJECT
public:
    explicit NewEmployeeDialog(QWidget *parent = nullptr);
};

} // namespace velto::admin
