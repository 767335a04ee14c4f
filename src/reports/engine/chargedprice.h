#pragma once

#include <QList>

#include <functional>
#include <optional>

namespace velto::db {
class Database;
}

// What the till charges, as the prints of labels, declarations and price
// lists need it. The till's price look-up stands above the report engine,
// so a print is handed it by whoever starts the print.
namespace velto::reports {

// The price without tax that the till charges a retail customer for one
// piece of the article from a lot (warehouse, year, receiving note); none
// when there is no such lot. Throws velto::Error.
using CijenaNaplate = std::function<std::optional<double>(db::Database &db, int skladiste, int godina, int lot,
                                                          int artikal)>;

// The price without tax of a document line's goods as the till charges
// them: from the first of the lots that is there, or, where they are gone,
// the line's own price raised by its retail margin in percent. Throws
// velto::Error.
double cijenaStavkeZaNaplatu(db::Database &db, const CijenaNaplate &naplata, int skladiste, int godina,
                             const QList<int> &lots, int artikal, double cijena, double marza);

} // namespace velto::reports
