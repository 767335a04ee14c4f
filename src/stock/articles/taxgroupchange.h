#pragma once

#include <QDate>

namespace velto::db {
class Database;
}

namespace velto::stock {

// Moves every article of one tax group into another, in one transaction.
// First the posted item lines without a group take their article's group
// as it still stands, so that earlier documents keep the old rate. Then
// every warehouse gets a record of the year dated as given (its number the
// warehouse's next of the year, RBR_TK the number its wholesale trade
// book's next row will take) listing each lot of the year of the moved
// articles twice: out at the old group's name and rate, negated, and in at
// the new one's, both at the lot's wholesale price. The same group twice,
// a date outside the year and a group that does not exist throw
// velto::Error before anything is written.
void ZapisnikPromjeneGrupePoreza(db::Database &db, int godina, const QDate &datum, int staraGrupa, int novaGrupa);

} // namespace velto::stock
