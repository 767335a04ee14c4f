#pragma once

#include <QVariant>

namespace velto::db {
class Database;
}

namespace velto::stock {

// The stock of an article in a warehouse and year: the sum of KOLICINA over
// its lots in NABAVE (negative lots included); 0 when it has none or the
// article code is empty. Database errors reach the caller.
double KolicinaNaSkladistu(db::Database &db, int skladiste, int godina, const QVariant &sifraArtikla);

} // namespace velto::stock
