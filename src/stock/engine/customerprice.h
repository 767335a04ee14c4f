#pragma once

#include <QDate>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

// The selling price of an article for a customer: what the till and the
// sales documents ask before they price a line.
namespace velto::stock {

// The unit selling price without tax, in the home currency, of the article
// for the customer on the date: the customer's price list's fixed price
// (converted at the list currency's rate of the date) when it has one;
// otherwise the article's own currency price when the currency flag is set
// and the article has one; otherwise the lot's wholesale price, with the
// lot's retail margin for the retail terms of sale (1). A price list's
// discount row for the article's group sets the currency flag to its own.
// Every rate is the stored one of the date's day, the home currency's
// too; with the flag set the article's currency needs it even when the
// article has no price of its own. Only reads. A failure throws
// core::PostingError with the step "Greška kod traženja cijene artikla."
// and the cause the user reads first ("Nije pronađena cijena u tabeli
// NABAVE.", "Nije upisan tečaj 'EUR' za 17.12.2026.", "Nije pronađena
// cijena artikla.", "Ne postoji partner sa šifrom 7.").
double CijenaArtiklaZaKupca(db::Database &db, int artikal, int kupac, const QDate &datum, int lot, int godina,
    int skladiste, int uvjetProdaje, bool &cijenaUValuti);

// The customer's own discount in percent (PARTNERI.RABAT) as stored now,
// so that every instance offers what was last saved; none when no
// customer has the code.
std::optional<double> RabatKupca(db::Database &db, const QVariant &kupac);

// The customer's discount for the article: the price list's discount for
// the article's group (the general row, list 0 group 0, when the list has
// a price of its own for the article or the customer has no list), else
// the customer's own.
double RabatArtiklaZaKupca(db::Database &db, int kupac, int artikal);

} // namespace velto::stock
