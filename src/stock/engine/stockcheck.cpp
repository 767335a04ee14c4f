#include "stock/engine/stockcheck.h"

#include "core/numberformat.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/documenttaxsumkeeping.h"

#include <QSqlQuery>

#include <cmath>

namespace velto::stock {

BookStatement zaliheIKnjiga()
{
    // The balance is the last row's, one step back along the key; the
    // hand-written rows come along the index of a document kind, the
    // receipts waiting for the day's deduction along their own.
    return { QStringLiteral(
                 "SELECT Z.SKLADISTE, S.NAZIV, Z.GODINA, Z.ZALIHE, "
                 "COALESCE((SELECT K.STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE K "
                 "WHERE K.SKLADISTE = Z.SKLADISTE AND K.GODINA = Z.GODINA ORDER BY K.RBR DESC LIMIT 1), 0) "
                 "- COALESCE((SELECT SUM(COALESCE(D.NABAVA_VRIJEDNOST, 0) - COALESCE(D.PRODAJA_VRIJEDNOST, 0)) "
                 "FROM TRGOVACKA_KNJIGA_VELEPRODAJE D WHERE D.SKLADISTE = Z.SKLADISTE AND D.TIP_DOKUMENTA = ? "
                 "AND D.GODINA = Z.GODINA), 0) "
                 "+ COALESCE((SELECT SUM(COALESCE(C.PRODAJA_VRIJEDNOST, 0)) FROM RACUNI R "
                 "JOIN TRGOVACKA_KNJIGA_VELEPRODAJE C ON C.SKLADISTE = R.SKLADISTE AND C.GODINA = R.GODINA "
                 "AND C.RBR = R.RBR_TK AND C.BROJ_DOKUMENTA = R.\"BROJ RACUNA\" "
                 "WHERE R.SKLADISTE = Z.SKLADISTE AND R.GODINA = Z.GODINA AND R.NAKNADNO_SKIDANJE <> 0), 0) AS KNJIGA "
                 "FROM (SELECT SKLADISTE, GODINA, SUM(KOLICINA * \"VELEPRODAJNA CIJENA\") AS ZALIHE "
                 "FROM NABAVE GROUP BY SKLADISTE, GODINA) Z "
                 "LEFT JOIN SKLADISTA S ON S.SIFRA = Z.SKLADISTE "
                 "ORDER BY Z.SKLADISTE, Z.GODINA"),
        { direktanUpis } };
}

QList<LotsApartFromBook> ZaliheMimoKnjige(db::Database &db)
{
    const BookStatement s = zaliheIKnjiga();
    QSqlQuery q = db.exec(s.sql, s.values);
    QList<LotsApartFromBook> apart;
    while (q.next()) {
        const LotsApartFromBook row { q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt(),
            q.value(3).toDouble(), q.value(4).toDouble() };
        // Within a cent: both sides are sums of unrounded products, added
        // in other orders.
        if (std::abs(row.zalihe - row.knjiga) >= 0.01)
            apart << row;
    }
    return apart;
}

void ProvjeriSkladisteIKartice(db::Database &db, bool debugMode)
{
    if (!debugMode)
        return;
    core::postingStep(QStringLiteral("Greška kod provjere."), [&] {
        QSqlQuery sums = db.exec(QStringLiteral("SELECT COALESCE(SUM(NabaveNIznos), 0), COALESCE(SUM(KarticaNIznos), 0), "
                                                "COALESCE(SUM(NabaveIznos), 0), COALESCE(SUM(KarticaIznos), 0) "
                                                "FROM \"3Provjera\""));
        sums.next();
        // A tolerance of less than half a cent: the values are sums of
        // unrounded products.
        constexpr double tolerance = 0.004;
        if (std::abs(sums.value(0).toDouble() - sums.value(1).toDouble()) > tolerance)
            throw Error(QStringLiteral("S ovom promjenom pojavila bi se razlika stanja skladišta i kartica artikala "
                                       "u nabavnoj vrijednosti."));
        if (std::abs(sums.value(2).toDouble() - sums.value(3).toDouble()) > tolerance)
            throw Error(QStringLiteral("S ovom promjenom pojavila bi se razlika stanja skladišta i kartica artikala "
                                       "u prodajnoj vrijednosti."));
        const QList<LotsApartFromBook> apart = ZaliheMimoKnjige(db);
        if (!apart.isEmpty()) {
            const LotsApartFromBook &first = apart.first();
            throw Error(QStringLiteral("S ovom promjenom pojavila bi se razlika stanja skladišta i trgovačke knjige "
                                       "veleprodaje: skladište %1, godina %2, zalihe %3, a knjiga %4.")
                            .arg(QStringLiteral("%1 %2").arg(first.skladiste).arg(first.nazivSkladista).trimmed())
                            .arg(first.godina)
                            .arg(core::formatCurrency(first.zalihe), core::formatCurrency(first.knjiga)));
        }
        const QList<db::DocumentTaxSumsApart> sumsApart = db::documentTaxSumsApart(db);
        if (!sumsApart.isEmpty()) {
            const db::DocumentTaxSumsApart &first = sumsApart.first();
            throw Error(QStringLiteral("S ovom promjenom zbrojevi dokumenta po grupama poreza razlikovali bi se od "
                                       "njegovih stavki: %1, skladište %2, knjiga %3, godina %4, broj %5, grupa poreza %6.")
                            .arg(first.stavke)
                            .arg(first.skladiste)
                            .arg(first.knjiga)
                            .arg(first.godina)
                            .arg(first.broj)
                            .arg(first.grupa));
        }
    });
}

} // namespace velto::stock
