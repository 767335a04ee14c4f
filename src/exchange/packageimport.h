#pragma once

#include "db/progress.h"
#include "exchange/transferpackages.h"

#include <QString>

namespace velto::db {
class Database;
}

namespace velto::exchange {

// Brings in the package database `packagePath` of the kind: the code-list
// rows the company lacks by name (with the company's own codes), the
// articles, then every note of the package warehouse named as the current
// warehouse in the year being posted, each posted as a note of the current
// warehouse under its next number: receiving notes as "Proknjiži" posts
// them, delivery notes as the sales posting takes goods off the lots in
// order, with the price change of the lines sold at another price. A note
// whose earlier import still stands is refused, and so is one dated in a
// year no company holds. One
// transaction: on any failure nothing stays and velto::Error (or a
// core::PostingError) says why. Tells `napredak` its steps and how many of
// the notes it has posted.
ImportResult DonesiPaket(db::Database &company, PackageKind kind, const QString &packagePath, const ImportContext &ctx,
                         db::Progress &napredak = db::noProgress());

} // namespace velto::exchange
