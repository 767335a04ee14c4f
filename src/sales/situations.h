#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace velto::db {
class Database;
}

// Situations: a job for one partner under which invoices, delivery notes,
// orders, specifikacije and stock documents are gathered.
namespace velto::sales {

struct SituationCorrection
{
    int broj = 0;
    QDate datum;
    QString opis;
    QString partner; // its name; empty for a situation without one
    QString Caption;
};

// Reads a saved situation; throws velto::Error "Ne postoji situacija broj
// N" when it is not there, and when its partner is gone.
SituationCorrection loadSituationForCorrection(db::Database &db, int skladiste, int godina, int broj);

// Saves the situation: its row is changed when it exists, added otherwise.
// A null partner leaves the situation without one.
void SnimiSituaciju(db::Database &db, int skladiste, int godina, int broj, const QDate &datum, const QVariant &partner,
    const QString &opis);

// Opens the saved situation in a new situation window in correction mode;
// a missing situation or any other failure is shown and opens nothing.
void OtvoriSituacijuZaIspravak(int skladiste, int godina, int broj);

} // namespace velto::sales
