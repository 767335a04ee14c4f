#pragma once

namespace velto::db {
class Database;
}

namespace velto::pos {

struct ReceiptPosting;

// Moves the till's lines under the posted number into STAVKE_RACUNA (or
// STAVKE_RACUNA_DETALJNO while summing) with the employees of its service
// lines, taking each article line's quantity off its lot when `skidanje`.
// Only the lot's KOLICINA falls: its free quantity already fell when the
// line was entered, so the lines leave without giving it back. Fails as
// "Greška kod knjiženja stavki računa".
void KnjiziStavkeRacuna(db::Database &db, const ReceiptPosting &p, int brojRacuna, bool skidanje);

} // namespace velto::pos
