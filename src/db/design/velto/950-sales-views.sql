-- Lists of posted sales documents, one row per document with the totals of
-- its lines. A document without lines still has its row, with zero
-- amounts; a customer that no longer exists leaves the name empty.

-- Posted invoices for the document browser and the year-end transfer: the
-- five key columns first, then the number, customer, dates and amounts.
-- Naplaćeno sums the invoice's closings; Dug is what is still open.
CREATE VIEW "Query računi" AS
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
       COALESCE(S.NABAVNA_VRIJEDNOST, 0) AS "Nabavna vrijednost",
       COALESCE(S.VRIJEDNOST_BEZ_RABATA, 0) AS "Prodajna vrijednost",
       COALESCE(S.RABAT_IZNOS, 0) AS Rabat,
       COALESCE(S.VRIJEDNOST_, 0) AS Osnovica,
       COALESCE(S.POREZ_IZNOS, 0) AS Porez,
       COALESCE(S.UKUPNO_, 0) AS Ukupno,
       COALESCE(N.IZNOS, 0) AS "Naplaćeno",
       COALESCE(S.UKUPNO_, 0) - COALESCE(N.IZNOS, 0) AS Dug
FROM RACUNI R
LEFT JOIN PARTNERI P ON P.SIFRA = R."SIFRA PARTNERA"
LEFT JOIN (SELECT SKLADISTE, IRA, GODINA, BROJ_RACUNA,
                  SUM(NABAVNA_VRIJEDNOST) AS NABAVNA_VRIJEDNOST,
                  SUM(VRIJEDNOST_BEZ_RABATA) AS VRIJEDNOST_BEZ_RABATA,
                  SUM(RABAT_IZNOS) AS RABAT_IZNOS,
                  SUM(VRIJEDNOST_) AS VRIJEDNOST_,
                  SUM(POREZ_IZNOS) AS POREZ_IZNOS,
                  SUM(UKUPNO_) AS UKUPNO_
           FROM STAVKE_RACUNA
           GROUP BY SKLADISTE, IRA, GODINA, BROJ_RACUNA) S
       ON S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA AND S.GODINA = R.GODINA
      AND S.BROJ_RACUNA = R."BROJ RACUNA"
LEFT JOIN (SELECT "Skladište" AS SKLADISTE, IRA, Godina AS GODINA, "Broj računa" AS BROJ,
                  SUM(Iznos) AS IZNOS
           FROM NAPLATA
           GROUP BY "Skladište", IRA, Godina, "Broj računa") N
       ON N.SKLADISTE = R.SKLADISTE AND N.IRA = R.IRA AND N.GODINA = R.GODINA
      AND N.BROJ = R."BROJ RACUNA";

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
       COALESCE(S.NABAVNA_VRIJEDNOST, 0) AS "Nabavna vrijednost",
       COALESCE(S.VRIJEDNOST_BEZ_RABATA, 0) AS "Prodajna vrijednost",
       COALESCE(S.RABAT_IZNOS, 0) AS Rabat,
       COALESCE(S.VRIJEDNOST_, 0) AS Osnovica,
       COALESCE(S.POREZ_IZNOS, 0) AS Porez,
       COALESCE(S.UKUPNO_, 0) AS Ukupno,
       O.BROJ_RACUNA AS "Broj računa"
FROM OTPREMNICE O
LEFT JOIN PARTNERI P ON P.SIFRA = O.SIFRA_PARTNERA
LEFT JOIN (SELECT SKLADISTE, GODINA, BROJ_OTPREMNICE,
                  SUM(NABAVNA_VRIJEDNOST) AS NABAVNA_VRIJEDNOST,
                  SUM(VRIJEDNOST_BEZ_RABATA) AS VRIJEDNOST_BEZ_RABATA,
                  SUM(RABAT_IZNOS) AS RABAT_IZNOS,
                  SUM(VRIJEDNOST_) AS VRIJEDNOST_,
                  SUM(POREZ_IZNOS) AS POREZ_IZNOS,
                  SUM(UKUPNO_) AS UKUPNO_
           FROM STAVKE_OTPREMNICA
           GROUP BY SKLADISTE, GODINA, BROJ_OTPREMNICE) S
       ON S.SKLADISTE = O.SKLADISTE AND S.GODINA = O.GODINA AND S.BROJ_OTPREMNICE = O.BROJ_OTPREMNICE;

-- Recapitulation of posted invoices (wholesale and retail): the reports
-- select on SKLADISTE, IRA, GODINA, Broj and DATUM and sort by customer or
-- by sales condition.
CREATE VIEW "Rekapitulacije računa" AS
SELECT R.SKLADISTE,
       R.IRA,
       R.GODINA,
       R."BROJ RACUNA" AS Broj,
       R.DATUM,
       R."SIFRA PARTNERA",
       P.NAZIV AS Kupac,
       R."UVJET PRODAJE",
       U.NAZIV AS "Naziv uvjeta prodaje",
       R."DOSPIJECE RACUNA",
       R.STORNO,
       R.DATUM_STORNA,
       R.SUMARNI,
       COALESCE(S.NABAVNA_VRIJEDNOST, 0) AS NABAVNA_VRIJEDNOST,
       COALESCE(S.RUC_IZNOS, 0) AS RUC_IZNOS,
       COALESCE(S.VRIJEDNOST_BEZ_RABATA, 0) AS VRIJEDNOST_BEZ_RABATA,
       COALESCE(S.RABAT_IZNOS, 0) AS RABAT_IZNOS,
       COALESCE(S.VRIJEDNOST_, 0) AS VRIJEDNOST_,
       COALESCE(S.POREZ_IZNOS, 0) AS POREZ_IZNOS,
       COALESCE(S.UKUPNO_, 0) AS UKUPNO_
FROM RACUNI R
LEFT JOIN PARTNERI P ON P.SIFRA = R."SIFRA PARTNERA"
LEFT JOIN UVJETI_PRODAJE U ON U.SIFRA = R."UVJET PRODAJE"
LEFT JOIN (SELECT SKLADISTE, IRA, GODINA, BROJ_RACUNA,
                  SUM(NABAVNA_VRIJEDNOST) AS NABAVNA_VRIJEDNOST,
                  SUM(RUC_IZNOS) AS RUC_IZNOS,
                  SUM(VRIJEDNOST_BEZ_RABATA) AS VRIJEDNOST_BEZ_RABATA,
                  SUM(RABAT_IZNOS) AS RABAT_IZNOS,
                  SUM(VRIJEDNOST_) AS VRIJEDNOST_,
                  SUM(POREZ_IZNOS) AS POREZ_IZNOS,
                  SUM(UKUPNO_) AS UKUPNO_
           FROM STAVKE_RACUNA
           GROUP BY SKLADISTE, IRA, GODINA, BROJ_RACUNA) S
       ON S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA AND S.GODINA = R.GODINA
      AND S.BROJ_RACUNA = R."BROJ RACUNA";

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
