#pragma once

#include "db/error.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace velto::db {
class Database;
}

// The articles of a service (USLUGE_SPECIFIKACIJA_ARTIKALA): the articles
// that one unit of the service consumes, each with its quantity, which are
// taken out of stock automatically when the service is invoiced. A service lists an article at most once.
namespace velto::stock {

// The columns of artikliUsluge, in order: the article's visible code and
// name, the quantity per unit, and the keys of the row.
enum StupacArtiklaUsluge { Sifra, Naziv, Kolicina, Usluga, Artikal };

// The articles of this service, joined with the article rows, as a grid
// scrolls it; an invalid service gives no rows.
QSqlQuery artikliUsluge(db::Database &db, const QVariant &usluga);

// The article was refused: none chosen, or no longer among the articles.
class NeizabranArtikal : public Error
{
public:
    using Error::Error;
};

// Adds the article with its quantity (the text as typed, in the regional
// number format) to the articles of the service. Throws NeizabranArtikal
// when the article is no number or names no article, and Error when there
// is no service, the quantity is no number or not above 0, or the service
// already lists the article ("Ova stavka je već upisana."); nothing is
// written then.
void upisiArtikalUsluge(db::Database &db, const QVariant &usluga, const QVariant &artikal, const QString &kolicina);

// Stores a quantity typed into the services window's grid and returns it;
// throws Error when the text is no number or not above 0.
double promijeniKolicinuArtiklaUsluge(db::Database &db, int usluga, int artikal, const QString &kolicina);

// Takes the article off the service's list; the article itself stays.
void izbrisiArtikalUsluge(db::Database &db, int usluga, int artikal);

} // namespace velto::stock
