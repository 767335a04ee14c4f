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

// A receiving note as "Proknjiži" posts it; returns its new number.
int importReceivingNote(db::Database &company, db::Database &package, const ImportContext &ctx, const Lists &l,
                        int paketSkladiste, const Row &note, int multiuser);

// A delivery note as the sales posting takes goods off the first lot that
// still holds them, with the price change of the lines sold at another
// price; returns its new number.
int importDeliveryNote(db::Database &company, db::Database &package, const ImportContext &ctx, const Lists &l,
                       int paketSkladiste, const Row &note, int multiuser);

} // namespace velto::exchange::packages
