#include "reports/prints/stockstateprints.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::reports {

Recordset rekapitulacijaArtikala(db::Database &db, int skladiste, int godina, const std::optional<ArticleGroup> &grupa,
                                 const ArticleRecapLimits &limits)
{
    // The article lines of the entries of the year in the number range and
    // period: a cancellation's counter-entry takes its invoice's lines off
    // in the period it was made in. Per group and article by their codes;
    // a line whose article or group is gone keeps its row, unnamed.
    const QString sql = db::withCroatianKeys(
        QStringLiteral("SELECT GRUPE_A.NAZIV AS GrupaArtikla, ARTIKLI.OPIS AS SifraArtikla, ARTIKLI.NAZIV AS NazivArtikla,"
                       " SUM(UPISI_RACUNA.PREDZNAK * STAVKE_RACUNA.KOLICINA) AS Kolicina1,"
                       " SUM(UPISI_RACUNA.PREDZNAK * STAVKE_RACUNA.VRIJEDNOST_) AS Osnovica1,"
                       " SUM(UPISI_RACUNA.PREDZNAK * STAVKE_RACUNA.POREZ_IZNOS) AS Porez1,"
                       " SUM(UPISI_RACUNA.PREDZNAK * STAVKE_RACUNA.UKUPNO_) AS Ukupno1"
                       " FROM UPISI_RACUNA"
                       " INNER JOIN STAVKE_RACUNA ON STAVKE_RACUNA.SKLADISTE = UPISI_RACUNA.SKLADISTE"
                       " AND STAVKE_RACUNA.IRA = UPISI_RACUNA.IRA AND STAVKE_RACUNA.GODINA = UPISI_RACUNA.GODINA_RACUNA"
                       " AND STAVKE_RACUNA.BROJ_RACUNA = UPISI_RACUNA.BROJ"
                       " LEFT JOIN ARTIKLI ON STAVKE_RACUNA.SIFRA = ARTIKLI.SIFRA"
                       " LEFT JOIN GRUPE_A ON ARTIKLI.GRUPA_A = GRUPE_A.SIFRA"
                       " WHERE UPISI_RACUNA.SKLADISTE = ? AND UPISI_RACUNA.GODINA = ?"
                       " AND UPISI_RACUNA.BROJ >= ? AND UPISI_RACUNA.BROJ <= ?%1"
                       " AND UPISI_RACUNA.DATUM >= ? AND UPISI_RACUNA.DATUM <= ? AND STAVKE_RACUNA.TIP_STAVKE = 'ART'"
                       " GROUP BY ARTIKLI.GRUPA_A, GRUPE_A.NAZIV, STAVKE_RACUNA.SIFRA, ARTIKLI.OPIS, ARTIKLI.NAZIV"
                       " ORDER BY CROATIAN_KEY(GRUPE_A.NAZIV), ARTIKLI.GRUPA_A, CROATIAN_KEY(ARTIKLI.NAZIV),"
                       " STAVKE_RACUNA.SIFRA")
            .arg(grupa ? QStringLiteral(" AND ARTIKLI.GRUPA_A = ?") : QString()));
    QVariantList values{skladiste, godina, limits.brojOd, limits.brojDo};
    if (grupa)
        values << grupa->sifra;
    values << db::isoDate(limits.od) << db::isoDate(limits.doDana);
    QSqlQuery rows = db.select(sql, values);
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
