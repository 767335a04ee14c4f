/*
 * Reads a service by its code, then its tax group in a second query, and returns both as one
 * value.
 */
#include "sales/lines/servicechoice.h"

#include "db/database.h"

#include <QSqlQuery>

namespace velto::sales {

std::optional<UslugaZaStavku> uslugaZaStavku(db::Database &db, int usluga)
{
    QSqlQuery service
        = db.exec(QStringLiteral("SELECT JED_M, CIJENA, GRUPA_P FROM USLUGE WHERE SIFRA = ?"), { usluga });
    if (!service.next())
        return std::nullopt;
    UslugaZaStavku u { service.value(0).toString(), service.value(1).toDouble(), std::nullopt };
    QSqlQuery group = db.exec(QStringLiteral("SELECT STOPA, NAZIV FROM GRUPE_POREZA WHERE SIFRA = ?"),
        { service.value(2) });
    // A missing group, or a NULL GRUPA_P, which equals no SIFRA, leaves grupa empty. That differs
    // from a group whose rate is 0.
    if (group.next())
        u.grupa = GrupaPorezaUsluge { group.value(0).toDouble(), group.value(1).toString() };
    return u;
}

} // namespace velto::sales
