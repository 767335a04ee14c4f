#pragma once

#include "stock/engine/repricing.h"

#include <QList>

namespace velto::db {
class Database;
}

namespace velto::stock {

// Under "Prosječna cijena" and "Zadnja cijena" an article has one lot per
// warehouse and year (receiving-note number 0) whose purchase price is the
// running weighted average over the receipts, and every document that
// took goods copied the average of its moment. After an item of such a
// note changed, this replays the article's year: it walks the article's
// receiving-note items in trade-book order, takes the goods that left
// between two receipts off the running stock (the article card,
// KARTICA_ARTIKLA), hands each stretch of documents after a receipt the
// price valid in it (PrenesiCijeneRazdobljima) and finally sets the lot's
// prices.
//
// With a changed selling price it carries a running selling price too: a
// receipt posted under "Prosječna cijena" averages it, one under "Zadnja
// cijena" refuses the change when its selling price differs from the
// running one, and a price change of the lot sets it to its new price for
// the documents after it and the next receipt. A receipt that brings the stock to 0 keeps the prices as
// they were, and must come at them, as its posting demanded: the lot and
// the article card would part otherwise, so a change that would give the
// stock another price there is refused, and so is one that would leave
// goods moved before the article's first receipt of the year.
//
// `promjenaNakonRbr`: the change came at this trade-book ordinal (the
// changed or deleted receipt's); only the documents after it refuse the
// replayed selling price when they sold goods at theirs. Those before it
// take the price the walk gives them, which is theirs unless a line added
// to an earlier note moved the average after they left; goods sold there
// keep their price. Runs inside the caller's transaction; refusals and
// database errors leave as velto::Error.
void PreracunajCijeneArtikla(db::Database &db, int skladiste, int godina, int sifraArtikla,
    bool prodajnaCijenaPromijenjena, int promjenaNakonRbr = 0);

// The walk's reading statements with sample values, for the check that
// each walks an index.
QList<RepricingStatement> averagePriceStatements();

} // namespace velto::stock
