#pragma once

#include "books/vatreturnform.h"

#include <QDate>
#include <QList>

namespace velto::db {
class Database;
}

// The VAT returns saved in a year, on every form, each found by the table
// it was saved in and its number there.
namespace velto::books {

struct SpremljeniObrazacPdv
{
    ObrazacPdv obrazac = ObrazacPdv::Od2012;
    int rbr = 0;
    QDate datumOd; // invalid where none was stored
    QDate datumDo;
};

// The returns of the year, form by form from the oldest, each form's by
// number; a form whose table the company does not have yet has none.
QList<SpremljeniObrazacPdv> SpremljeniObrasciPdv(db::Database &db, int godina);

// Deletes the return of the year under the number in its form's table; a
// return that is no longer there throws velto::Error "Ne postoji
// proknjiženi PDV obrazac broj " and the number.
void ObrisiObrazacPdv(db::Database &db, ObrazacPdv obrazac, int godina, int rbr);

} // namespace velto::books
