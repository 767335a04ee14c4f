-- Stored queries of articles, price lists, labels and returnable packaging
-- that take no parameter.

-- One row per article with its tax factor: value * (POREZ - 1) is the tax,
-- value * POREZ the total with tax. An article whose tax group is missing
-- has no row.
CREATE VIEW ART_STOPE AS
SELECT ARTIKLI.SIFRA AS ARTIKAL,
       1 + GRUPE_POREZA.STOPA / 100.0 AS POREZ
FROM ARTIKLI
     INNER JOIN GRUPE_POREZA ON ARTIKLI.GRUPA_P = GRUPE_POREZA.SIFRA;

-- The grouped declarations with prices of a receiving note: one row per
-- article line, selected by Skladiste, Godina and "Broj primke". The
-- retail price adds the line's retail margin and tax to its selling price.
CREATE VIEW "Query deklaracije sa cijenama" AS
SELECT L.SKLADISTE AS Skladiste,
       L.GODINA AS Godina,
       L.BROJ_PRIMKE AS "Broj primke",
       PRIMKE.DATUM AS "Datum primke",
       L.RBR_STAVKE AS "Redni broj",
       ARTIKLI.NAZIV AS "Naziv robe",
       ARTIKLI.OPIS AS "Kataloški broj",
       COALESCE(PARTNERI.NAZIV, '') AS "Proizvođač",
       ARTIKLI.JED_M AS "Jedinica mjere",
       L.KOLICINA AS Kolicina,
       L.CIJENA AS Cijena,
       COALESCE(L."POREZ_%", GRUPE_POREZA.STOPA, 0) AS "Porez %",
       L.CIJENA * (1 + COALESCE(L."POREZ_%", GRUPE_POREZA.STOPA, 0) / 100.0) AS "Cijena sa porezom",
       COALESCE(L.MALOPRODAJNA_MARZA, 0) AS "Maloprodajna marža",
       L.CIJENA * (1 + COALESCE(L.MALOPRODAJNA_MARZA, 0) / 100.0)
                * (1 + COALESCE(L."POREZ_%", GRUPE_POREZA.STOPA, 0) / 100.0) AS "Maloprodajna cijena"
FROM STAVKE_PRIMKI L
     INNER JOIN PRIMKE ON L.SKLADISTE = PRIMKE.SKLADISTE
                      AND L.GODINA = PRIMKE.GODINA
                      AND L.BROJ_PRIMKE = PRIMKE."BROJ PRIMKE"
     INNER JOIN ARTIKLI ON L.SIFRA = ARTIKLI.SIFRA
     LEFT JOIN PARTNERI ON PRIMKE."SIFRA DOBAVLJACA" = PARTNERI.SIFRA
     LEFT JOIN GRUPE_POREZA ON ARTIKLI.GRUPA_P = GRUPE_POREZA.SIFRA
WHERE L.TIP_STAVKE = 'ART';

-- Movements of returnable packaging ("AMB" and "AMP" lines): received on
-- receiving notes, issued and taken back on invoices, receipts and delivery
-- notes. Cancelled invoices take no part. The packaging card selects by
-- GODINA, SKLADISTE, AMBALAZA and DATUM.
CREATE VIEW KARTICA_AMBALAZE AS
SELECT K.GODINA,
       K.SKLADISTE,
       K.AMBALAZA,
       AMBALAZA.NAZIV AS NazivAmbalaze,
       AMBALAZA.JED_M,
       K.DATUM,
       K.DOKUMENT,
       K.IRA,
       K.BROJ,
       K.SifraPartnera,
       PARTNERI.NAZIV AS Partner,
       K.ULAZ,
       K.IZLAZ
FROM (SELECT PRIMKE.GODINA, PRIMKE.SKLADISTE, L.SIFRA AS AMBALAZA, PRIMKE.DATUM,
             'Primka' AS DOKUMENT, NULL AS IRA, PRIMKE."BROJ PRIMKE" AS BROJ,
             PRIMKE."SIFRA DOBAVLJACA" AS SifraPartnera,
             CASE WHEN L.KOLICINA > 0 THEN L.KOLICINA ELSE 0 END AS ULAZ,
             CASE WHEN L.KOLICINA < 0 THEN -L.KOLICINA ELSE 0 END AS IZLAZ
      FROM STAVKE_PRIMKI L
           INNER JOIN PRIMKE ON L.SKLADISTE = PRIMKE.SKLADISTE
                            AND L.GODINA = PRIMKE.GODINA
                            AND L.BROJ_PRIMKE = PRIMKE."BROJ PRIMKE"
      WHERE L.TIP_STAVKE IN ('AMB', 'AMP')
      UNION ALL
      SELECT RACUNI.GODINA, RACUNI.SKLADISTE, L.SIFRA, RACUNI.DATUM,
             'Račun', RACUNI.IRA, RACUNI."BROJ RACUNA",
             RACUNI."SIFRA PARTNERA",
             CASE WHEN L.KOLICINA < 0 THEN -L.KOLICINA ELSE 0 END,
             CASE WHEN L.KOLICINA > 0 THEN L.KOLICINA ELSE 0 END
      FROM STAVKE_RACUNA L
           INNER JOIN RACUNI ON L.SKLADISTE = RACUNI.SKLADISTE
                            AND L.IRA = RACUNI.IRA
                            AND L.GODINA = RACUNI.GODINA
                            AND L.BROJ_RACUNA = RACUNI."BROJ RACUNA"
      WHERE L.TIP_STAVKE IN ('AMB', 'AMP') AND RACUNI.STORNO = 0
      UNION ALL
      SELECT OTPREMNICE.GODINA, OTPREMNICE.SKLADISTE, L.SIFRA, OTPREMNICE.DATUM,
             'Otpremnica', NULL, OTPREMNICE.BROJ_OTPREMNICE,
             OTPREMNICE.SIFRA_PARTNERA,
             CASE WHEN L.KOLICINA < 0 THEN -L.KOLICINA ELSE 0 END,
             CASE WHEN L.KOLICINA > 0 THEN L.KOLICINA ELSE 0 END
      FROM STAVKE_OTPREMNICA L
           INNER JOIN OTPREMNICE ON L.SKLADISTE = OTPREMNICE.SKLADISTE
                                AND L.GODINA = OTPREMNICE.GODINA
                                AND L.BROJ_OTPREMNICE = OTPREMNICE.BROJ_OTPREMNICE
      WHERE L.TIP_STAVKE IN ('AMB', 'AMP')) K
     LEFT JOIN AMBALAZA ON K.AMBALAZA = AMBALAZA.SIFRA
     LEFT JOIN PARTNERI ON K.SifraPartnera = PARTNERI.SIFRA;

-- Packaging that customers owe: what invoices, receipts and delivery notes
-- issued less what they took back, per warehouse, year, customer and kind
-- of packaging. Cancelled invoices take no part; settled kinds (balance 0)
-- have no row. The report selects by SKLADISTE, GODINA and SifraPartnera.
CREATE VIEW ZADUZENOST_AMBALAZE AS
SELECT Z.SKLADISTE,
       Z.GODINA,
       Z.SifraPartnera,
       PARTNERI.NAZIV AS Partner,
       Z.AMBALAZA,
       AMBALAZA.NAZIV AS NazivAmbalaze,
       AMBALAZA.JED_M,
       SUM(Z.KOLICINA) AS KOLICINA,
       AMBALAZA.CIJENA,
       SUM(Z.KOLICINA) * AMBALAZA.CIJENA AS VRIJEDNOST
FROM (SELECT RACUNI.SKLADISTE, RACUNI.GODINA, RACUNI."SIFRA PARTNERA" AS SifraPartnera,
             L.SIFRA AS AMBALAZA, L.KOLICINA
      FROM STAVKE_RACUNA L
           INNER JOIN RACUNI ON L.SKLADISTE = RACUNI.SKLADISTE
                            AND L.IRA = RACUNI.IRA
                            AND L.GODINA = RACUNI.GODINA
                            AND L.BROJ_RACUNA = RACUNI."BROJ RACUNA"
      WHERE L.TIP_STAVKE IN ('AMB', 'AMP') AND RACUNI.STORNO = 0
      UNION ALL
      SELECT OTPREMNICE.SKLADISTE, OTPREMNICE.GODINA, OTPREMNICE.SIFRA_PARTNERA,
             L.SIFRA, L.KOLICINA
      FROM STAVKE_OTPREMNICA L
           INNER JOIN OTPREMNICE ON L.SKLADISTE = OTPREMNICE.SKLADISTE
                                AND L.GODINA = OTPREMNICE.GODINA
                                AND L.BROJ_OTPREMNICE = OTPREMNICE.BROJ_OTPREMNICE
      WHERE L.TIP_STAVKE IN ('AMB', 'AMP')) Z
     LEFT JOIN PARTNERI ON Z.SifraPartnera = PARTNERI.SIFRA
     LEFT JOIN AMBALAZA ON Z.AMBALAZA = AMBALAZA.SIFRA
GROUP BY Z.SKLADISTE, Z.GODINA, Z.SifraPartnera, PARTNERI.NAZIV,
         Z.AMBALAZA, AMBALAZA.NAZIV, AMBALAZA.JED_M, AMBALAZA.CIJENA
HAVING SUM(Z.KOLICINA) <> 0;
