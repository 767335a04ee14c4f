#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// The books of incoming invoices: one entry per supplier invoice in
// KNJIGE_ULAZNIH_RACUNA, numbered per book (KNJIGE_URA) and year.
namespace velto::books {

// A tax rate of the company's tax groups by its place: 1 the reduced rate
// (the lowest above 0), 2 the general rate (the highest); 0 for any other
// place and where no group has a rate above 0. A database failure throws
// velto::Error "Greška kod traženja <position>. stope poreza" with the
// database's text as its detail.
double StopaPorezaPoRedu(db::Database &db, int position);

// The rates of the company's tax groups other than 0, lowest first, each
// once. Errors reach the caller.
QList<double> StopePoreza(db::Database &db);

// The rates whose bases and input tax the book has columns for, in
// percent: the reduced rates of 5, 10 and 13 % and the general ones of 22,
// 23 and 25 %; none for any other rate (0 % has its base alone).
std::optional<int> rateColumns(double stopa);

// Gives a company file or server company made before the book had the
// columns of every rate those columns, empty (0). Runs when a company is
// opened; a company that has them all is left as it is.
void DopuniStupceKnjigeUlaznihRacuna(db::Database &db);

// The ordinal the next entry of the book and year takes: the highest plus
// 1, 1 for an empty book. Errors reach the caller.
int NoviRbrKnjigeUra(db::Database &db, int ura, int godina);

// The base and the input tax at one rate: all of it, the part that may be
// deducted and the part that may not.
struct PorezPoStopi
{
    double stopa = 0;
    double osnovica = 0;
    double pretporezUkupno = 0;
    double pretporezOdbiti = 0;
    double pretporezNeOdbiti = 0;
};

// A new entry as the entry window holds it when "Prihvati" is pressed.
struct UlazniRacun
{
    int ura = 0;
    int godina = 0;
    int redniBroj = 0;
    QString brojRacuna;
    QDate datum;
    QString dobavljac; // the supplier's name as the list shows it
    QString tipRacuna;
    double osnovica0 = 0;
    // The base and input tax at every rate above 0 the entry holds, each
    // rate once; stored under that rate's columns.
    QList<PorezPoStopi> poStopama;
    double ukupno = 0;
    QDate dospijece;
};

// What the check of an entry refused: the message and the field to
// correct.
struct OdbijeniUlazniRacun
{
    enum class Polje { BrojRacuna, TipRacuna, Dobavljac };
    Polje polje;
    QString poruka;
};

// The invoice number (1 to 20 characters), the type "R-1" or "R-2" and a
// supplier of that name, in that order; the first refusal, none when the
// entry may be saved.
std::optional<OdbijeniUlazniRacun> ProvjeriUlazniRacun(db::Database &db, const UlazniRacun &racun);

// Adds the entry, the supplier found by its name. A number another user
// took meanwhile is refused by the book's key (db::DbError); an amount at a
// rate the book has no columns for is refused (velto::Error naming the
// rate) rather than left out.
void UpisiUlazniRacun(db::Database &db, const UlazniRacun &racun);

} // namespace velto::books
