-- Parameter queries of the books and payments. A query name's blanks are
-- written as underscores.

-- query: Query računi s iznosima
-- the live outgoing invoices of one book with their totals, for the register of payments, by year,
-- warehouse code and number as the book's index holds them; each total is summed from its invoice's
-- lines, and an invoice without lines is not listed
SELECT *
FROM (SELECT R.SKLADISTE AS SifraSkladista,
             S.NAZIV AS Skladiste,
             R.GODINA AS Godina,
             R."BROJ RACUNA" AS Broj,
             P.NAZIV AS Kupac,
             R.DATUM AS Datum,
             R."DOSPIJECE RACUNA" AS "Dospijeće",
             (SELECT SUM(L.UKUPNO_) FROM STAVKE_RACUNA L
              WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
                AND L.BROJ_RACUNA = R."BROJ RACUNA") AS Iznos
      FROM RACUNI R
      INNER JOIN SKLADISTA S ON S.SIFRA = R.SKLADISTE
      LEFT JOIN PARTNERI P ON P.SIFRA = R."SIFRA PARTNERA"
      WHERE R.IRA = :SifraIRA
        AND R.STORNO = 0) K
WHERE K.Iznos IS NOT NULL
ORDER BY K.Godina, K.SifraSkladista, K.Broj;

-- query: Query blagajnički izvještaj
-- the cash receipts and payouts of one warehouse and year in a period, day by day, for the cash report
SELECT B.DATUM, B.OPIS, B.PRIMITAK, B.IZDATAK
FROM (SELECT Datum AS DATUM, 1 AS VRSTA, BROJ,
             'Uplatnica br. ' || CAST(BROJ AS TEXT) || ': ' || COALESCE("Od koga", '')
                 || CASE WHEN COALESCE(Za, '') = '' THEN '' ELSE ' - ' || Za END AS OPIS,
             COALESCE(Iznos, 0) AS PRIMITAK,
             0 AS IZDATAK
      FROM BLAGAJNA_UPLATNICE
      WHERE SKLADISTE = :SIFRA_SKLADISTA AND GODINA = :QGodina
        AND Datum >= :DATUM1 AND Datum <= :DATUM2
      UNION ALL
      SELECT Datum, 2, BROJ,
             'Isplatnica br. ' || CAST(BROJ AS TEXT) || ': ' || COALESCE(Kome, '')
                 || CASE WHEN COALESCE(Za, '') = '' THEN '' ELSE ' - ' || Za END,
             0,
             COALESCE(Iznos, 0)
      FROM BLAGAJNA_ISPLATNICE
      WHERE SKLADISTE = :SIFRA_SKLADISTA AND GODINA = :QGodina
        AND Datum >= :DATUM1 AND Datum <= :DATUM2) B
ORDER BY B.DATUM, B.VRSTA, B.BROJ;
