#pragma once

namespace velto {

namespace db {
class Database;
}

// Draws the program instance's three multiuser codes in the company it
// works in, and gives back what instances no longer running still hold
// there (a copy of a company holds the codes of the instances it was
// copied from).
void drawInstanceCodes(db::Database &db);

// The program instance's multiuser codes (ProgramState::MultiuserSifra and
// its two kin) stay usable across a server restart: those that another
// instance gave back as a dead one's, while the server had lost the session
// holding them, are replaced by new ones before this instance writes
// anything more, so that every document typed from then on posts. What was
// typed under a code given back is refused (core::ProvjeriSifruDokumenta).
void keepInstanceCodesAcrossRestarts();

} // namespace velto
