-- Lists of posted sales documents, one row per document with the totals of
-- its lines. A document without lines still has its row, with zero
-- amounts; a customer that no longer exists leaves the name empty. The
-- totals are summed per document along its lines' index, so that a page of
-- a long list reads the lines of its own documents only.

-- Posted invoices for the document browser and the year-end transfer: the
-- five key columns first, then the number, customer, dates and amounts.
-- Naplaćeno sums the invoice's closings; Dug is what is still open.
CREATE VIEW "Query računi" AS
SELECT Q.*, Q.Ukupno - Q."Naplaćeno" AS Dug
FROM (
    SELECT R.SKLADISTE AS "Skladište",
           R.IRA,
           R.GODINA,
           R."SIFRA PARTNERA" AS "Šifra kupca",
           R."UVJET PRODAJE" AS Uvjet_prodaje,
           R."BROJ RACUNA" AS Broj,
           P.NAZIV AS Kupac,
           R.DATUM AS Datum,
           R."DOSPIJECE RACUNA" AS "Dospijeće",
           R."DODATNI TEKST" AS "Dodatni tekst",
           COALESCE((SELECT SUM(S.NABAVNA_VRIJEDNOST) FROM STAVKE_RACUNA S WHERE S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA AND S.GODINA = R.GODINA AND S.BROJ_RACUNA = R."BROJ RACUNA"), 0) AS "Nabavna vrijednost",
           COALESCE((SELECT SUM(S.VRIJEDNOST_BEZ_RABATA) FROM STAVKE_RACUNA S WHERE S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA AND S.GODINA = R.GODINA AND S.BROJ_RACUNA = R."BROJ RACUNA"), 0) AS "Prodajna vrijednost",
           COALESCE((SELECT SUM(S.RABAT_IZNOS) FROM STAVKE_RACUNA S WHERE S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA AND S.GODINA = R.GODINA AND S.BROJ_RACUNA = R."BROJ RACUNA"), 0) AS Rabat,
           COALESCE((SELECT SUM(S.VRIJEDNOST_) FROM STAVKE_RACUNA S WHERE S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA AND S.GODINA = R.GODINA AND S.BROJ_RACUNA = R."BROJ RACUNA"), 0) AS Osnovica,
           COALESCE((SELECT SUM(S.POREZ_IZNOS) FROM STAVKE_RACUNA S WHERE S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA AND S.GODINA = R.GODINA AND S.BROJ_RACUNA = R."BROJ RACUNA"), 0) AS Porez,
           COALESCE((SELECT SUM(S.UKUPNO_) FROM STAVKE_RACUNA S WHERE S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA AND S.GODINA = R.GODINA AND S.BROJ_RACUNA = R."BROJ RACUNA"), 0) AS Ukupno,
           COALESCE((SELECT SUM(N.Iznos) FROM NAPLATA N WHERE N."Skladište" = R.SKLADISTE AND N.IRA = R.IRA AND N.Godina = R.GODINA AND N."Broj računa" = R."BROJ RACUNA"), 0) AS "Naplaćeno"
    FROM RACUNI R
    LEFT JOIN PARTNERI P ON P.SIFRA = R."SIFRA PARTNERA") Q;

-- Posted delivery notes for the document browser: the three key columns
-- first, then the number, customer, date, amounts and the invoice made
-- from the note (empty while it is not invoiced).
CREATE VIEW "Query otpremnice" AS
SELECT O.SKLADISTE AS "Skladište",
       O.GODINA,
       O.SIFRA_PARTNERA AS "Šifra kupca",
       O.BROJ_OTPREMNICE AS Broj,
       P.NAZIV AS Kupac,
       O.DATUM AS Datum,
       COALESCE((SELECT SUM(S.NABAVNA_VRIJEDNOST) FROM STAVKE_OTPREMNICA S WHERE S.SKLADISTE = O.SKLADISTE AND S.GODINA = O.GODINA AND S.BROJ_OTPREMNICE = O.BROJ_OTPREMNICE), 0) AS "Nabavna vrijednost",
       COALESCE((SELECT SUM(S.VRIJEDNOST_BEZ_RABATA) FROM STAVKE_OTPREMNICA S WHERE S.SKLADISTE = O.SKLADISTE AND S.GODINA = O.GODINA AND S.BROJ_OTPREMNICE = O.BROJ_OTPREMNICE), 0) AS "Prodajna vrijednost",
       COALESCE((SELECT SUM(S.RABAT_IZNOS) FROM STAVKE_OTPREMNICA S WHERE S.SKLADISTE = O.SKLADISTE AND S.GODINA = O.GODINA AND S.BROJ_OTPREMNICE = O.BROJ_OTPREMNICE), 0) AS Rabat,
       COALESCE((SELECT SUM(S.VRIJEDNOST_) FROM STAVKE_OTPREMNICA S WHERE S.SKLADISTE = O.SKLADISTE AND S.GODINA = O.GODINA AND S.BROJ_OTPREMNICE = O.BROJ_OTPREMNICE), 0) AS Osnovica,
       COALESCE((SELECT SUM(S.POREZ_IZNOS) FROM STAVKE_OTPREMNICA S WHERE S.SKLADISTE = O.SKLADISTE AND S.GODINA = O.GODINA AND S.BROJ_OTPREMNICE = O.BROJ_OTPREMNICE), 0) AS Porez,
       COALESCE((SELECT SUM(S.UKUPNO_) FROM STAVKE_OTPREMNICA S WHERE S.SKLADISTE = O.SKLADISTE AND S.GODINA = O.GODINA AND S.BROJ_OTPREMNICE = O.BROJ_OTPREMNICE), 0) AS Ukupno,
       O.BROJ_RACUNA AS "Broj računa"
FROM OTPREMNICE O
LEFT JOIN PARTNERI P ON P.SIFRA = O.SIFRA_PARTNERA;

-- The entries the posted invoices make in the books and reports of sales:
-- each invoice one on its date (RBR_IRA its order number in the book of
-- outgoing invoices), and a cancelled one a second, its counter-entry
-- (STORNO_UPIS -1, PREDZNAK -1 the sign its sums take), on the date of the
-- cancellation under its own order number (RBR_IRA_STORNO). An entry counts
-- in the year GODINA: the invoice's, or the year of the cancellation when
-- that is later, since a cancellation counts in the period it was made in,
-- as the VAT return takes it. GODINA_RACUNA is the invoice's year, which
-- with SKLADISTE, IRA and BROJ finds its lines; "UVJET PRODAJE" is the
-- invoice's sales condition.
CREATE VIEW UPISI_RACUNA AS
SELECT R.SKLADISTE, R.IRA, R.GODINA, R.GODINA AS GODINA_RACUNA, R."BROJ RACUNA" AS BROJ, R.DATUM, R.RBR_IRA,
       0 AS STORNO_UPIS, 1 AS PREDZNAK, R."UVJET PRODAJE"
FROM RACUNI R
UNION ALL
SELECT R.SKLADISTE, R.IRA,
       CASE WHEN CAST(SUBSTR(R.DATUM_STORNA, 1, 4) AS INTEGER) > R.GODINA
            THEN CAST(SUBSTR(R.DATUM_STORNA, 1, 4) AS INTEGER) ELSE R.GODINA END,
       R.GODINA, R."BROJ RACUNA", R.DATUM_STORNA, R.RBR_IRA_STORNO, -1, -1, R."UVJET PRODAJE"
FROM RACUNI R
WHERE R.STORNO <> 0;

-- Each posted invoice with the columns its recapitulation shows and the
-- sums of its lines, read in one pass along the lines' index. It is
-- grouped by the invoice's own columns, so that a selection on any of them
-- narrows the invoices along their indexes before a line is read. Its base
-- and tax are the cents its print shows at each rate, added up: each rate
-- the books keep columns for is summed and rounded apart (a line is at a
-- rate when its rate rounds to it, tested on the half-open hundredth about
-- it as the books test it), every other rate together.
CREATE VIEW ZBROJEVI_RACUNA AS
SELECT R.SKLADISTE,
       R.IRA,
       R.GODINA,
       R."BROJ RACUNA" AS BROJ,
       R.DATUM,
       R."SIFRA PARTNERA",
       R."UVJET PRODAJE",
       R."DOSPIJECE RACUNA",
       R.STORNO,
       R.DATUM_STORNA,
       R.SUMARNI,
       COALESCE(SUM(S.NABAVNA_VRIJEDNOST), 0) AS NABAVNA_VRIJEDNOST,
       COALESCE(SUM(S.RUC_IZNOS), 0) AS RUC_IZNOS,
       COALESCE(SUM(S.VRIJEDNOST_BEZ_RABATA), 0) AS VRIJEDNOST_BEZ_RABATA,
       COALESCE(SUM(S.RABAT_IZNOS), 0) AS RABAT_IZNOS,
       CAST(COALESCE(ROUND(CAST(SUM(CASE WHEN S."POREZ_%" < 5.005 AND S."POREZ_%" >= 4.995 THEN S.VRIJEDNOST_ END) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(SUM(CASE WHEN S."POREZ_%" < 10.005 AND S."POREZ_%" >= 9.995 THEN S.VRIJEDNOST_ END) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(SUM(CASE WHEN S."POREZ_%" < 13.005 AND S."POREZ_%" >= 12.995 THEN S.VRIJEDNOST_ END) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(SUM(CASE WHEN S."POREZ_%" < 22.005 AND S."POREZ_%" >= 21.995 THEN S.VRIJEDNOST_ END) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(SUM(CASE WHEN S."POREZ_%" < 23.005 AND S."POREZ_%" >= 22.995 THEN S.VRIJEDNOST_ END) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(SUM(CASE WHEN S."POREZ_%" < 25.005 AND S."POREZ_%" >= 24.995 THEN S.VRIJEDNOST_ END) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(SUM(CASE WHEN S."POREZ_%" < 5.005 AND S."POREZ_%" >= 4.995
                                  OR S."POREZ_%" < 10.005 AND S."POREZ_%" >= 9.995
                                  OR S."POREZ_%" < 13.005 AND S."POREZ_%" >= 12.995
                                  OR S."POREZ_%" < 22.005 AND S."POREZ_%" >= 21.995
                                  OR S."POREZ_%" < 23.005 AND S."POREZ_%" >= 22.995
                                  OR S."POREZ_%" < 25.005 AND S."POREZ_%" >= 24.995
                             THEN NULL ELSE S.VRIJEDNOST_ END) AS NUMERIC), 2), 0) AS REAL) AS VRIJEDNOST_,
       CAST(COALESCE(ROUND(CAST(SUM(CASE WHEN S."POREZ_%" < 5.005 AND S."POREZ_%" >= 4.995 THEN S.POREZ_IZNOS END) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(SUM(CASE WHEN S."POREZ_%" < 10.005 AND S."POREZ_%" >= 9.995 THEN S.POREZ_IZNOS END) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(SUM(CASE WHEN S."POREZ_%" < 13.005 AND S."POREZ_%" >= 12.995 THEN S.POREZ_IZNOS END) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(SUM(CASE WHEN S."POREZ_%" < 22.005 AND S."POREZ_%" >= 21.995 THEN S.POREZ_IZNOS END) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(SUM(CASE WHEN S."POREZ_%" < 23.005 AND S."POREZ_%" >= 22.995 THEN S.POREZ_IZNOS END) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(SUM(CASE WHEN S."POREZ_%" < 25.005 AND S."POREZ_%" >= 24.995 THEN S.POREZ_IZNOS END) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(SUM(CASE WHEN S."POREZ_%" < 5.005 AND S."POREZ_%" >= 4.995
                                  OR S."POREZ_%" < 10.005 AND S."POREZ_%" >= 9.995
                                  OR S."POREZ_%" < 13.005 AND S."POREZ_%" >= 12.995
                                  OR S."POREZ_%" < 22.005 AND S."POREZ_%" >= 21.995
                                  OR S."POREZ_%" < 23.005 AND S."POREZ_%" >= 22.995
                                  OR S."POREZ_%" < 25.005 AND S."POREZ_%" >= 24.995
                             THEN NULL ELSE S.POREZ_IZNOS END) AS NUMERIC), 2), 0) AS REAL) AS POREZ_IZNOS,
       COALESCE(SUM(S.UKUPNO_), 0) AS UKUPNO_
FROM RACUNI R
LEFT JOIN STAVKE_RACUNA S ON S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA AND S.GODINA = R.GODINA
                         AND S.BROJ_RACUNA = R."BROJ RACUNA"
GROUP BY R.SKLADISTE, R.IRA, R.GODINA, R."BROJ RACUNA", R.DATUM, R."SIFRA PARTNERA", R."UVJET PRODAJE",
         R."DOSPIJECE RACUNA", R.STORNO, R.DATUM_STORNA, R.SUMARNI;

-- Recapitulation of posted invoices (wholesale and retail): the reports
-- select on SKLADISTE, IRA, GODINA, Broj and DATUM and sort by customer or
-- by sales condition. One row per entry, as UPISI_RACUNA makes them: a
-- cancelled invoice's counter-entry nets it in the period of the
-- cancellation, as in the book of outgoing invoices. The entries are made
-- here from ZBROJEVI_RACUNA rather than joined to it, because the engines
-- carry a selection into a grouped view only through its own columns: so
-- each entry's selection reaches its invoices' indexes (the invoice's date,
-- or the date of its cancellation) and their lines are summed once. Its
-- total with tax is its base and tax in those cents, so that a row's
-- amounts add up as printed.
CREATE VIEW "Rekapitulacije računa" AS
SELECT U.SKLADISTE,
       U.IRA,
       U.GODINA_UPISA AS GODINA,
       U.BROJ AS Broj,
       U.DATUM_UPISA AS DATUM,
       U."SIFRA PARTNERA",
       (SELECT P.NAZIV FROM PARTNERI P WHERE P.SIFRA = U."SIFRA PARTNERA") AS Kupac,
       U."UVJET PRODAJE",
       UP.NAZIV AS "Naziv uvjeta prodaje",
       U."DOSPIJECE RACUNA",
       U.STORNO,
       U.DATUM_STORNA,
       U.STORNO_UPIS,
       U.SUMARNI,
       U.PREDZNAK * U.NABAVNA_VRIJEDNOST AS NABAVNA_VRIJEDNOST,
       U.PREDZNAK * U.RUC_IZNOS AS RUC_IZNOS,
       U.PREDZNAK * U.VRIJEDNOST_BEZ_RABATA AS VRIJEDNOST_BEZ_RABATA,
       U.PREDZNAK * U.RABAT_IZNOS AS RABAT_IZNOS,
       U.PREDZNAK * U.VRIJEDNOST_ AS VRIJEDNOST_,
       U.PREDZNAK * U.POREZ_IZNOS AS POREZ_IZNOS,
       U.PREDZNAK * (U.VRIJEDNOST_ + U.POREZ_IZNOS) AS UKUPNO_
FROM (SELECT ZBROJEVI_RACUNA.*, ZBROJEVI_RACUNA.GODINA AS GODINA_UPISA, ZBROJEVI_RACUNA.DATUM AS DATUM_UPISA,
             0 AS STORNO_UPIS, 1 AS PREDZNAK
      FROM ZBROJEVI_RACUNA
      UNION ALL
      SELECT ZBROJEVI_RACUNA.*,
             CASE WHEN CAST(SUBSTR(ZBROJEVI_RACUNA.DATUM_STORNA, 1, 4) AS INTEGER) > ZBROJEVI_RACUNA.GODINA
                  THEN CAST(SUBSTR(ZBROJEVI_RACUNA.DATUM_STORNA, 1, 4) AS INTEGER) ELSE ZBROJEVI_RACUNA.GODINA END,
             ZBROJEVI_RACUNA.DATUM_STORNA, -1, -1
      FROM ZBROJEVI_RACUNA
      WHERE ZBROJEVI_RACUNA.STORNO <> 0) U
LEFT JOIN UVJETI_PRODAJE UP ON UP.SIFRA = U."UVJET PRODAJE";

-- Recapitulation of posted offers; the report selects on SKLADISTE,
-- GODINA, Broj and DATUM, over every book.
CREATE VIEW "Rekapitulacije ponuda" AS
SELECT O.SKLADISTE,
       O.IRA,
       O.GODINA,
       O."BROJ RACUNA" AS Broj,
       O.DATUM,
       O."SIFRA PARTNERA",
       P.NAZIV AS Kupac,
       O."UVJET PRODAJE",
       O."DOSPIJECE RACUNA",
       O.STORNO,
       COALESCE(S.NABAVNA_VRIJEDNOST, 0) AS NABAVNA_VRIJEDNOST,
       COALESCE(S.VRIJEDNOST_BEZ_RABATA, 0) AS VRIJEDNOST_BEZ_RABATA,
       COALESCE(S.RABAT_IZNOS, 0) AS RABAT_IZNOS,
       COALESCE(S.VRIJEDNOST_, 0) AS VRIJEDNOST_,
       COALESCE(S.POREZ_IZNOS, 0) AS POREZ_IZNOS,
       COALESCE(S.UKUPNO_, 0) AS UKUPNO_
FROM PONUDE O
LEFT JOIN PARTNERI P ON P.SIFRA = O."SIFRA PARTNERA"
LEFT JOIN (SELECT SKLADISTE, IRA, GODINA, BROJ_RACUNA,
                  SUM(NABAVNA_VRIJEDNOST) AS NABAVNA_VRIJEDNOST,
                  SUM(VRIJEDNOST_BEZ_RABATA) AS VRIJEDNOST_BEZ_RABATA,
                  SUM(RABAT_IZNOS) AS RABAT_IZNOS,
                  SUM(VRIJEDNOST_) AS VRIJEDNOST_,
                  SUM(POREZ_IZNOS) AS POREZ_IZNOS,
                  SUM(UKUPNO_) AS UKUPNO_
           FROM STAVKE_PONUDA
           GROUP BY SKLADISTE, IRA, GODINA, BROJ_RACUNA) S
       ON S.SKLADISTE = O.SKLADISTE AND S.IRA = O.IRA AND S.GODINA = O.GODINA
      AND S.BROJ_RACUNA = O."BROJ RACUNA";

-- Recapitulation of posted specifikacije; the report selects on
-- SKLADISTE, Godina, BROJ_SPECIFIKACIJE and DATUM.
CREATE VIEW "Rekapitulacija specifikacija" AS
SELECT H.SKLADISTE,
       H.GODINA AS Godina,
       H.BROJ_SPECIFIKACIJE,
       H.DATUM,
       H.IRA,
       H.GODINA_RACUNA,
       H.BROJ_RACUNA,
       H.SITUACIJA,
       H.STORNO,
       H.DATUM_STORNA,
       COALESCE(S.NABAVNA_VRIJEDNOST, 0) AS NABAVNA_VRIJEDNOST,
       COALESCE(S.VRIJEDNOST, 0) AS VRIJEDNOST
FROM SPECIFIKACIJE H
LEFT JOIN (SELECT SKLADISTE, GODINA, BROJ_SPECIFIKACIJE,
                  SUM(NABAVNA_VRIJEDNOST) AS NABAVNA_VRIJEDNOST,
                  SUM(VRIJEDNOST) AS VRIJEDNOST
           FROM STAVKE_SPECIFIKACIJA
           GROUP BY SKLADISTE, GODINA, BROJ_SPECIFIKACIJE) S
       ON S.SKLADISTE = H.SKLADISTE AND S.GODINA = H.GODINA AND S.BROJ_SPECIFIKACIJE = H.BROJ_SPECIFIKACIJE;

-- The invoice lines for the tax computation by article and by service: one
-- row per line with its invoice's warehouse, year, number (BROJ), date,
-- book and sales condition, what it sold (TIP_STAVKE 'ART' or 'USL' and its
-- code SIFRA) and its tax rate, quantity, base, tax and total, for each
-- entry as UPISI_RACUNA makes them: a cancelled invoice's lines come again
-- with the opposite sign in its counter-entry, so that a period's tax nets
-- what was cancelled in it, as the VAT return does. Each entry joins its
-- own invoice's lines, so that an invoice is read once and a server plans
-- each join on its own entries. The reports select on SKLADISTE, GODINA,
-- BROJ and DATUM; whether they take retail (the first sales condition) or
-- wholesale invoices, articles or services, is each report's own. They sum
-- the lines by code and name the sums from ARTIKLI or USLUGE after, so no
-- line reads a name. GODINA_RACUNA is the invoice's own year, which with
-- SKLADISTE, IRA, BROJ and STORNO_UPIS names an entry.
-- Each kind of entry is a view of its own as well: a file's engine merges
-- no union into a statement that looks one article's lines up, or orders
-- the lines to find the smallest rate, so those find their indexes only in
-- one kind at a time.
CREATE VIEW POREZ_RACUNA AS
SELECT R.SKLADISTE, R.GODINA, R."BROJ RACUNA" AS BROJ, R.DATUM, R.IRA, R."UVJET PRODAJE", 0 AS STORNO_UPIS,
       L.TIP_STAVKE, L.SIFRA, L.GRUPA_POREZA, L."POREZ_%", L.KOLICINA, L.VRIJEDNOST_, L.POREZ_IZNOS, L.UKUPNO_,
       R.GODINA AS GODINA_RACUNA
FROM RACUNI R
INNER JOIN STAVKE_RACUNA L ON L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
                          AND L.BROJ_RACUNA = R."BROJ RACUNA";

CREATE VIEW POREZ_STORNA AS
SELECT R.SKLADISTE,
       CASE WHEN CAST(SUBSTR(R.DATUM_STORNA, 1, 4) AS INTEGER) > R.GODINA
            THEN CAST(SUBSTR(R.DATUM_STORNA, 1, 4) AS INTEGER) ELSE R.GODINA END AS GODINA,
       R."BROJ RACUNA" AS BROJ, R.DATUM_STORNA AS DATUM, R.IRA, R."UVJET PRODAJE", -1 AS STORNO_UPIS,
       L.TIP_STAVKE, L.SIFRA, L.GRUPA_POREZA, L."POREZ_%", -L.KOLICINA AS KOLICINA, -L.VRIJEDNOST_ AS VRIJEDNOST_,
       -L.POREZ_IZNOS AS POREZ_IZNOS, -L.UKUPNO_ AS UKUPNO_, R.GODINA AS GODINA_RACUNA
FROM RACUNI R
INNER JOIN STAVKE_RACUNA L ON L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
                          AND L.BROJ_RACUNA = R."BROJ RACUNA"
WHERE R.STORNO <> 0;

CREATE VIEW POREZ AS
SELECT SKLADISTE, GODINA, BROJ, DATUM, IRA, "UVJET PRODAJE", STORNO_UPIS, TIP_STAVKE, SIFRA, GRUPA_POREZA, "POREZ_%",
       KOLICINA, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_, GODINA_RACUNA
FROM POREZ_RACUNA
UNION ALL
SELECT SKLADISTE, GODINA, BROJ, DATUM, IRA, "UVJET PRODAJE", STORNO_UPIS, TIP_STAVKE, SIFRA, GRUPA_POREZA, "POREZ_%",
       KOLICINA, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_, GODINA_RACUNA
FROM POREZ_STORNA;

-- The quantities of each article sold in each month of a warehouse's year:
-- one row per warehouse, year and article with its code, name and unit,
-- the quantity of every month (KOLICINA_1 to KOLICINA_12, by the invoice's
-- date) and of the year. Cancelled invoices do not count. The report
-- selects on SKLADISTE and GODINA, which reach the lines' sums; the lines
-- are summed by the article's code and named after.
CREATE VIEW Artikli_Mjeseci AS
SELECT M.SKLADISTE,
       M.GODINA,
       M.ARTIKAL,
       A.OPIS,
       A.NAZIV,
       A.JED_M,
       M.KOLICINA_1, M.KOLICINA_2, M.KOLICINA_3, M.KOLICINA_4, M.KOLICINA_5, M.KOLICINA_6,
       M.KOLICINA_7, M.KOLICINA_8, M.KOLICINA_9, M.KOLICINA_10, M.KOLICINA_11, M.KOLICINA_12,
       M.KOLICINA
FROM (SELECT R.SKLADISTE,
             R.GODINA,
             L.SIFRA AS ARTIKAL,
             SUM(CASE WHEN SUBSTR(R.DATUM, 6, 2) = '01' THEN L.KOLICINA ELSE 0 END) AS KOLICINA_1,
             SUM(CASE WHEN SUBSTR(R.DATUM, 6, 2) = '02' THEN L.KOLICINA ELSE 0 END) AS KOLICINA_2,
             SUM(CASE WHEN SUBSTR(R.DATUM, 6, 2) = '03' THEN L.KOLICINA ELSE 0 END) AS KOLICINA_3,
             SUM(CASE WHEN SUBSTR(R.DATUM, 6, 2) = '04' THEN L.KOLICINA ELSE 0 END) AS KOLICINA_4,
             SUM(CASE WHEN SUBSTR(R.DATUM, 6, 2) = '05' THEN L.KOLICINA ELSE 0 END) AS KOLICINA_5,
             SUM(CASE WHEN SUBSTR(R.DATUM, 6, 2) = '06' THEN L.KOLICINA ELSE 0 END) AS KOLICINA_6,
             SUM(CASE WHEN SUBSTR(R.DATUM, 6, 2) = '07' THEN L.KOLICINA ELSE 0 END) AS KOLICINA_7,
             SUM(CASE WHEN SUBSTR(R.DATUM, 6, 2) = '08' THEN L.KOLICINA ELSE 0 END) AS KOLICINA_8,
             SUM(CASE WHEN SUBSTR(R.DATUM, 6, 2) = '09' THEN L.KOLICINA ELSE 0 END) AS KOLICINA_9,
             SUM(CASE WHEN SUBSTR(R.DATUM, 6, 2) = '10' THEN L.KOLICINA ELSE 0 END) AS KOLICINA_10,
             SUM(CASE WHEN SUBSTR(R.DATUM, 6, 2) = '11' THEN L.KOLICINA ELSE 0 END) AS KOLICINA_11,
             SUM(CASE WHEN SUBSTR(R.DATUM, 6, 2) = '12' THEN L.KOLICINA ELSE 0 END) AS KOLICINA_12,
             SUM(L.KOLICINA) AS KOLICINA
      FROM RACUNI R
      JOIN STAVKE_RACUNA L ON L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
                          AND L.BROJ_RACUNA = R."BROJ RACUNA"
      WHERE L.TIP_STAVKE = 'ART' AND R.STORNO = 0
      GROUP BY R.SKLADISTE, R.GODINA, L.SIFRA) M
JOIN ARTIKLI A ON A.SIFRA = M.ARTIKAL;
