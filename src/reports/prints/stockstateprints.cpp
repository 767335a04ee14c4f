/*
 * Sums the transfer lines of one warehouse and year per article in a single query and returns them
 * as a recordset. The headers supply only the date filter, while names and tax come from outer
 * joins, so a missing article or group does not drop a line.
 */
#include "reports/prints/stockstateprints.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::reports {

Recordset odjavaArtikalaPoMeduskladisnicama(
    db::Database &db, int skladiste, int godina, const QDate &od, const QDate &doDana)
{
    // POREZ is used as a factor, not a percentage: with 1.25 a value of 100 gives 25 tax and 125
    // in total. A missing factor counts as 1, giving tax 0 and total 100. Both ends of the period
    // are included.
    QSqlQuery rows = db.select(
        db::withCroatianKeys(QStringLiteral(
            "SELECT GRUPE_A.NAZIV AS GrupaArtikla, ARTIKLI.OPIS AS SifraArtikla, ARTIKLI.NAZIV AS NazivArtikla,"
            " SUM(L.KOLICINA) AS Kolicina1, SUM(L.VRIJEDNOST) AS Osnovica1,"
            " SUM(L.VRIJEDNOST * (COALESCE(ART_STOPE.POREZ, 1) - 1)) AS Porez1,"
            " SUM(L.VRIJEDNOST * COALESCE(ART_STOPE.POREZ, 1)) AS Ukupno1"
            " FROM STAVKE_MEDUSKLADISNICA L"
            " INNER JOIN MEDUSKLADISNICE H ON H.SKLADISTE = L.SKLADISTE AND H.GODINA = L.GODINA"
            " AND H.BROJ_MEDUSKLADISNICE = L.BROJ_MEDUSKLADISNICE"
            " LEFT JOIN ARTIKLI ON ARTIKLI.SIFRA = L.SIFRA_ARTIKLA"
            " LEFT JOIN ART_STOPE ON ART_STOPE.ARTIKAL = L.SIFRA_ARTIKLA"
            " LEFT JOIN GRUPE_A ON GRUPE_A.SIFRA = ARTIKLI.GRUPA_A"
            " WHERE L.SKLADISTE = ? AND L.GODINA = ? AND H.DATUM >= ? AND H.DATUM <= ?"
            " GROUP BY ARTIKLI.GRUPA_A, GRUPE_A.NAZIV, L.SIFRA_ARTIKLA, ARTIKLI.OPIS, ARTIKLI.NAZIV"
            " ORDER BY CROATIAN_KEY(GRUPE_A.NAZIV), ARTIKLI.GRUPA_A, CROATIAN_KEY(ARTIKLI.NAZIV), L.SIFRA_ARTIKLA")),
        { skladiste, godina, db::isoDate(od), db::isoDate(doDana) });
    return readRecordset(rows);
}

} // namespace velto::reports
