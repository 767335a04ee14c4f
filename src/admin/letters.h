#pragma once

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

// Letters kept with their number, date, partner and text.
namespace velto::admin {

struct LetterCorrection
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0;
    QDate datum;
    QString tekst;
    QString partner; // its name; empty for a letter without one
    QString Caption;
};

// Reads a saved letter; throws velto::Error "Ne postoji proknjiženi dopis
// broj N" when it is not there, and when its partner is gone.
LetterCorrection loadLetterForCorrection(db::Database &db, int skladiste, int godina, int broj);

// The changed date and text of a letter under correction.
void PromijeniDatumDopisa(db::Database &db, int skladiste, int godina, int broj, const QDate &datum);
void PromijeniTekstDopisa(db::Database &db, int skladiste, int godina, int broj, const QString &tekst);

// Opens the saved letter in a new letter window in correction mode; a
// missing letter or any other failure is shown and opens nothing.
void OtvoriDopisZaIspravak(int skladiste, int godina, int broj);

} // namespace velto::admin
