#pragma once

#include "sales/lines/serviceentry.h"

namespace velto::db {
class Database;
}

// The service lines of a sales document being entered, kept among its
// temporary lines under the window's multiuser code until the document is
// posted or the window closed.
namespace velto::sales {

// The question asked when the document already has a line of the service.
inline const QString addToExistingServiceQuestion
    = QStringLiteral("Ova usluga je već upisana. Želite li dodati na postojeću stavku?");

// Whether the document has a line of the entry's service under the same
// tax group and treatment: the line an entry may be added to. The same
// service taxed otherwise is another line.
bool hasTemporaryServiceLine(db::Database &db, const stock::DocumentLines &document, const ServiceEntry &entry);

// What becomes of an entry whose service the document already has.
enum class ExistingServiceLine { AddTo, KeepAsItIs };

// Writes the entry in a transaction of its own: a new line after the
// document's last (counted over every line of the window's code in its
// warehouse and year), or, when the document has the service's line, the
// entry added to it or the line kept as it is. The employees are written
// in every case, so after KeepAsItIs they join the line already there.
// Nothing is written when it throws: ServiceLineError when the line added
// to would be left without quantity or value, db::DbError for a refusal.
void UpisiUsluguPrivremeno(db::Database &db, const stock::DocumentLines &document, const ServiceEntry &entry,
    ExistingServiceLine existing);

} // namespace velto::sales
