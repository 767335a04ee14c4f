-- Parameter queries of articles and price lists.
--
-- Both price-list queries give the same columns in the same order (the
-- price-list reports are built on one field set) and the discount that an
-- invoice line would propose to the customer: without a price list of his
-- own, or for an article that his list prices, the company's general
-- discount (list 0, group 0); otherwise his list's discount for the
-- article's group; failing either, RABAT_PARTNERA. A customer code that
-- names no partner (0: a list without customer) takes RABAT_PARTNERA alone.

-- query: CjenikPartner
-- price list of a customer from the stock lots of year QGodina, one row per lot, all warehouses
WITH P AS (
    SELECT CAST(:QGodina AS INTEGER) AS GODINA,
           CAST(:SIFRA_PARTNERA AS INTEGER) AS SIFRA_PARTNERA,
           CAST(:RABAT_PARTNERA AS REAL) AS RABAT_PARTNERA),
K AS (
    SELECT PARTNERI.SIFRA, PARTNERI.Cjenik
    FROM PARTNERI INNER JOIN P ON PARTNERI.SIFRA = P.SIFRA_PARTNERA),
S AS (
    SELECT NABAVE.SKLADISTE, NABAVE.GODINA, NABAVE.BROJ_PRIMKE,
           ARTIKLI.SIFRA AS SIFRA_ARTIKLA, ARTIKLI.OPIS, ARTIKLI.NAZIV, ARTIKLI.JED_M,
           ARTIKLI.GRUPA_A AS SIFRA_GRUPE_A, GRUPE_A.NAZIV AS NAZIV_GRUPE_A,
           NABAVE.KOLICINA,
           NABAVE."VELEPRODAJNA CIJENA" AS CIJENA,
           CASE WHEN K.SIFRA IS NULL THEN P.RABAT_PARTNERA
                ELSE COALESCE(
                    CASE WHEN K.Cjenik IS NULL OR F.SIFRA_ARTIKLA IS NOT NULL
                         THEN (SELECT R.RABAT FROM CJENICI_STAVKE_RABATA R
                               WHERE R.SIFRA_CJENIKA = 0 AND R.SIFRA_GRUPE_ARTIKALA = 0)
                         ELSE (SELECT R.RABAT FROM CJENICI_STAVKE_RABATA R
                               WHERE R.SIFRA_CJENIKA = K.Cjenik AND R.SIFRA_GRUPE_ARTIKALA = ARTIKLI.GRUPA_A)
                    END,
                    P.RABAT_PARTNERA)
           END AS RABAT,
           COALESCE(GRUPE_POREZA.STOPA, 0) AS STOPA
    FROM NABAVE
         INNER JOIN ARTIKLI ON NABAVE.SIFRA_ARTIKLA = ARTIKLI.SIFRA
         INNER JOIN P ON NABAVE.GODINA = P.GODINA
         LEFT JOIN K ON 1 = 1
         LEFT JOIN CJENICI_STAVKE_CIJENA F ON F.SIFRA_CJENIKA = K.Cjenik AND F.SIFRA_ARTIKLA = ARTIKLI.SIFRA
         LEFT JOIN GRUPE_A ON ARTIKLI.GRUPA_A = GRUPE_A.SIFRA
         LEFT JOIN GRUPE_POREZA ON ARTIKLI.GRUPA_P = GRUPE_POREZA.SIFRA)
SELECT SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, OPIS, NAZIV, JED_M,
       SIFRA_GRUPE_A, NAZIV_GRUPE_A, KOLICINA, CIJENA, RABAT,
       CIJENA * (1 - RABAT / 100.0) AS CIJENA_S_RABATOM,
       STOPA,
       CIJENA * (1 - RABAT / 100.0) * (1 + STOPA / 100.0) AS CIJENA_S_POREZOM
FROM S
ORDER BY SKLADISTE, CROATIAN_KEY(NAZIV), BROJ_PRIMKE;

-- query: CjenikPartnerValuta
-- price list of a customer (or, with SIFRA_PARTNERA 0, of nobody) from the prices in currencies, at the rates of DATUM_ZA_TECAJ, one row per priced article
WITH P AS (
    SELECT CAST(:DATUM_ZA_TECAJ AS TEXT) AS DATUM,
           CAST(:SIFRA_PARTNERA AS INTEGER) AS SIFRA_PARTNERA,
           CAST(:RABAT_PARTNERA AS REAL) AS RABAT_PARTNERA),
K AS (
    SELECT PARTNERI.SIFRA, PARTNERI.Cjenik
    FROM PARTNERI INNER JOIN P ON PARTNERI.SIFRA = P.SIFRA_PARTNERA),
S AS (
    SELECT ARTIKLI.SIFRA AS SIFRA_ARTIKLA, ARTIKLI.OPIS, ARTIKLI.NAZIV, ARTIKLI.JED_M,
           ARTIKLI.GRUPA_A AS SIFRA_GRUPE_A, GRUPE_A.NAZIV AS NAZIV_GRUPE_A,
           -- a price of the list of the customer wins over the own currency
           -- price of the article; the domestic currency 1 counts 1 without a rate
           CASE WHEN F.SIFRA_ARTIKLA IS NOT NULL
                THEN F.CIJENA * COALESCE(
                         (SELECT T.TECAJ FROM VALUTE_TECAJ T
                          WHERE T.SIFRA = F.VALUTA AND SUBSTR(T.DATUM, 1, 10) = SUBSTR(P.DATUM, 1, 10)),
                         CASE WHEN F.VALUTA = 1 THEN 1 END)
                ELSE ARTIKLI.CIJENA_U_VALUTI * COALESCE(
                         (SELECT T.TECAJ FROM VALUTE_TECAJ T
                          WHERE T.SIFRA = ARTIKLI.VALUTA AND SUBSTR(T.DATUM, 1, 10) = SUBSTR(P.DATUM, 1, 10)),
                         CASE WHEN ARTIKLI.VALUTA = 1 THEN 1 END)
           END AS CIJENA,
           CASE WHEN K.SIFRA IS NULL THEN P.RABAT_PARTNERA
                ELSE COALESCE(
                    CASE WHEN K.Cjenik IS NULL OR F.SIFRA_ARTIKLA IS NOT NULL
                         THEN (SELECT R.RABAT FROM CJENICI_STAVKE_RABATA R
                               WHERE R.SIFRA_CJENIKA = 0 AND R.SIFRA_GRUPE_ARTIKALA = 0)
                         ELSE (SELECT R.RABAT FROM CJENICI_STAVKE_RABATA R
                               WHERE R.SIFRA_CJENIKA = K.Cjenik AND R.SIFRA_GRUPE_ARTIKALA = ARTIKLI.GRUPA_A)
                    END,
                    P.RABAT_PARTNERA)
           END AS RABAT,
           COALESCE(GRUPE_POREZA.STOPA, 0) AS STOPA
    FROM ARTIKLI
         CROSS JOIN P
         LEFT JOIN K ON 1 = 1
         LEFT JOIN CJENICI_STAVKE_CIJENA F ON F.SIFRA_CJENIKA = K.Cjenik AND F.SIFRA_ARTIKLA = ARTIKLI.SIFRA
         LEFT JOIN GRUPE_A ON ARTIKLI.GRUPA_A = GRUPE_A.SIFRA
         LEFT JOIN GRUPE_POREZA ON ARTIKLI.GRUPA_P = GRUPE_POREZA.SIFRA
    WHERE F.SIFRA_ARTIKLA IS NOT NULL OR ARTIKLI.CIJENA_U_VALUTI <> 0)
SELECT CAST(NULL AS INTEGER) AS SKLADISTE, CAST(NULL AS INTEGER) AS GODINA,
       CAST(NULL AS INTEGER) AS BROJ_PRIMKE,
       SIFRA_ARTIKLA, OPIS, NAZIV, JED_M,
       SIFRA_GRUPE_A, NAZIV_GRUPE_A, CAST(NULL AS REAL) AS KOLICINA, CIJENA, RABAT,
       CIJENA * (1 - RABAT / 100.0) AS CIJENA_S_RABATOM,
       STOPA,
       CIJENA * (1 - RABAT / 100.0) * (1 + STOPA / 100.0) AS CIJENA_S_POREZOM
FROM S
ORDER BY CROATIAN_KEY(NAZIV);
