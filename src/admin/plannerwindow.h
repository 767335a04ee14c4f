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
class PlannerWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PlannerWindow(QWidget *parent = nullptr);
    ~PlannerWindow() override;

private:
    void showDay();

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *m_entries;
    QCalendarWidget *m_calendar;
    kit::BoundGrid *m_grid;
};

} // namespace velto::admin
