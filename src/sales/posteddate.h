#pragma once

#include "core/itemgridbinding.h"

class QDate;
class QString;

namespace velto::db {
class Database;
}

namespace velto::sales {

// Gives a posted sales document of this kind ("Račun", "Ponuda",
// "Predračun" or "Otpremnica") the date, at once and on its own, as a
// correction window changes it. A detailed invoice lives in
// RACUNI_DETALJNO; a delivery note has no book. A document that is not
// there, or a kind not named here, is left alone. Throws velto::Error when
// the database refuses.
void PromijeniDatumDokumenta(db::Database &db, const QString &tipDokumenta, bool detaljniRacun,
    const core::SalesDocumentKey &key, const QDate &datum);

} // namespace velto::sales
