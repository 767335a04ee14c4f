#pragma once

#include <QDate>

class QMdiArea;
class QMdiSubWindow;

namespace velto::db {
class Database;
}

namespace velto::admin {

// Whether the planner holds any entry for the day.
bool ImaZapisaUPlaneru(db::Database &db, const QDate &dan);

// Opens the planner window "Planer" as a child window of the main window.
QMdiSubWindow *OtvoriPlaner(QMdiArea *area);

// At the start of work: opens the planner only when today has entries.
// Errors are shown, not thrown.
void PrikaziDanasnjiPlaner(QMdiArea *area);

} // namespace velto::admin
