#pragma once

#include "stock/engine/salesline.h"

namespace velto::db {
class Database;
}

// The returnable packaging that goes out with the articles of a sales
// document or till receipt: packaging lines (TIP_STAVKE 'AMB', lot 0) among
// the document's temporary lines in STAVKE_RACUNA_PRIVREMENO, one per
// packaging kind, holding the article's units of packaging times the
// quantity sold, at the packaging's deposit, untaxed.
namespace velto::stock {

// Adds one packaging line of the kind to the document: the quantity at the
// kind's deposit, untaxed, at the line number given.
void dodajStavkuAmbalaze(db::Database &db, const DocumentLines &lines, const QString &tipStavke, int ambalaza,
    double kolicina, double cijena, int rbr);

// Adds the article's packaging for the quantity: the first packaging line
// of the kind grows (its quantity summed through core::sumQuantities, its
// values at the price it was added at), otherwise a line is added; every
// line one call adds takes the same next line number. An article without
// packaging adds nothing. Works inside the caller's transaction; a failure
// throws core::PostingError with the step "Greška kod upisa ambalaže.".
void UpisiAmbalazuRacuna(db::Database &db, const DocumentLines &lines, int artikal, double kolicina);

// Takes the article's packaging for the quantity back: the kind's one
// packaging line falls by it, also below zero, or is deleted when the sum
// leaves nothing; a kind without exactly one such line is skipped. The
// other lines keep their numbers. Works inside the caller's transaction;
// a failure throws core::PostingError with the step "Greška kod upisa
// ambalaže.".
void OduzmiAmbalazuRacuna(db::Database &db, const DocumentLines &lines, int artikal, double kolicina);

} // namespace velto::stock
