#include "masterdata/dailyrates.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/values.h"
#include "masterdata/currencies.h"

namespace velto::masterdata {

void ProvjeriTecaj(db::Database &db, const QDate &datum, const QString &nazivValute, const RatePrompt &ask,
                   const Notice &inform)
{
    QList<std::pair<int, QString>> currencies;
    QSqlQuery q = nazivValute.isEmpty()
        ? db.exec(
            QStringLiteral("SELECT SIFRA, NAZIV FROM VALUTE ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")))
        : db.exec(QStringLiteral("SELECT SIFRA, NAZIV FROM VALUTE WHERE NAZIV = ?"), { nazivValute });
    while (q.next())
        currencies.append({q.value(0).toInt(), q.value(1).toString()});

    const QString day = db::isoDate(datum);
    for (const auto &[sifra, naziv] : currencies) {
        const bool known = db.scalar(QStringLiteral("SELECT COUNT(SIFRA) FROM VALUTE_TECAJ WHERE SIFRA = ? AND DATUM = ?"),
                                     {sifra, day})
                               .toInt()
                           > 0;
        if (known)
            continue;
        std::optional<double> rate = 1.0;
        if (sifra != DomacaValutaSifra) {
            const std::optional<QString> answer =
                ask(QStringLiteral("Upišite tečaj %1 na dan %2").arg(naziv, core::formatDate(datum)));
            rate = answer ? procitajTecaj(*answer) : std::nullopt;
            if (!rate) {
                inform(neispravanTecaj(naziv));
                continue;
            }
        }
        db.exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (?, ?, ?)"),
                {sifra, day, *rate});
    }
}

} // namespace velto::masterdata
