#pragma once

#include "db/companylocation.h"

// The new company of a year-end transfer as a whole: made from the empty
// company or copied from the old one, under the name it is built under
// (db/stagedcompany.h), as a file with its detail database or as a
// database on the server.
namespace velto::yearend {

// Whether the new name is taken: a server database of that name, or any
// file that belongs to a company file of that name (the file, its detail
// database, journals, lock file, copies and archive).
bool postoji(const db::CompanyLocation &location);

// The new company made from the empty one, ready to be written.
void napraviPraznuBazu(const db::CompanyLocation &location);

// A consistent copy of the whole company under the new name, taken while
// no other instance has it open (waiting up to `cekanjeMs` for them).
void kopirajBazu(const db::CompanyLocation &stara, const db::CompanyLocation &nova, int cekanjeMs);

} // namespace velto::yearend
