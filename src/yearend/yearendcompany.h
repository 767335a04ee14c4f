#pragma once

#include "db/companylocation.h"

// The copy of a year-end transfer that keeps every year, made under the
// name it is built under (db/stagedcompany.h), as a file with its detail
// database or as a database on the server.
namespace velto::yearend {

// A consistent copy of the whole company under the new name, taken while
// no other instance has it open (waiting up to `cekanjeMs` for them).
void kopirajBazu(const db::CompanyLocation &stara, const db::CompanyLocation &nova, int cekanjeMs);

} // namespace velto::yearend
