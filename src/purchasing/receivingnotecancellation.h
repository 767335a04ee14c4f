#pragma once

#include <QString>

namespace velto::db {
class Database;
}

namespace velto::purchasing {

// Cancels a posted receiving note by posting it again in minus: a new note
// of the same type under the type's next number, with the cancelled note's
// date, supplier, currency and recorded stock method, the supplier's
// document "Storno primke <number>-<document>", a copy of every line with
// quantities and amounts negated, its own wholesale trade-book row and
// stock movement under the company's stock method `skladisnaMetoda`. Under
// "FIFO" the goods come off the cancelled note's own lot. The cancelled
// note itself is not changed.
//
// `zadrziCijene` (used under "Zadnja cijena" only): the copy takes each
// article's current selling price, so that the cancellation changes no
// price; otherwise the lines keep the cancelled note's prices.
//
// Runs inside the caller's transaction, checks stock against the article
// cards (in debug mode) before returning, and returns the new note's
// number. Fails as core::PostingError, before anything is written where
// the note itself is refused: no such note, a note without its date, its
// supplier's document date, stock method, currency, rate date or type, a
// type without a series of numbers (other than 1, 2 and 3), a supplier no
// longer known; then a note without article lines, the refusals of the
// stock posting.
int StornirajPrimku(db::Database &db, int skladiste, int godina, int brojPrimke, const QString &skladisnaMetoda,
    bool zadrziCijene, bool debugMode);

} // namespace velto::purchasing
