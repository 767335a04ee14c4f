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
class PriceListWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PriceListWindow(QWidget *parent = nullptr);
    ~PriceListWindow() override;

    kit::BoundList *const nameList;

    // The one price-list window, brought to the front when open.
    static void open();

private:
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const priceLists;
};

} // namespace velto::masterdata
