#pragma once

#include "sales/lines/articleline.h"
#include "stock/engine/salesline.h"

namespace velto::db {
class Database;
}

// One component of a composite article sold on a sales document or at the
// till: it reaches the document's temporary lines as an article line of
// its own on its lot, or adds to the line of its article there, taxed,
// merged and held as the article line writer writes every line.
namespace velto::sales {

struct ComponentLine
{
    int artikal = 0;
    double kolicina = 0; // of the composite articles times the component's share
    double nabavnaCijena = 0;
    double cijena = 0; // per unit, without tax
    int brojPrimke = 0; // its lot: a FIFO note's number, 0 the one lot of the other methods
};

// Writes the component under the line context's sales condition, holding
// its quantity in the stock warehouse, all or nothing. Throws velto::Error:
// no such article, no quantity or less, or a line of the article already on
// the document under another tax group ("Grupa poreza '<group>' nije ista
// kao za već upisani isti artikal.") or taxation type ("Tip oporezivanja
// nije isti kao za već upisani isti artikal.").
void UpisiStavkuSastavnogDijela(db::Database &db, const stock::DocumentLines &document, const LineContext &context,
    const ComponentLine &dio, int skladisteZaliha);

// The same inside the caller's transaction, which a failure must roll
// back whole (a composite article's, all its components or none), under
// the conditions of the line context, read once for all its components.
void upisiSastavniDioUTransakciji(db::Database &db, const stock::DocumentLines &document,
    LineConditions &conditions, const ComponentLine &dio, int skladisteZaliha);

} // namespace velto::sales
