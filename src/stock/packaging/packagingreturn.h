#pragma once

#include "stock/packaging/documentpackaging.h"

#include <QString>

namespace velto::db {
class Database;
}

namespace velto::stock {

// The refusal of a second line of the same packaging kind and direction on
// one document.
inline const QString povratAmbalazeUpisan = QStringLiteral("Povrat ambalaže je već upisan.");

// Packaging typed at the till: `kolicina` units of the kind brought back
// (or, negative, handed out) become one packaging line of the document with
// the quantity negated: 'AMP' when the stored quantity is negative, 'AMB'
// otherwise, at the kind's deposit price, untaxed, numbered after the last
// line of the document's code in its warehouse and year. A kind and
// direction the document already holds is refused (povratAmbalazeUpisan)
// and the earlier line stays; a kind no longer in AMBALAZA throws too.
// Writes at once, inside a caller's transaction when there is one.
void UpisiPovratAmbalaze(db::Database &db, const DocumentLines &lines, int ambalaza, double kolicina);

// Packaging entered on a sales document being written: `kolicina` units of
// the kind handed out ('AMB') or, negative, taken back ('AMP'), at the
// kind's deposit, untaxed, numbered after the document's last line of any
// kind. A line of the same kind and direction already there grows by the
// quantity instead, its values with it. A kind no longer in AMBALAZA
// throws "Nije izabrana ambalaža !".
void UpisiAmbalazuNaRacun(db::Database &db, const DocumentLines &lines, int ambalaza, double kolicina);

// The same on a posted invoice (plain or detailed), offer, pro-forma or
// delivery note open for correction, straight into its posted lines and
// without prices: the packaging is followed by quantity alone. The
// document's header, books and stock stay as they are.
void UpisiAmbalazuNaDokument(
    db::Database &db, core::SalesDocument kind, const DocumentLines &lines, int ambalaza, double kolicina);

} // namespace velto::stock
