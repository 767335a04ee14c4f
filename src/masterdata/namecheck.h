#pragma once

#include <QString>

#include <optional>

namespace velto::masterdata {

// The name check of every code-list entry: a name must be given and may
// have at most as many characters as NAZIV of its table holds
// (db/columnlimits.h). Blanks count as a name.
std::optional<QString> provjeriNaziv(const QString &naziv, const char *table);

} // namespace velto::masterdata
