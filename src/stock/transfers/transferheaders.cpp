/*
 * Looks up one posted transfer by warehouse, year and number and returns its date with the name of
 * its target warehouse.
 */
#include "stock/transfers/transferheaders.h"

#include "db/database.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::stock {

std::optional<TransferHeaderShown> zaglavljeMeduskladisnice(db::Database &db, int skladiste, int godina, int broj)
{
    // The left join keeps a transfer whose target warehouse has no row; its name is then empty.
    QSqlQuery q = db.exec(QStringLiteral("SELECT M.DATUM, S.NAZIV FROM MEDUSKLADISNICE M "
                                         "LEFT JOIN SKLADISTA S ON S.SIFRA = M.ODREDISNO_SKLADISTE "
                                         "WHERE M.SKLADISTE = ? AND M.GODINA = ? AND M.BROJ_MEDUSKLADISNICE = ?"),
        { skladiste, godina, broj });
    if (!q.next())
        return std::nullopt;
    return TransferHeaderShown { db::dateFromIso(q.value(0)), q.value(1).toString() };
}

} // namespace velto::stock
