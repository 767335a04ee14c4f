#pragma once

#include "stock/documentpackaging.h"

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

} // namespace velto::stock
