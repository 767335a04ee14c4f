/*
 * Looks up the domestic currency's name by its fixed code and throws when the lookup gives no
 * value, rather than returning an empty name.
 */
#include "core/domesticcurrency.h"

#include "db/database.h"
#include "db/error.h"

namespace velto::core {

QString nazivDomaceValute(db::Database &db)
{
    const QVariant naziv = db.scalar(QStringLiteral("SELECT NAZIV FROM VALUTE WHERE SIFRA = ?"), { DomacaValutaSifra });
    if (!naziv.isValid())
        throw Error(QStringLiteral("Nema domaće valute (šifra 1) u tablici valuta."));
    return naziv.toString();
}

} // namespace velto::core
