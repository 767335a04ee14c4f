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

// The longest time text and description an entry keeps.
inline constexpr int longestPlannerTime = 50;
inline constexpr int longestPlannerText = 100000;

// Adds an entry to the day: the times and the description as typed, empty
// allowed. Throws velto::Error for a day that is no date or a text too
// long; then nothing is written.
void UpisiUPlaner(db::Database &db, const QDate &dan, const QString &vrijemeOd, const QString &vrijemeDo,
    const QString &opis);

// Deletes every entry dated before the day, whoever entered it; the
// entries of the day itself and later stay. Returns how many went.
int ObrisiPlanerPrije(db::Database &db, const QDate &dan);

// Opens the planner window "Planer" as a child window of the main window.
QMdiSubWindow *OtvoriPlaner(QMdiArea *area);

// At the start of work: opens the planner only when today has entries.
// Errors are shown, not thrown.
void PrikaziDanasnjiPlaner(QMdiArea *area);

} // namespace velto::admin
