#pragma once

#include <QDate>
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

// The ordinal the next entry of the book and year takes: the highest plus
// 1, 1 for an empty book. Errors reach the caller.
int NoviRbrKnjigeUra(db::Database &db, int ura, int godina);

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
    double osnovica10 = 0;
    double pretporezUkupno10 = 0;
    double pretporezOdbiti10 = 0;
    double pretporezNeOdbiti10 = 0;
    // The general rate's fields and the rate they stand for, in percent:
    // stored under the columns of 22, 23 or 25 %, under none for another.
    double opcaStopa = 0;
    double osnovicaOpca = 0;
    double pretporezUkupnoOpca = 0;
    double pretporezOdbitiOpca = 0;
    double pretporezNeOdbitiOpca = 0;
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
// took meanwhile is refused by the book's key (db::DbError).
void UpisiUlazniRacun(db::Database &db, const UlazniRacun &racun);

} // namespace velto::books
