#pragma once

#include "reports/engine/recordset.h"

#include <QString>

class QWidget;

namespace velto::db {
class Database;
}

// The additional data items of articles, for which the line entry of
// invoices asks a value, and the search of the values recorded on invoices.
namespace velto::stock {

// "Dodatni podaci" of the article window: the article's items in the grid
// editor, shown modally; what is typed there is stored at once.
void dodatniPodaciArtikla(QWidget *parent, int sifraArtikla);

// The invoices on whose lines this value was recorded, once per recorded
// value: Skladiste, Godina, Broj, Kupac, Datum. The value matches whole,
// letter case not counting; an invoice whose book, warehouse or customer
// is missing is not listed.
reports::Recordset racuniSDodatnimPodatkom(db::Database &db, const QString &vrijednost);

// "Traži dodatni podatak" of the article window: asks for the value and
// shows the invoices found.
void traziDodatniPodatak(QWidget *parent);

} // namespace velto::stock
