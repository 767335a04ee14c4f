#pragma once

#include "exchange/transferpackages.h"

#include <QString>

namespace velto::db {
class Database;
}

namespace velto::exchange {

// Makes the package database `target` (replacing it) from the template
// velto.emp of the program folder, filled from the company; the company is
// only read. Throws velto::Error; a half-made file is removed.
void PripremiPaket(db::Database &company, const PackageChoice &choice, const QString &target);

} // namespace velto::exchange
