#pragma once

#include "reports/prints/declarations.h"

#include <QDate>

// The till's price on the shelf: labels and declarations print what the
// till charges, and the till's area, above the prints, works it out for
// them.
namespace velto::pos {

// The price without tax at which a till opened on the date sells one piece
// of the article from the lot to the customer every receipt starts with
// ("Kupac u maloprodaji") under the retail terms, with the warehouse's
// flag of prices from the articles: the price look-up of the till's lines.
// None when there is no such lot; a failed look-up throws
// core::PostingError as it does at the till.
reports::CijenaNaplate naplataUMaloprodaji(const QDate &datum, bool cijeneIzArtikala);

} // namespace velto::pos
