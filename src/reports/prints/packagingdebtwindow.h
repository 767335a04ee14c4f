#pragma once

#include <QWidget>

#include <memory>

class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
}

namespace velto::reports {

// "Zaduženost ambalaže" (Form39): the user picks a customer and the
// packaging that customer owes in the current warehouse and year opens in
// a report window. Each choice of the menu item opens one more.
class PackagingDebtWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PackagingDebtWindow(QWidget *parent = nullptr);
    ~PackagingDebtWindow() override;

    static void open();

    kit::BoundCombo *const customerCombo;
    QPushButton *const acceptButton;

private:
    void prihvati();

    QSqlQueryModel *m_customers;
    std::unique_ptr<db::Database> m_db;
};

} // namespace velto::reports
