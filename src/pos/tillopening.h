#pragma once

#include <QString>

namespace velto::db {
class Database;
}

namespace velto::pos {

class TillWindow;

// The main menu's "POS Kasa": a new till in a window of its own, with its
// three codes, on a warehouse that allows retail receipts. With several
// tills on one screen (PosMultiWindow) it is a normal, sizable window
// beside the others; otherwise it fills the screen and nothing else can be
// used until it closes. Null when the warehouse refuses retail receipts or
// the codes cannot be drawn (the cashier has been told).
TillWindow *otvoriBlagajnu();

// Whether the user may work at the till (KORISNICI.POS; an empty right
// allows it). Throws velto::Error for a user who is not in KORISNICI.
bool pravoNaBlagajnu(db::Database &db, const QString &korisnik);

} // namespace velto::pos
