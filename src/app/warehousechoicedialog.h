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

// "Izbor skladišta": the user picks the warehouse to work in. Accepting it
// is the start of work of this program instance; closing it without a
// warehouse ends the program.
class Form11 : public QDialog
{
    Q_OBJECT
public:
    explicit Form11(QWidget *parent = nullptr);
    ~Form11() override;

protected:
    void changeEvent(QEvent *event) override;
    void done(int result) override;

private:
    void loadWarehouses();
    void prihvati();
    void noviSkladiste();

    // The list's own connection, held while the dialog is open.
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *m_warehouses;
    kit::BoundCombo *DBCombo1;
    QPushButton *Command1;
    QPushButton *Command2;
};

} // namespace velto::app
