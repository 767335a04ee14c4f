#pragma once

#include <QDate>
#include <QVariant>

class QWidget;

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

// One entry of a day as the planner lists it: its times and description as
// stored (null where the table holds none).
struct ZapisPlanera
{
    QVariant vrijemeOd;
    QVariant vrijemeDo;
    QVariant opis;
};

// Changes the entry of the day that holds the values `procitano`, as they
// were read: only a column whose value differs in `novo` is written, and of
// two entries alike only one. Throws velto::Error for a text too long, and
// when no entry of the day holds those values any more (another user
// changed or deleted it meanwhile); then nothing is written.
void IzmijeniZapisPlanera(db::Database &db, const QDate &dan, const ZapisPlanera &procitano,
    const ZapisPlanera &novo);

// Deletes the one entry of the day that holds the values as read; throws
// velto::Error, deleting nothing, when no entry holds them any more.
void ObrisiZapisPlanera(db::Database &db, const QDate &dan, const ZapisPlanera &procitano);

// Deletes every entry dated before the day, whoever entered it; the
// entries of the day itself and later stay. Returns how many went.
int ObrisiPlanerPrije(db::Database &db, const QDate &dan);

// Opens the planner window "Planer" as a child window of the main window;
// an open one comes to the front with the day it shows.
QWidget *OtvoriPlaner();

// At the start of work: opens the planner only when today has entries.
// Errors are shown, not thrown.
void PrikaziDanasnjiPlaner();

} // namespace velto::admin
