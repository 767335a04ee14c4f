#pragma once

#include "db/error.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

// Reservations: goods held for a customer. They move no stock; their one
// effect is the reserved quantity REZERVIRANO of each article, which is
// the sum of its lines in STAVKE_REZERVACIJA: posting adds them, deleting
// a posted reservation takes them off again. An empty REZERVIRANO counts
// as 0.
namespace velto::sales {

// The highest number of the warehouse and year plus one, 1 when there is
// none; whoever took the numbers below, nothing is held.
int NoviBrojRezervacije(db::Database &db, int skladiste, int godina);

// A new reservation as its window holds it: the number field's text, the
// header and the multiuser code under which its lines were entered in
// STAVKE_REZERVACIJA_PRIVREMENO.
struct NovaRezervacija
{
    int skladiste = 0;
    int godina = 0;
    QString brojUPolju;
    QDate datum;
    QVariant kupac; // PARTNERI.SIFRA
    QVariant uvjetProdaje; // UVJETI_PRODAJE.SIFRA
    int multiuser = 0;
};

// Posts the lines the multiuser code holds in one transaction: the header
// under the typed number (the next free one when another instance took
// it), each line's article raised by its quantity, the lines moved to
// STAVKE_REZERVACIJA and gone from the temporary table. Returns the number
// posted. A text that is no whole number of 1 or more is refused with
// "Nije ispravno upisan broj !" before anything is written; any failure
// after it (an article gone, a key taken meanwhile) is a
// core::PostingError of "Greška kod knjiženja rezervacije", and nothing of
// the posting remains.
int KnjiziRezervaciju(db::Database &db, const NovaRezervacija &r);

// A posted reservation's header, with the names of its customer and sales
// condition (empty when their row is gone).
struct ZaglavljeRezervacije
{
    QDate datum; // invalid when empty
    QString kupac;
    QString uvjetProdaje;
};

// The posted reservations of the warehouse and year, ascending.
QList<int> brojeviRezervacija(db::Database &db, int skladiste, int godina);

// None when the warehouse and year have no reservation of that number.
std::optional<ZaglavljeRezervacije> zaglavljeRezervacije(db::Database &db, int skladiste, int godina, int broj);

// A number that names no posted reservation of the warehouse and year:
// "Ne postoji proknjižena rezervacija broj N".
class NepostojecaRezervacija : public Error
{
public:
    explicit NepostojecaRezervacija(int broj);
};

// Deletes a posted reservation with its lines in one transaction, each
// line's article lowered by its quantity (a line whose article is gone is
// passed over). A number that names none throws NepostojecaRezervacija and
// changes nothing.
void ObrisiRezervaciju(db::Database &db, int skladiste, int godina, int broj);

// Gives a posted reservation another date; a number that names none writes
// nothing.
void promijeniDatumRezervacije(db::Database &db, int skladiste, int godina, int broj, const QDate &datum);

// Whether a new reservation may take lines: the refusal to show ("Nije
// izabran kupac !", "Nije izabran uvjet prodaje !"), none when both name
// an existing row.
std::optional<QString> ProvjeriRezervaciju(db::Database &db, const QVariant &kupac, const QVariant &uvjetProdaje);

// Deletes one line of the reservation being entered; the reserved
// quantities change only at posting.
void obrisiPrivremenuStavkuRezervacije(db::Database &db, int multiuser, int skladiste, int godina, int artikal);

} // namespace velto::sales
