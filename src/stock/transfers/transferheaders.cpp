#include "stock/transfers/transferheaders.h"

#include "db/database.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::stock {

QList<int> brojeviMeduskladisnica(db::Database &db, int skladiste, int godina)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT BROJ_MEDUSKLADISNICE FROM MEDUSKLADISNICE WHERE SKLADISTE = ? "
                                         "AND GODINA = ? ORDER BY BROJ_MEDUSKLADISNICE"),
        { skladiste, godina });
    QList<int> numbers;
    while (q.next())
        numbers << q.value(0).toInt();
    return numbers;
}

std::optional<TransferHeaderShown> zaglavljeMeduskladisnice(db::Database &db, int skladiste, int godina, int broj)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT M.DATUM, S.NAZIV FROM MEDUSKLADISNICE M "
                                         "LEFT JOIN SKLADISTA S ON S.SIFRA = M.ODREDISNO_SKLADISTE "
                                         "WHERE M.SKLADISTE = ? AND M.GODINA = ? AND M.BROJ_MEDUSKLADISNICE = ?"),
        { skladiste, godina, broj });
    if (!q.next())
        return std::nullopt;
    return TransferHeaderShown { db::dateFromIso(q.value(0)), q.value(1).toString() };
}

} // namespace velto::stock
