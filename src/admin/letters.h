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

// A new letter as the user wrote it.
struct NewLetter
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0; // the number typed
    QDate datum;
    int partner = 0;
    QString tekst;
};

// The longest letter body a letter holds.
inline constexpr int longestLetter = 1000000;

// Whether the warehouse and year already hold a letter of that number.
bool postojiDopis(db::Database &db, int skladiste, int godina, int broj);

// Saves a new letter under its typed number, or under the next free one
// when another user took that number meanwhile, and returns the number it
// was saved under. Throws velto::Error "Nije izabran partner !" when no
// partner has the code, and for a number, date or text that cannot be
// saved; then nothing is written.
int UpisiDopis(db::Database &db, const NewLetter &letter);

// The changed date and text of a letter under correction.
void PromijeniDatumDopisa(db::Database &db, int skladiste, int godina, int broj, const QDate &datum);
void PromijeniTekstDopisa(db::Database &db, int skladiste, int godina, int broj, const QString &tekst);

// Deletes a saved letter; throws velto::Error "Ne postoji proknjiženi
// dopis broj N" when the warehouse and year hold none of that number.
void ObrisiDopis(db::Database &db, int skladiste, int godina, int broj);

// Makes the letter's text the statement text of IZJAVA, which the
// circular letter prints; a company without the row gets it. Throws
// velto::Error "Ne postoji proknjiženi dopis broj N" for a letter that is
// not there; then nothing is written.
void PripremiCirkular(db::Database &db, int skladiste, int godina, int broj);

// The menu's new letter, on the window's one shared instance.
void ZapocniDopis();

// Opens the saved letter in a new letter window in correction mode; a
// missing letter or any other failure is shown and opens nothing.
void OtvoriDopisZaIspravak(int skladiste, int godina, int broj);

} // namespace velto::admin
