#pragma once

#include "reports/prints/declarations.h"

#include <QList>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// Labels collected article by article into Deklaracije1: the articles and
// stock lots of the current warehouse and year to choose from, the lot's
// price, and one row per label.
namespace velto::reports {

// The chosen lot's quantity, the price without tax the till charges for a
// piece of it (`cijena`) and that price with the tax of the article's tax
// group (none when the group is missing), in cents. All 0 when there is no
// such lot.
struct PodaciNabave
{
    double kolicina = 0;
    double cijena = 0;
    double cijenaSPorezom = 0;
};

// Empties Deklaracije1. Throws db::DbError.
void ObrisiDeklaracije1(db::Database &db);

// The receiving-note numbers of the lots with a quantity other than 0, of
// one article or of all, ascending. Throws db::DbError.
QList<int> primkeNaZalihi(db::Database &db, int skladiste, int godina, std::optional<int> artikl);

PodaciNabave podaciNabave(db::Database &db, int skladiste, int godina, int primka, int artikl,
                          const CijenaNaplate &cijena);

// Appends one row for each whole label in `kolicina` (2.5 gives 2, 0 or
// less none): the article's name and code, the price, the price with tax
// and the tax between them. Returns how many. Throws db::DbError.
int DodajDeklaracije1(db::Database &db, int artikl, double kolicina, double cijena, double cijenaSPorezom);

} // namespace velto::reports
