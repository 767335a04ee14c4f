#include "reports/prints/stockstateprints.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::reports {

namespace {

// The sums of the warehouse's article lines of the year's invoices in the
// number range, of the group when one is chosen, per group and article by
// their codes; the date condition follows. A line whose article or group
// is gone keeps its row, unnamed. Bound in the order of lineValues.
QString recapPart(const QString &sign, bool grupa, const QString &dateCondition)
{
    return QStringLiteral(
               "SELECT ARTIKLI.GRUPA_A AS Grupa, STAVKE_RACUNA.SIFRA AS Artikal, GRUPE_A.NAZIV AS GrupaArtikla,"
               " ARTIKLI.OPIS AS SifraArtikla, ARTIKLI.NAZIV AS NazivArtikla,"
               " %1SUM(STAVKE_RACUNA.KOLICINA) AS Kolicina, %1SUM(STAVKE_RACUNA.VRIJEDNOST_) AS Osnovica,"
               " %1SUM(STAVKE_RACUNA.POREZ_IZNOS) AS Porez, %1SUM(STAVKE_RACUNA.UKUPNO_) AS Ukupno"
               " FROM RACUNI"
               " INNER JOIN STAVKE_RACUNA ON STAVKE_RACUNA.SKLADISTE = RACUNI.SKLADISTE"
               " AND STAVKE_RACUNA.IRA = RACUNI.IRA AND STAVKE_RACUNA.GODINA = RACUNI.GODINA"
               " AND STAVKE_RACUNA.BROJ_RACUNA = RACUNI.\"BROJ RACUNA\""
               " LEFT JOIN ARTIKLI ON STAVKE_RACUNA.SIFRA = ARTIKLI.SIFRA"
               " LEFT JOIN GRUPE_A ON ARTIKLI.GRUPA_A = GRUPE_A.SIFRA"
               " WHERE RACUNI.SKLADISTE = ? AND RACUNI.GODINA = ?"
               " AND RACUNI.\"BROJ RACUNA\" >= ? AND RACUNI.\"BROJ RACUNA\" <= ?%2"
               " AND STAVKE_RACUNA.TIP_STAVKE = 'ART' AND %3"
               " GROUP BY ARTIKLI.GRUPA_A, GRUPE_A.NAZIV, STAVKE_RACUNA.SIFRA, ARTIKLI.OPIS, ARTIKLI.NAZIV")
        .arg(sign, grupa ? QStringLiteral(" AND ARTIKLI.GRUPA_A = ?") : QString(), dateCondition);
}

} // namespace

Recordset rekapitulacijaArtikala(db::Database &db, int skladiste, int godina, const std::optional<ArticleGroup> &grupa,
                                 const ArticleRecapLimits &limits)
{
    const QString sql
        = db::withCroatianKeys(QStringLiteral(
              "SELECT GrupaArtikla, SifraArtikla, NazivArtikla, SUM(Kolicina) AS Kolicina1,"
              " SUM(Osnovica) AS Osnovica1, SUM(Porez) AS Porez1, SUM(Ukupno) AS Ukupno1"
              " FROM (%1 UNION ALL %2) Rekapitulacija"
              " GROUP BY Grupa, GrupaArtikla, Artikal, SifraArtikla, NazivArtikla"
              " ORDER BY CROATIAN_KEY(GrupaArtikla), Grupa, CROATIAN_KEY(NazivArtikla), Artikal")
              .arg(recapPart(QString(), grupa.has_value(), QStringLiteral("RACUNI.DATUM >= ? AND RACUNI.DATUM <= ?")),
                   recapPart(QStringLiteral("-"), grupa.has_value(),
                             QStringLiteral("RACUNI.STORNO <> 0 AND RACUNI.DATUM_STORNA >= ?"
                                            " AND RACUNI.DATUM_STORNA <= ?"))));
    QVariantList part{skladiste, godina, limits.brojOd, limits.brojDo};
    if (grupa)
        part << grupa->sifra;
    part << db::isoDate(limits.od) << db::isoDate(limits.doDana);
    QSqlQuery rows = db.select(sql, part + part);
    return readRecordset(rows);
}

Recordset odjavaArtikalaPoMeduskladisnicama(db::Database &db, int skladiste, int godina, const QDate &od,
                                            const QDate &doDana)
{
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
        {skladiste, godina, db::isoDate(od), db::isoDate(doDana)});
    return readRecordset(rows);
}

} // namespace velto::reports
