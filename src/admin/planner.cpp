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

void UpisiUPlaner(db::Database &db, const QDate &dan, const QString &vrijemeOd, const QString &vrijemeDo,
    const QString &opis)
{
    if (!dan.isValid() || dan.year() < 1900 || dan.year() > 2100)
        throw Error(QStringLiteral("Nije ispravno upisan datum."));
    if (vrijemeOd.size() > longestPlannerTime || vrijemeDo.size() > longestPlannerTime)
        throw Error(QStringLiteral("Vrijeme može imati najviše %1 znakova.").arg(longestPlannerTime));
    if (opis.size() > longestPlannerText)
        throw Error(QStringLiteral("Opis je predug."));
    db.exec(QStringLiteral("INSERT INTO PLANER (Datum, \"Vrijeme od\", \"Vrijeme do\", Opis) VALUES (?, ?, ?, ?)"),
        { db::isoDate(dan), vrijemeOd, vrijemeDo, opis });
}

int ObrisiPlanerPrije(db::Database &db, const QDate &dan)
{
    if (!dan.isValid())
        throw Error(QStringLiteral("Neispravno upisan datum. Pokušajte ponovo."));
    return db.exec(QStringLiteral("DELETE FROM PLANER WHERE Datum < ?"), { db::isoDate(dan) }).numRowsAffected();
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
