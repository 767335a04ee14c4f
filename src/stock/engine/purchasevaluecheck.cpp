/*
 * Lists lot values beside card values for a year and recomputes purchase prices where the two
 * disagree. The rows read by the first function are meant to be handed to the last, which takes
 * them one by one through the single-article routine, each in its own transaction.
 */
#include "stock/engine/purchasevaluecheck.h"

#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "stock/engine/averageprices.h"

#include <QSqlQuery>

namespace velto::stock {

QList<PurchaseValueRow> ProvjeraNabavnihVrijednosti(db::Database &db, int godina)
{
    QList<PurchaseValueRow> rows;
    // The inner join leaves out a row whose article has no match in ARTIKLI.
    QSqlQuery q = db.select(QStringLiteral("SELECT P.Skladiste, P.Artikal, A.NAZIV, P.NabaveNIznos, P.KarticaNIznos, "
                                           "P.NabaveIznos, P.KarticaIznos FROM \"3Provjera\" P "
                                           "JOIN ARTIKLI A ON P.Artikal = A.SIFRA WHERE P.Godina = ? "
                                           "ORDER BY P.Skladiste, P.Artikal"),
        {godina});
    while (q.next())
        rows << PurchaseValueRow{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toDouble(),
                                 q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble()};
    return rows;
}

void SrediNabavneCijeneArtikla(db::Database &db, int skladiste, int godina, int artikal)
{
    db::Transaction transaction(db);
    PreracunajCijeneArtikla(db, skladiste, godina, artikal, false);
    transaction.commit();
}

QStringList SrediNabavneCijene(db::Database &db, int godina, const QList<PurchaseValueRow> &rows)
{
    QStringList failed;
    for (const PurchaseValueRow &row : rows) {
        // Only the purchase values decide: a row whose selling values alone differ is skipped.
        if (row.nabaveNIznos == row.karticaNIznos)
            continue;
        // Earlier articles are already committed, so a failure here does not undo them.
        try {
            SrediNabavneCijeneArtikla(db, row.skladiste, godina, row.artikal);
        } catch (const Error &error) {
            failed << QStringLiteral("%1 (%2): %3").arg(row.naziv).arg(row.skladiste).arg(error.message());
        }
    }
    return failed;
}

} // namespace velto::stock
