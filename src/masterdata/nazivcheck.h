#pragma once

#include <QString>

#include <optional>

namespace velto::masterdata {

// The name check of every code-list entry: a name must be given and may
// have at most `najvise` characters. Blanks count as a name.
std::optional<QString> provjeriNaziv(const QString &naziv, int najvise);

} // namespace velto::masterdata
