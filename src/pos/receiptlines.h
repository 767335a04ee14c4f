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
//
// `brojPrimkeMeduskladisnice`: the receiving note by which this posting's
// automatic transfer brought the goods into the current warehouse, 0 when
// none ran. After a transfer the lines of one article become one line on
// the lot the note made (its own under "FIFO", lot 0 otherwise). Without a
// transfer the lines keep the lots they were sold from, the only record of
// where their goods lie.
void KnjiziStavkeRacuna(
    db::Database &db, const ReceiptPosting &p, int brojRacuna, bool skidanje, int brojPrimkeMeduskladisnice);

} // namespace velto::pos
