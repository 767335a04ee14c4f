#include "admin/plannerwindow.h"

#include "app/state/programstate.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "kit/boundgrid.h"
#include "kit/messages.h"
#include "kit/modelrows.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::admin {

Form80::Form80(QWidget *parent)
    : QWidget(parent)
    , m_zapisi(new QSqlQueryModel(this))
    , Calendar1(new QCalendarWidget(this))
    , DBGrid1(new kit::BoundGrid(this))
{
    setObjectName(QStringLiteral("Form80"));
    setWindowTitle(QStringLiteral("Planer"));
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setFirstDayOfWeek(Qt::Monday);
    Calendar1->setSelectedDate(QDate::currentDate());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setModel(m_zapisi);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Calendar1);
    layout->addWidget(DBGrid1, 1);

    connect(Calendar1, &QCalendarWidget::selectionChanged, this, &Form80::prikaziDan);
    prikaziDan();
}

Form80::~Form80()
{
    // The query must go before the connection it runs on.
    m_zapisi->clear();
}

void Form80::prikaziDan()
{
    try {
        if (!m_db)
            m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(m_zapisi, m_db->select(QStringLiteral("SELECT \"Vrijeme od\", \"Vrijeme do\", Opis FROM PLANER "
                                                            "WHERE Datum = ? ORDER BY \"Vrijeme od\", \"Vrijeme do\""),
                                             {db::isoDate(Calendar1->selectedDate())}));
    } catch (const Error &error) {
        m_zapisi->clear();
        kit::showError(this, error);
    }
}

} // namespace velto::admin
