#pragma once

#include "core/itemgridbinding.h"
#include "sales/lines/serviceentry.h"

namespace velto::db {
class Database;
}

namespace velto::sales {

// Adds the entry as a new line of a posted invoice (plain or detailed),
// pro-forma, delivery note or offer open for correction, after the
// document's last line of any kind; a service the document already has is
// not merged. An invoice also gets one row per employee. The header, the
// trade book, the payments and the stock lots stay as they are. Runs in a
// transaction of its own that checks, with debug mode on, the stock lots
// against the article cards before it commits (invoices and delivery
// notes, which take goods from stock). A delivery note has no book: the
// document's book is not used. Nothing is written when it throws
// (db::DbError, core::PostingError of the check).
void UpisiUsluguNaDokument(db::Database &db, core::SalesDocument kind, const stock::DocumentLines &document,
    const ServiceEntry &entry, bool debugMode);

} // namespace velto::sales
