#pragma once

namespace velto::db {
class Database;
}

// The temporary lines of the work and rework orders of one program
// instance.
namespace velto::production {

// Deletes the consumed lines and the cost lines of the rework order being
// entered under the code; the products stay.
void ObrisiPrivremeneRadneNalogeDorada(db::Database &db, int multiuserSifra);

// Before a new work or rework order: the products left under the
// production code are deleted.
void pripremiProizvodnju(db::Database &db, int multiuserSifraProizvodnje);

} // namespace velto::production
