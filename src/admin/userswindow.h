#pragma once

#include <QDialog>

#include <memory>

namespace velto::db {
class CompanyLocation;
class Database;
}
namespace velto::kit {
class BoundGrid;
}

namespace velto::admin {

class KorisniciModel;

// The users window "Korisnici": every column of KORISNICI in one grid under
// the words of its right, in which rows are added (Insert, or "Novi
// korisnik"), changed and deleted (Delete), each change
// written to the table at once. The table's key refuses a user name that
// is there already, in any letter case.
class UsersWindow : public QDialog
{
    Q_OBJECT
public:
    // Opens the company database at the path for as long as the window is
    // open; throws velto::Error when it or the table cannot be read.
    UsersWindow(QWidget *parent, const db::CompanyLocation &company);
    ~UsersWindow() override;

    // The menu item "Korisnici": status text, the window shown modal over
    // the open company, or the error that kept it from opening.
    static void showUsers(QWidget *parent);

private:
    std::unique_ptr<db::Database> m_db;
    KorisniciModel *m_users;
    kit::BoundGrid *m_grid;
};

} // namespace velto::admin
