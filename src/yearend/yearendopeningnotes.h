#pragma once

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

namespace velto::yearend {

// The opening receiving notes of the new year's lots, warehouse by
// warehouse, with their trade-book rows, the items numbered by article
// name and their tax groups filled. The lots come with their final note
// numbers: 0 under the average and the last price (one note a warehouse),
// under "FIFO" 1, 2, 3 ... for the first, second, third lot of an article
// in its warehouse (an article's k-th lot lands in note k). Returns the
// number of notes made. A missing supplier "Prijenos iz prošle godine"
// fails.
int NapraviPrimkePrijenosa(db::Database &db, int godina, const QDate &datum, const QString &skladisnaMetoda);

} // namespace velto::yearend
