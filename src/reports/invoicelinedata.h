#pragma once

#include <QString>

namespace velto::db {
class Database;
}

namespace velto::reports {

// The additional data of an invoice's article lines as a report formula
// expression: per article a quoted text of its code, its name and its data
// ("Boja:crvena, Veličina:XL"), the articles joined by "' + Chr(10) + '";
// the empty text when no article line has additional data. Quotes inside
// the texts are doubled. Throws db::DbError.
QString DodatniPodaciStavkiRacuna(db::Database &db, int skladiste, int ira, int godina, int broj);

} // namespace velto::reports
