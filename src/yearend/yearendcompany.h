#pragma once

#include "db/companylocation.h"

// The new company of a year-end transfer as a whole: made from the empty
// company, copied from the old one, or taken away again, as a file with
// its detail database or as a database on the server.
namespace velto::yearend {

// Whether a company (file or server database) already stands there.
bool postoji(const db::CompanyLocation &location);

// Takes away a new company whose transfer failed: the file with its
// detail database and journals, or the server database.
void ukloniNovuBazu(const db::CompanyLocation &location) noexcept;

// The new company made from the empty one, ready to be written.
void napraviPraznuBazu(const db::CompanyLocation &location);

// A consistent copy of the whole company under the new name, taken while
// no other instance has it open (waiting up to `cekanjeMs` for them).
void kopirajBazu(const db::CompanyLocation &stara, const db::CompanyLocation &nova, int cekanjeMs);

} // namespace velto::yearend
