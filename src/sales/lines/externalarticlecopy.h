#pragma once

#include "db/error.h"

namespace velto::db {
class Database;
}

// The article of an external line made the company's own before a line is
// written under it (lines name articles by the company's SIFRA).
namespace velto::sales {

// The copy failed: nothing of it stays in the company, and no line may be
// written. The message says why, in the user's words.
class ArtikalNijePrenesen : public Error
{
public:
    using Error::Error;
};

// Returns the company's SIFRA of the external source's article
// `vanjskaSifra`: the company's article of the same name (names compared as
// the company compares them, without regard to letter case over the
// Croatian letters), left as it is; otherwise a copy of the external
// article, added in one transaction with its group (found by name, or
// added with the external margins), its currency (by name, or added by
// name), the Code 128 text of its barcode and its vehicle data. The tax
// group GRUPA_P is carried over by its code and must exist in the company.
// Throws ArtikalNijePrenesen, with nothing written.
int PrenesiArtikalIzVanjskeBaze(db::Database &company, db::Database &external, int vanjskaSifra);

} // namespace velto::sales
