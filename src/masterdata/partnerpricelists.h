#pragma once

#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// The partner price lists: fixed prices of single articles in a currency
// and discounts of whole article groups. A list holds at most one price
// per article and one discount per group; saving again replaces them.
namespace velto::masterdata {

// The price without tax of the article in the list, in the currency.
void SpremiCijenuCjenika(db::Database &db, int cjenik, int artikal, double cijena, int valuta);

// The discount of the group in the list; cijeneIzArtikala: the group's
// base price is the article's own price in its currency.
void SpremiRabatCjenika(db::Database &db, int cjenik, int grupa, double rabat, bool cijeneIzArtikala);

void ObrisiCijenuCjenika(db::Database &db, int cjenik, int artikal);
void ObrisiRabatCjenika(db::Database &db, int cjenik, int grupa);

// A new list of the name with every price and discount of the list, in one
// transaction; returns its code. An empty name is refused with "Naziv
// cjenika nije ispravno upisan. Pokušajte ponovno." (blanks are a name).
int KopirajCjenik(db::Database &db, int cjenik, const QString &naziv);

// The price with tax of a price without tax of the article, and back, at
// the rate of its tax group; none when the article or its group is gone.
std::optional<double> cijenaSPorezom(db::Database &db, int artikal, double cijenaBezPoreza);
std::optional<double> cijenaBezPoreza(db::Database &db, int artikal, double cijenaSPorezom);

// The rows the window's grids show: the list's prices (Artikal, Šifra,
// Cijena bez poreza, Cijena s porezom at the article's current rate,
// Valuta, and the article's code last) by article name, and its discounts
// (the group's code, Grupa artikala, Rabat, Cijene iz artikala "DA"/"NE")
// by group name. Rows whose article, tax group, currency or group is gone
// are not shown.
QString cijeneCjenikaSql();
QString rabatiCjenikaSql();

} // namespace velto::masterdata
