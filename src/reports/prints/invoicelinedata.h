#pragma once

#include <QString>

namespace velto::db {
class Database;
}

namespace velto::reports {

// The additional data of an invoice's article lines as a report formula
// expression, one quoted text per article joined by "' + Chr(10) + '":
// a blank, then per article its code padded to 20 characters (a longer one
// whole), its name, " - " and its items "Naziv:vrijednost" joined by ", ",
// as stored. Items of one article share one heading. The empty text when
// no article line has additional data. Quotes inside the texts are doubled
// so that they cannot end a literal early. Throws db::DbError.
QString DodatniPodaciStavkiRacuna(db::Database &db, int skladiste, int ira, int godina, int broj);

} // namespace velto::reports
