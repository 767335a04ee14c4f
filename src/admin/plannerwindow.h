#pragma once

#include <QWidget>

#include <memory>

class QCalendarWidget;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundGrid;
}

namespace velto::admin {

// "Planer": the appointments of the day chosen in the calendar, today at
// opening. Holds its own connection while it is open.
class Form80 : public QWidget
{
    Q_OBJECT
public:
    explicit Form80(QWidget *parent = nullptr);
    ~Form80() override;

private:
    void prikaziDan();

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *m_zapisi;
    QCalendarWidget *Calendar1;
    kit::BoundGrid *DBGrid1;
};

} // namespace velto::admin
