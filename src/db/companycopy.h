#pragma once

#include <QString>

namespace velto::db {

class CompanyLocation;

// A copy of a company file and of the detail database it works with, as
// they stand at one moment: no instance commits to either while both are
// copied (a posting writes both in one transaction, so the copies hold a
// receipt in both or in neither). The company's copy is written at
// `copyPath`, the detail database's at `detailCopyPath`, each no more
// readable than the company file. The copy keeps no link to where the
// detail database lies: restored beside its detail copy under the
// company's names (firma.mdb and firma.det), it finds it there, never the
// original's. Returns whether there was a detail database to copy; none
// is made when there was not. Throws Error why a copy could not be made.
bool copyCompanyFiles(const CompanyLocation &company, const QString &copyPath, const QString &detailCopyPath);

} // namespace velto::db
