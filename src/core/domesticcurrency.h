#pragma once

#include <QString>

namespace velto::db {
class Database;
}

namespace velto::core {

// The domestic currency: code 1 of the company's currencies (VALUTE), its
// rate always 1.
constexpr int DomacaValutaSifra = 1;

// The domestic currency's name as the company keeps it ("EUR", or "kn" in
// a company file from the kuna's days). Throws velto::Error when the
// company has no currency 1.
QString nazivDomaceValute(db::Database &db);

} // namespace velto::core
