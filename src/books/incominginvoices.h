#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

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
// columns of every rate those columns, empty (0), and drops its list of
// paid entries when that list lacks them, for the design to make again.
// Runs when a company is opened; a company that has them all is left as it
// is.
void DopuniStupceKnjigeUlaznihRacuna(db::Database &db);

// The ordinal the next entry of the book and year takes: the highest plus
// 1, 1 for an empty book. Errors reach the caller.
int NoviRbrKnjigeUra(db::Database &db, int ura, int godina);

// The lowest and the highest ordinal of the book's entries in the year; 0
// when it has none. The year comes first, as the report limits ask.
int PrviRbrKnjigeUra(db::Database &db, int godina, int ura);
int ZadnjiRbrKnjigeUra(db::Database &db, int godina, int ura);

// The due date of a supplier's invoice of that date: the supplier's days
// of payment (PARTNERI.ODGODA) later. None for a partner not in PARTNERI.
std::optional<QDate> dospijeceRacunaDobavljaca(db::Database &db, int sifraDobavljaca, const QDate &datumRacuna);

// Whether the book holds an entry of that ordinal in the year.
bool postojiUlazniRacun(db::Database &db, int ura, int godina, int redniBroj);

// The books 1 to 5 every company has: the receiving notes hand over to book
// 1, the VAT return reads books 4 and 5 apart.
bool ugradenaKnjigaUra(int sifra);

// The book kept for the firm's own consumption (KNJIGE_URA marked
// "Vlastita potrošnja"): its entries are the invoices for own consumption
// (ULAZNI_RACUNI_VP), paid apart from the supplier payments. None when the
// company has none.
std::optional<int> knjigaZaVlastituPotrosnju(db::Database &db);

// The entry's number among the invoices for own consumption (Rbr of
// ULAZNI_RACUNI_VP, which their payments hold); none for an entry of
// another book.
std::optional<int> rbrZaVlastituPotrosnju(db::Database &db, int ura, int godina, int redniBroj);

// Gives a company made before the book of own consumption existed its mark,
// the book and the link of ULAZNI_RACUNI_VP to the book's entries. Runs when
// a company is opened, before the design's indexes are added; a company that
// has them is left as it is.
void DopuniKnjiguZaVlastituPotrosnju(db::Database &db);

// Why the book may not be deleted: one of the built-in ones or the book of
// own consumption, or one that still holds entries (they would be left
// without their book); none when it may.
std::optional<QString> zabranaBrisanjaKnjigeUra(db::Database &db, int sifra);

// Adds a book of that name (1 to 255 characters, blanks count, names may
// repeat) and gives its code; a refused name throws velto::Error.
int upisiKnjiguUra(db::Database &db, const QString &naziv);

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

// The stored entry with its supplier's name and the amounts of every rate
// it holds; velto::Error when there is none.
UlazniRacun UlazniRacunBroja(db::Database &db, int ura, int godina, int redniBroj);

// Adds the entry, the supplier found by its name, in one transaction,
// under its ordinal or, when another user took that one meanwhile, the
// first free one after it, and gives the ordinal it was stored under; an
// entry of the book of own consumption is listed among the invoices for
// own consumption too, under the next number of that list. An amount at a
// rate the book has no columns for is refused (velto::Error naming the
// rate) rather than left out; what ProvjeriUlazniRacun refuses, and a date
// or due date that is none, is refused too (both writers).
int UpisiUlazniRacun(db::Database &db, const UlazniRacun &racun);

// Rewrites the entry stored under redniBrojPrije, every column of every
// rate (a rate it no longer holds goes back to 0), in one transaction, and
// its row among the invoices for own consumption. A total below what its
// payments already paid is refused; a new ordinal carries the payments
// along, and one another entry holds is refused ("Ulazni račun pod ovim
// rednim brojem je već upisan !"). An entry gone meanwhile is refused.
// Refusals throw velto::Error and write nothing.
void IspraviUlazniRacun(db::Database &db, int redniBrojPrije, const UlazniRacun &racun);

// Deletes the entry with its payments in one transaction: each payment part,
// and the supplier payment behind a part when that payment was made for
// this part alone (one that also paid other invoices stays with them); an
// entry for own consumption with its row of that list and its payments. An
// entry that is not there is no error.
void ObrisiUlazniRacun(db::Database &db, int ura, int godina, int redniBroj);

// Deletes the payment parts the condition on PLACANJA picks, each with the
// supplier payment behind it when that payment was made for the part alone
// (its amount the part's), within the caller's transaction.
void obrisiDijelovePlacanja(db::Database &db, const QString &where, const QVariantList &values);

// What the entry's payments have paid so far, those for own consumption
// included; 0 when none.
double placenoPoUlaznomRacunu(db::Database &db, int ura, int godina, int redniBroj);

// The input tax of a base at a rate in percent, as the entry proposes it.
double pretporezOsnovice(double osnovica, double stopa);

// Whether a typed input tax agrees with the one the base gives: both
// rounded to a tenth, a half to the even digit. Books 4 and 5 take any.
bool pretporezSeSlaze(int ura, double upisani, double izracunani);

// Whether a part of the input tax (deductible or not) lies within the
// input tax, so that the other part does not turn against it.
bool dioPretporezaDopusten(double dio, double ukupno);

} // namespace velto::books
