#pragma once

#include "core/itemgridbinding.h"
#include "core/salesdocument.h"

class QDate;

namespace velto::db {
class Database;
}

namespace velto::sales {

// Gives a posted sales document of this kind the date, at once and on its
// own, as a correction window changes it. A delivery note has no book. A
// document that is not there is left alone. Throws velto::Error when the
// database refuses.
void PromijeniDatumDokumenta(
    db::Database &db, core::SalesDocument vrsta, const core::SalesDocumentKey &key, const QDate &datum);

} // namespace velto::sales
