/*
 * Both functions let the database add up VRIJEDNOST and catch nothing, so a failed read reaches
 * the window, which handles it.
 */
#include "stock/transfers/transfertotals.h"

#include "db/database.h"

namespace velto::stock {

double UkupnoMeduskladisnice(db::Database &db, int skladiste, int godina, int broj)
{
    // SUM over no rows gives NULL; COALESCE makes it 0, so a transfer without lines has a total.
    return db
        .scalar(QStringLiteral("SELECT COALESCE(SUM(VRIJEDNOST), 0) FROM STAVKE_MEDUSKLADISNICA "
                               "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_MEDUSKLADISNICE = ?"),
            { skladiste, godina, broj })
        .toDouble();
}

double UkupnoPrivremeneMeduskladisnice(db::Database &db, int multiuser)
{
    return db
        .scalar(QStringLiteral("SELECT COALESCE(SUM(VRIJEDNOST), 0) FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO "
                               "WHERE Multiuser_sifra = ?"),
            { multiuser })
        .toDouble();
}

} // namespace velto::stock
