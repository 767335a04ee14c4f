#pragma once

#include "stock/pricechanges/pricechangelines.h"

#include <QStringList>

namespace velto::db {
class Database;
}

// Equalising the selling prices of a warehouse with another warehouse: the
// open price change gets a line for every lot of the warehouse holding
// goods whose wholesale price differs from the highest one the article has
// among the other warehouse's lots holding goods (under "FIFO" lots at
// several prices are brought to the highest). Lines are only written into
// the open price change; posting it stays with the price change.
namespace velto::stock {

// Writes the lines of each named article group in turn, each group in one
// statement of its own that stands or falls whole: a group failing leaves
// the groups before it written. A lot already among the change's lines
// fails its group with "Ova stavka je već upisana.". The other warehouse
// may be the same one. Returns the number of lines written.
int IzjednaciCijeneSaSkladistem(
    db::Database &db, const PriceChangeDraft &izmjena, int izvorCijena, const QStringList &grupe);

} // namespace velto::stock
