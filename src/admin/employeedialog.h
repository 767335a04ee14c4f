#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QPushButton;
class QSqlQueryModel;
class QStandardItemModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::admin {

// An employee named for a piece of work.
struct Djelatnik
{
    int sifra = 0; // DJELATNICI.SIFRA
    QString ime;
    bool operator==(const Djelatnik &) const = default;
};

// "Upis djelatnika": names the employees who did a piece of work. It works
// on the caller's list itself: Enter in the list of employees adds the
// chosen one (once), "Prihvati" and Esc keep what is named, "Odustani"
// empties the list. Opening it again shows the employees named so far.
class EmployeeDialog : public QDialog
{
    Q_OBJECT
public:
    EmployeeDialog(db::Database &db, QList<Djelatnik> &djelatnici, QWidget *parent = nullptr);

    kit::BoundCombo *const employeeCombo; // DBCombo1
    kit::BoundGrid *const employeeGrid; // DataGrid1
    QPushButton *const acceptButton; // "Prihvati"
    QPushButton *const cancelButton; // "Odustani"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addChosen();
    void showNamed();

    QList<Djelatnik> &m_djelatnici;
    QSqlQueryModel *const m_employees;
    QStandardItemModel *const m_named;
};

} // namespace velto::admin
