#pragma once

namespace velto::db {
class Database;
}

// The print of a posted receiving note: its lines with tax by rate, and
// the dependent costs when the note recorded any. It prints (Odrediste 1)
// or previews (0) in a new window, tells the user of its own failure and
// returns normally.
namespace velto::reports {

// Whether PRIMKE_ZAVISNI_TROSKOVI holds a row of the note.
bool receivingNoteHasDependentCosts(db::Database &db, int skladiste, int godina, int broj);

// The note of the year being posted.
void IspisPrimke(int skladiste, int broj, int odrediste);
// The note of the given year: a window that keeps its own note also after
// the program has moved on to another year.
void IspisPrimkeGodine(int skladiste, int godina, int broj, int odrediste);

} // namespace velto::reports
