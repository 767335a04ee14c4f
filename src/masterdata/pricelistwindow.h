#pragma once

#include <QWidget>

#include <memory>

class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundList;
}

namespace velto::masterdata {

// "Cjenici": the price lists of the company, by name. For now it only
// shows them; their prices and discounts are kept here later.
class Form126 : public QWidget
{
    Q_OBJECT
public:
    explicit Form126(QWidget *parent = nullptr);
    ~Form126() override;

    kit::BoundList *const List1;

    // The one price-list window, brought to the front when open.
    static void prikazi();

private:
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const Data1;
};

} // namespace velto::masterdata
