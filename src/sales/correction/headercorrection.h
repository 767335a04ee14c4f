#pragma once

#include "sales/posting/salesheader.h"

#include <optional>

namespace velto::db {
class Database;
}

// The header of a posted sales document opened for correction: read into
// the header dialog's fields, and rewritten from them. Nothing else of the
// document changes: its number, date, customer, condition, lines, stock
// and trade-book row stay as posted.
namespace velto::sales {

// What a correction shows when the posted header cannot be found.
inline const QString dokumentNijePronaden = QStringLiteral("Greška kod traženja dokumenta.");

// The posted header of the document (its kind's table; a delivery note
// without the book) as the dialog shows it: dates dd.mm.yyyy, the amount
// paid in the Croatian format, an empty delivery date when none is stored.
// None when the document is not there. Throws velto::Error.
std::optional<PoljaZaglavlja> procitajZaglavlje(db::Database &db, const ProdajniDokument &d);

// Rewrites the header's delivery, payment and reference texts, and PLACENO
// by the window's sales condition, in one statement of its own; an empty
// delivery date keeps the stored one, the references are stored as typed.
// Throws core::PostingError of "Greška kod izmjene zaglavlja računa",
// also when no posted header has the document's key.
void IspraviZaglavlje(db::Database &db, const ProdajniDokument &d, const PoljaZaglavlja &polja);

} // namespace velto::sales
