#include "admin/plannerwindow.h"

#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "kit/boundgrid.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "state/programstate.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::admin {

PlannerWindow::PlannerWindow(QWidget *parent)
    : QWidget(parent)
    , m_entries(new QSqlQueryModel(this))
    , m_calendar(new QCalendarWidget(this))
    , m_grid(new kit::BoundGrid(this))
{
    setObjectName(QStringLiteral("Form80"));
    setWindowTitle(QStringLiteral("Planer"));
    m_calendar->setObjectName(QStringLiteral("Calendar1"));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setSelectedDate(QDate::currentDate());
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setModel(m_entries);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_calendar);
    layout->addWidget(m_grid, 1);

    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &PlannerWindow::showDay);
    showDay();
}

PlannerWindow::~PlannerWindow()
{
    // The query must go before the connection it runs on.
    m_entries->clear();
}

void PlannerWindow::showDay()
{
    try {
        if (!m_db)
            m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(m_entries, m_db->select(QStringLiteral("SELECT \"Vrijeme od\", \"Vrijeme do\", Opis FROM PLANER "
                                                            "WHERE Datum = ? ORDER BY \"Vrijeme od\", \"Vrijeme do\""),
                                             {db::isoDate(m_calendar->selectedDate())}));
    } catch (const Error &error) {
        m_entries->clear();
        kit::showError(this, error);
    }
}

} // namespace velto::admin
