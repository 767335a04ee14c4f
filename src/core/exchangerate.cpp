/*
 * Reads a currency's rate by exact day: a day without a row gives nothing, with no fallback to an
 * earlier day's rate.
 */
#include "core/exchangerate.h"

#include "db/database.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::core {

std::optional<double> storedRate(db::Database &db, int valuta, const QDate &datum)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT TECAJ FROM VALUTE_TECAJ WHERE SIFRA = ? AND DATUM = ?"),
                          {valuta, db::isoDate(datum)});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toDouble();
}

} // namespace velto::core
