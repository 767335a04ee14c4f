#pragma once

#include "exchange/packagerows.h"
#include "exchange/transferpackages.h"

namespace velto::db {
class Database;
}

// One note of a package posted as a note of the company's current
// warehouse under its next number.
namespace velto::exchange::packages {

struct Lists;

// A receiving note as "Proknjiži" posts it; returns its new number. An
// article line whose quantity and price (selling or purchase) do not make
// its value is refused, naming the note and line.
int importReceivingNote(db::Database &company, db::Database &package, const ImportContext &ctx, const Lists &l,
                        int paketSkladiste, const Row &note, int multiuser);

// A delivery note as the sales posting posts it: each article line off
// the article's lots in order, each lot giving what it still holds, with
// the price change of the lines sold at another price; returns its new
// number. Lots that together lack a line refuse it, and so does an article
// line whose quantity and price do not make its value.
int importDeliveryNote(db::Database &company, db::Database &package, const ImportContext &ctx, const Lists &l,
                       int paketSkladiste, const Row &note, int multiuser);

} // namespace velto::exchange::packages
