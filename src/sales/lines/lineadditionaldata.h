#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace velto::db {
class Database;
}

namespace velto::stock {
struct DocumentLines;
}

// The additional data items of an article (a serial number and the like),
// asked for every unit of an invoice's article line and kept with the line
// among the open document's rows, until the posting copies them.
namespace velto::sales {

// Asks one question and returns the answer as typed; empty when the user
// leaves it empty or cancels.
using LineDatumQuestion = std::function<QString(const QString &prompt)>;

// The input box the line dialog asks with: the program's name as title, no
// default answer.
QString askLineDatum(QWidget *parent, const QString &prompt);

// UpisiDodatnePodatke: for each unit of the quantity (rounded to a whole
// number, a half to the even one; none for a quantity of half a unit or
// less) and within it for each of the article's items in their order,
// asks "Upišite <unit>. '<item>' :" below the answers given so far and
// stores the answer under the article line's key (document, article and
// lot, under the document's multiuser code), numbered on from the line's
// highest number. An article without items asks nothing. Each answer is
// stored as it is given; a failure (a quantity beyond 32767 units, the
// database) leaves those already stored and throws the core::PostingError
// of "Greška kod upisa dodatnih podataka artikla" (no full stop).
void UpisiDodatnePodatke(db::Database &db, const stock::DocumentLines &document, int artikal, int brojPrimke,
    double kolicina, const LineDatumQuestion &ask);

} // namespace velto::sales
