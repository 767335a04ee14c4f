#pragma once

#include "reports/engine/chargedprice.h"
#include "reports/engine/recordset.h"

#include <QDate>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// The price list of the current warehouse: of all articles or of one
// group, without discount or for one customer with his discount, from the
// stock lots or, in a warehouse that takes its prices from the articles, in
// their currencies at today's rates. The list without a customer gives the
// price the till charges there, by the till's price look-up handed to it.
namespace velto::reports {

struct CjenikIzbor
{
    std::optional<int> grupa;
    std::optional<int> kupac;
    // Only lots whose quantity is above 0 (prices from the lots only).
    bool samoNaStanju = true;
};

// The layout by the two facts that choose it: a customer chosen, and
// prices from the articles.
QString cjenikLayout(bool kupac, bool cijeneIzArtikala);

// The selection formula of that layout: year and warehouse (lots only),
// stock, group.
QString cjenikSelection(const CjenikIzbor &izbor, bool cijeneIzArtikala, int godina, int skladiste);

// The rows of CjenikPartner (prices from the lots) or CjenikPartnerValuta
// (prices from the articles, at the rates of `danas`) under the
// selection formula, ordered by article name. Throws velto::Error.
Recordset cjenikRows(db::Database &db, const CjenikIzbor &izbor, bool cijeneIzArtikala, const QString &selection,
                     const QDate &danas);

// The rows of the price list without a customer in a warehouse that takes
// its prices from the articles, in the fields of CjenikPartnerValuta under
// the selection formula, ordered by article name: each article of the
// warehouse's lots of the year once, at what `naplata` charges for a piece
// from the lot the till sells first (the first with stock, else the
// latest), without discount; the price without tax is the one the till's
// line keeps. Throws velto::Error, the till's failure of a price too.
Recordset cjenikMaloprodajeRows(db::Database &db, const CijenaNaplate &naplata, int skladiste, int godina,
                                const QString &selection);

// Prints the price list into a new report window and tells the user of a
// failure; `naplata` prices the list without a customer.
void IspisCjenika(const CjenikIzbor &izbor, const CijenaNaplate &naplata);

} // namespace velto::reports
