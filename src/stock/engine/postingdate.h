#pragma once

#include <QString>

class QDate;

namespace velto::stock {

// The date a stock document is posted under, checked by the posting
// itself, whoever hands it over (a window, a package from outside): an
// empty date, or one of a year no company holds (db::checkDate), fails as
// the posting's step `korak` and nothing is written.
void provjeriDatumKnjizenja(const QString &korak, const QString &table, const QDate &datum);

} // namespace velto::stock
