#pragma once

namespace velto::db {
class Database;
}

namespace velto::stock {
struct AutomaticDocuments;
}

namespace velto::pos {

struct ReceiptPosting;

// Moves the till's lines under the posted number into STAVKE_RACUNA (or
// STAVKE_RACUNA_DETALJNO while summing) with the employees of its service
// lines, taking each article line's quantity off its lot when `skidanje`.
// Only the lot's KOLICINA falls: its free quantity already fell when the
// line was entered, so the lines leave without giving it back, also under
// the deferred deduction; a book that takes nothing off stock gives it
// back. Fails as "Greška kod knjiženja stavki računa".
//
// `automatski`: what this posting's automatic documents left. After its
// transfer (`brojPrimkeMeduskladisnice`, the receiving note by which the
// goods came into the current warehouse) the lines of one article become
// one line on the lot the note made (its own under "FIFO", lot 0
// otherwise), at that lot's purchase price; when they leave it only at the
// day's end, they hold it until then. Without a transfer the lines
// keep the lots they were sold from, the only record of where their goods
// lie. The lines the work order made (`proizvedeno`) stay as they are, on
// the products' lot, whose free quantity the work order already took.
void KnjiziStavkeRacuna(
    db::Database &db, const ReceiptPosting &p, int brojRacuna, bool skidanje, const stock::AutomaticDocuments &automatski);

} // namespace velto::pos
