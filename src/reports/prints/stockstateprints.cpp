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
    // in the period it was made in. Summed by the article's code first and
    // named after; a line whose article or group is gone keeps its row,
    // unnamed. Each name's place in the Croatian order is its row number
    // along the name's index, so that the summed rows are sorted by numbers.
    const QString sql = db::withCroatianKeys(
        QStringLiteral(
            "SELECT A.GRUPA AS GrupaArtikla, A.OPIS AS SifraArtikla, A.NAZIV AS NazivArtikla,"
            " Z.Kolicina1, Z.Osnovica1, Z.Porez1, Z.Ukupno1"
            " FROM (SELECT STAVKE_RACUNA.SIFRA,"
            " SUM(UPISI_RACUNA.PREDZNAK * STAVKE_RACUNA.KOLICINA) AS Kolicina1,"
            " SUM(UPISI_RACUNA.PREDZNAK * STAVKE_RACUNA.VRIJEDNOST_) AS Osnovica1,"
            " SUM(UPISI_RACUNA.PREDZNAK * STAVKE_RACUNA.POREZ_IZNOS) AS Porez1,"
            " SUM(UPISI_RACUNA.PREDZNAK * STAVKE_RACUNA.UKUPNO_) AS Ukupno1"
            " FROM UPISI_RACUNA"
            " INNER JOIN STAVKE_RACUNA ON STAVKE_RACUNA.SKLADISTE = UPISI_RACUNA.SKLADISTE"
            " AND STAVKE_RACUNA.IRA = UPISI_RACUNA.IRA AND STAVKE_RACUNA.GODINA = UPISI_RACUNA.GODINA_RACUNA"
            " AND STAVKE_RACUNA.BROJ_RACUNA = UPISI_RACUNA.BROJ"
            " WHERE UPISI_RACUNA.SKLADISTE = ? AND UPISI_RACUNA.GODINA = ?"
            " AND UPISI_RACUNA.BROJ >= ? AND UPISI_RACUNA.BROJ <= ?%1"
            " AND UPISI_RACUNA.DATUM >= ? AND UPISI_RACUNA.DATUM <= ? AND STAVKE_RACUNA.TIP_STAVKE = 'ART'"
            " GROUP BY STAVKE_RACUNA.SIFRA) Z"
            " LEFT JOIN (SELECT ARTIKLI.SIFRA, ARTIKLI.OPIS, ARTIKLI.NAZIV, ARTIKLI.GRUPA_A, G.NAZIV AS GRUPA,"
            " G.POREDAK AS POREDAK_GRUPE, ROW_NUMBER() OVER (ORDER BY CROATIAN_KEY(ARTIKLI.NAZIV)) AS POREDAK"
            " FROM ARTIKLI LEFT JOIN (SELECT SIFRA, NAZIV, ROW_NUMBER() OVER (ORDER BY CROATIAN_KEY(NAZIV))"
            " AS POREDAK FROM GRUPE_A) G ON G.SIFRA = ARTIKLI.GRUPA_A"
            " WHERE ARTIKLI.SIFRA IS NOT NULL) A ON A.SIFRA = Z.SIFRA"
            " ORDER BY A.POREDAK_GRUPE, A.GRUPA_A, A.POREDAK, Z.SIFRA")
            .arg(grupa ? QStringLiteral(" AND STAVKE_RACUNA.SIFRA IN (SELECT SIFRA FROM ARTIKLI WHERE GRUPA_A = ?)")
                       : QString()));
    QVariantList values { skladiste, godina, limits.brojOd, limits.brojDo };
    if (grupa)
        values << grupa->sifra;
    values << db::isoDate(limits.od) << db::isoDate(limits.doDana);
    QSqlQuery rows = db.select(sql, values);
    return readRecordset(rows);
}

Recordset odjavaArtikalaPoMeduskladisnicama(
    db::Database &db, int skladiste, int godina, const QDate &od, const QDate &doDana)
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
        { skladiste, godina, db::isoDate(od), db::isoDate(doDana) });
    return readRecordset(rows);
}

} // namespace velto::reports
