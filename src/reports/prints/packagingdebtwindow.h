#pragma once

#include <QWidget>

#include <functional>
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

// The customer whose packaging debt is printed.
struct PackagingDebtChoice
{
    int sifra = 0;
    QString naziv;
};

// "Zaduženost ambalaže" (Form39): the user picks a customer, whom
// "Prihvati" hands on; the window goes once the customer's report is made.
// Each choice of the menu item opens one more.
class PackagingDebtWindow : public QWidget
{
    Q_OBJECT
public:
    // Makes the report of the customer; whether it was made.
    using Accept = std::function<bool(QWidget *window, const PackagingDebtChoice &choice)>;

    explicit PackagingDebtWindow(Accept accept = {}, QWidget *parent = nullptr);
    ~PackagingDebtWindow() override;

    static void open(Accept accept = {});

    kit::BoundCombo *const customerCombo;
    QPushButton *const acceptButton;

private:
    void prihvati();

    Accept m_accept;
    QSqlQueryModel *m_customers;
    std::unique_ptr<db::Database> m_db;
};

} // namespace velto::reports
