#pragma once

#include "reports/engine/chargedprice.h"

#include <QList>
#include <QString>

namespace velto::db {
class Database;
}

// The work tables of shelf labels and declarations. DEKLARACIJE holds the
// labels of the last receiving note or price change printed, one row per
// whole package of each line; Deklaracije1 the labels collected article by
// article. Neither tells users apart: a fill replaces what another fill
// left.
namespace velto::reports {

// How many labels a line gets: one for each whole package of its quantity
// (the article's package size, or 1 where that is 0); none for less than
// one package or a negative quantity.
int brojPakovanja(double kolicina, double pakovanje);

// A label's price is the till's price (reports/engine/chargedprice.h) of the lot
// its document priced, or, where the lot is gone, the line's own price (and
// a receiving-note line's retail margin). The label adds the tax.

// Replaces the rows of DEKLARACIJE by those of the article lines of
// receiving note `broj` (in the order of their line numbers), the supplier's
// name as producer; the goods lie in the note's lot, or in the article's
// lot 0 under the one-lot methods. Labels carry the year, the warehouse and
// the price `cijena` gives; declarations (no `cijena`) leave them empty.
// One transaction; throws velto::Error.
void PopuniDeklaracijePrimke(db::Database &db, int skladiste, int godina, int broj, const CijenaNaplate &cijena);

// Replaces the rows of DEKLARACIJE by those of the lines of posted price
// change `broj` in the order of the articles' names: the change's date and
// number, the price `cijena` gives for each changed lot, no producer. One
// transaction; throws velto::Error.
void PopuniDeklaracijeIzmjene(db::Database &db, int skladiste, int godina, int broj, const CijenaNaplate &cijena);

// A posted price change as its label picker lists it.
struct IzmjenaCijena
{
    int broj = 0;
    QString datum; // dd.mm.yyyy, empty without a date
};

// The posted price changes of the warehouse and year, ascending by number.
// Throws db::DbError.
QList<IzmjenaCijena> izmjeneCijena(db::Database &db, int skladiste, int godina);

} // namespace velto::reports
