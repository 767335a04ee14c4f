#include "stock/engine/stockquantity.h"

#include "db/database.h"

namespace velto::stock {

double KolicinaNaSkladistu(db::Database &db, int skladiste, int godina, const QVariant &sifraArtikla)
{
    if (sifraArtikla.isNull() || sifraArtikla.toString().isEmpty())
        return 0;
    // 0 over no rows, where SUM alone would be NULL.
    return db
        .scalar(QStringLiteral("SELECT COALESCE(SUM(KOLICINA), 0) FROM NABAVE "
                               "WHERE SKLADISTE = ? AND GODINA = ? AND SIFRA_ARTIKLA = ?"),
            { skladiste, godina, sifraArtikla })
        .toDouble();
}

} // namespace velto::stock
