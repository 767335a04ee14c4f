#pragma once

#include "db/companylocation.h"
#include "db/progress.h"

#include <QString>

// "Upis novog": a new company made from the program's empty one.
namespace velto::app {

// Makes the new company at `location` (a file with its detail database, or
// a server database) keeping its books in this year, its "admin" with the
// password. It is built under a name of its own and takes `location` only
// once whole (db/stagedcompany.h): a failure (velto::Error) or a cut at
// any step leaves nothing under the name, and the next one into it clears
// what a cut one left. A name that anything holds is refused before
// anything is made: a file's with db::noviNazivPotreban, a server's with the
// server's name. Each step is told to `napredak` as it begins.
void napraviNovoPoduzece(const db::CompanyLocation &location, const QString &adminPassword,
                         db::Progress &napredak = db::noProgress());

} // namespace velto::app
