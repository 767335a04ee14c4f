#include "admin/planner.h"

#include "admin/plannerwindow.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "kit/messages.h"
#include "state/programstate.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace velto::admin {

bool ImaZapisaUPlaneru(db::Database &db, const QDate &dan)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM PLANER WHERE Datum = ? LIMIT 1"), {db::isoDate(dan)}).isValid();
}

QMdiSubWindow *OtvoriPlaner(QMdiArea *area)
{
    QMdiSubWindow *window = area->addSubWindow(new PlannerWindow);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void PrikaziDanasnjiPlaner(QMdiArea *area)
{
    try {
        bool imaZapisa = false;
        {
            db::Database db(state().PutanjaBaze);
            imaZapisa = ImaZapisaUPlaneru(db, QDate::currentDate());
        }
        if (imaZapisa)
            OtvoriPlaner(area);
    } catch (const Error &error) {
        kit::showError(area, error);
    }
}

} // namespace velto::admin
