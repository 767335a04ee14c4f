#pragma once

#include "sales/posting/salesheader.h"

#include <QString>

namespace velto::db {
class Database;
}

// The posted form of a sales document's header, and the lines of offers
// and pro-formas, which move no stock and are copied as entered. The
// routines run inside the posting's transaction and begin none; a failure
// throws core::PostingError naming the step ("Greška kod knjiženja
// zaglavlja računa" and the like) and the caller rolls back.
namespace velto::sales {

// The step a failure of the header fails as: "Greška kod knjiženja
// zaglavlja računa" and the like of each kind.
QString korakZaglavlja(core::SalesDocument vrsta);

// Adds the document's header row under the number: the window's values,
// the dialog's fields and the references settled for the number. RBR_TK
// is the warehouse's last trade-book row: for an invoice or delivery note
// the one its posting has just written. An invoice also stores its book's
// SKIDA (a book that does not exist fails the step), the user and the
// moment of posting. A number taken meanwhile fails on the table's key.
void KnjiziZaglavlje(db::Database &db, const ProdajniDokument &d, const PoljaZaglavlja &polja,
    const BrojKnjizenja &broj, const QString &korisnik);

// Moves the window's temporary lines of every kind, numbered with the
// posted number and otherwise as entered, into the posted lines of the
// document's kind (STAVKE_PONUDA, STAVKE_PREDRACUNA, STAVKE_RACUNA,
// STAVKE_OTPREMNICA). They take nothing off stock. No line at all is no
// error.
void KnjiziStavkeKakoSuUpisane(db::Database &db, const ProdajniDokument &d, int broj);

} // namespace velto::sales
