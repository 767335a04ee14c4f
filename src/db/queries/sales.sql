-- Stored parameter queries of the sales documents: the line grids of
-- invoices, till receipts, offers, pro-formas and delivery notes (new and
-- posted), of specifikacije and reservations, the documents of a
-- situation and the summing of detailed retail receipts.
--
-- The line grids of sales documents keep one column layout: the line
-- number first, the name second; in the article grids the stock lot
-- ("broj primke") fourth, the purchase figures at positions 6 to 9 and the
-- price, discount, tax and total figures at 12 to 18 (positions from 0),
-- which the windows hide by user rights. The key columns of the line
-- follow at the end, so that a grid can change or delete its row.
-- Dates are ISO texts ('YYYY-MM-DD').

-- query: STAVKE_RACUNA_PRIVREMENO_ARTIKLI
-- Article lines of the document being entered under the multiuser code of a window, in line order.
SELECT S.RBR_STAVKE,
       A.NAZIV AS artikal,
       A.OPIS AS "Šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.NABAVNA_CIJENA,
       S.NABAVNA_VRIJEDNOST,
       S."RUC_%",
       S.RUC_IZNOS,
       S.CIJENA_BEZ_RABATA,
       S.VRIJEDNOST_BEZ_RABATA,
       S."RABAT_%",
       S.RABAT_IZNOS,
       S.CIJENA_,
       S.VRIJEDNOST_,
       S."POREZ_%",
       S.POREZ_IZNOS,
       S.UKUPNO_,
       S.GRUPA_POREZA,
       S.TIP_OPOREZIVANJA,
       S.OPIS,
       S.KOLICINA,
       S.SKLADISTE,
       S.IRA,
       S.GODINA,
       S.BROJ_RACUNA,
       S.TIP_STAVKE,
       S.SIFRA,
       S.BROJ_PRIMKE,
       S.Multiuser_sifra
FROM STAVKE_RACUNA_PRIVREMENO S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA
WHERE S.Multiuser_sifra = :MULTISIFRA
  AND S.TIP_STAVKE = 'ART'
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_RACUNA_PRIVREMENO_USLUGE
-- Service lines of the document being entered under the multiuser code of a window, in line order.
SELECT S.RBR_STAVKE,
       A.NAZIV AS usluga,
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.CIJENA_BEZ_RABATA,
       S.VRIJEDNOST_BEZ_RABATA,
       S."RABAT_%",
       S.RABAT_IZNOS,
       S.CIJENA_,
       S.VRIJEDNOST_,
       S."POREZ_%",
       S.POREZ_IZNOS,
       S.UKUPNO_,
       S.GRUPA_POREZA,
       S.TIP_OPOREZIVANJA,
       S.OPIS,
       S.KOLICINA,
       S.SKLADISTE,
       S.IRA,
       S.GODINA,
       S.BROJ_RACUNA,
       S.TIP_STAVKE,
       S.SIFRA,
       S.BROJ_PRIMKE,
       S.Multiuser_sifra
FROM STAVKE_RACUNA_PRIVREMENO S
LEFT JOIN USLUGE A ON A.SIFRA = S.SIFRA
WHERE S.Multiuser_sifra = :MULTISIFRA
  AND S.TIP_STAVKE = 'USL'
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_RACUNA_PRIVREMENO_AMBALAZA
-- Packaging lines (AMB issued, AMP taken back) of the document being entered under the multiuser code of a window, in line order.
SELECT S.RBR_STAVKE,
       A.NAZIV AS "ambalaža",
       S.TIP_STAVKE,
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.NABAVNA_CIJENA,
       S.VRIJEDNOST_,
       S.UKUPNO_,
       S.GRUPA_POREZA,
       S.TIP_OPOREZIVANJA,
       S.KOLICINA,
       S.SKLADISTE,
       S.IRA,
       S.GODINA,
       S.BROJ_RACUNA,
       S.SIFRA,
       S.BROJ_PRIMKE,
       S.Multiuser_sifra
FROM STAVKE_RACUNA_PRIVREMENO S
LEFT JOIN AMBALAZA A ON A.SIFRA = S.SIFRA
WHERE S.Multiuser_sifra = :MULTISIFRA
  AND S.TIP_STAVKE IN ('AMB', 'AMP')
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_RACUNA_ARTIKLI
-- Article lines of one posted invoice (warehouse, book, year, number), in line order.
SELECT S.RBR_STAVKE,
       A.NAZIV AS artikal,
       A.OPIS AS "Šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.NABAVNA_CIJENA,
       S.NABAVNA_VRIJEDNOST,
       S."RUC_%",
       S.RUC_IZNOS,
       S.CIJENA_BEZ_RABATA,
       S.VRIJEDNOST_BEZ_RABATA,
       S."RABAT_%",
       S.RABAT_IZNOS,
       S.CIJENA_,
       S.VRIJEDNOST_,
       S."POREZ_%",
       S.POREZ_IZNOS,
       S.UKUPNO_,
       S.GRUPA_POREZA,
       S.TIP_OPOREZIVANJA,
       S.OPIS,
       S.KOLICINA,
       S.SKLADISTE,
       S.IRA,
       S.GODINA,
       S.BROJ_RACUNA,
       S.TIP_STAVKE,
       S.SIFRA,
       S.BROJ_PRIMKE
FROM STAVKE_RACUNA S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA
WHERE S.SKLADISTE = :sifra_skladista AND S.IRA = :SifraIRA AND S.GODINA = :QGodina AND S.BROJ_RACUNA = :BrojRacuna
  AND S.TIP_STAVKE = 'ART'
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_RACUNA_USLUGE
-- Service lines of one posted invoice (warehouse, book, year, number), in line order.
SELECT S.RBR_STAVKE,
       A.NAZIV AS usluga,
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.CIJENA_BEZ_RABATA,
       S.VRIJEDNOST_BEZ_RABATA,
       S."RABAT_%",
       S.RABAT_IZNOS,
       S.CIJENA_,
       S.VRIJEDNOST_,
       S."POREZ_%",
       S.POREZ_IZNOS,
       S.UKUPNO_,
       S.GRUPA_POREZA,
       S.TIP_OPOREZIVANJA,
       S.OPIS,
       S.KOLICINA,
       S.SKLADISTE,
       S.IRA,
       S.GODINA,
       S.BROJ_RACUNA,
       S.TIP_STAVKE,
       S.SIFRA,
       S.BROJ_PRIMKE
FROM STAVKE_RACUNA S
LEFT JOIN USLUGE A ON A.SIFRA = S.SIFRA
WHERE S.SKLADISTE = :sifra_skladista AND S.IRA = :SifraIRA AND S.GODINA = :QGodina AND S.BROJ_RACUNA = :broj_racuna
  AND S.TIP_STAVKE = 'USL'
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_RACUNA_AMBALAZA
-- Packaging lines (AMB issued, AMP taken back) of one posted invoice (warehouse, book, year, number), in line order.
SELECT S.RBR_STAVKE,
       A.NAZIV AS "ambalaža",
       S.TIP_STAVKE,
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.NABAVNA_CIJENA,
       S.VRIJEDNOST_,
       S.UKUPNO_,
       S.GRUPA_POREZA,
       S.TIP_OPOREZIVANJA,
       S.KOLICINA,
       S.SKLADISTE,
       S.IRA,
       S.GODINA,
       S.BROJ_RACUNA,
       S.SIFRA,
       S.BROJ_PRIMKE
FROM STAVKE_RACUNA S
LEFT JOIN AMBALAZA A ON A.SIFRA = S.SIFRA
WHERE S.SKLADISTE = :sifra_skladista AND S.IRA = :SifraIRA AND S.GODINA = :QGodina AND S.BROJ_RACUNA = :broj_racuna
  AND S.TIP_STAVKE IN ('AMB', 'AMP')
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_RACUNA_ARTIKLI_DETALJNO
-- Article lines of one detailed till receipt (warehouse, book, year, number), in line order.
SELECT S.RBR_STAVKE,
       A.NAZIV AS artikal,
       A.OPIS AS "Šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.NABAVNA_CIJENA,
       S.NABAVNA_VRIJEDNOST,
       S."RUC_%",
       S.RUC_IZNOS,
       S.CIJENA_BEZ_RABATA,
       S.VRIJEDNOST_BEZ_RABATA,
       S."RABAT_%",
       S.RABAT_IZNOS,
       S.CIJENA_,
       S.VRIJEDNOST_,
       S."POREZ_%",
       S.POREZ_IZNOS,
       S.UKUPNO_,
       S.GRUPA_POREZA,
       S.TIP_OPOREZIVANJA,
       S.OPIS,
       S.KOLICINA,
       S.SKLADISTE,
       S.IRA,
       S.GODINA,
       S.BROJ_RACUNA,
       S.TIP_STAVKE,
       S.SIFRA,
       S.BROJ_PRIMKE
FROM STAVKE_RACUNA_DETALJNO S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA
WHERE S.SKLADISTE = :sifra_skladista AND S.IRA = :SifraIRA AND S.GODINA = :QGodina AND S.BROJ_RACUNA = :BrojRacuna
  AND S.TIP_STAVKE = 'ART'
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_RACUNA_USLUGE_DETALJNO
-- Service lines of one detailed till receipt (warehouse, book, year, number), in line order.
SELECT S.RBR_STAVKE,
       A.NAZIV AS usluga,
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.CIJENA_BEZ_RABATA,
       S.VRIJEDNOST_BEZ_RABATA,
       S."RABAT_%",
       S.RABAT_IZNOS,
       S.CIJENA_,
       S.VRIJEDNOST_,
       S."POREZ_%",
       S.POREZ_IZNOS,
       S.UKUPNO_,
       S.GRUPA_POREZA,
       S.TIP_OPOREZIVANJA,
       S.OPIS,
       S.KOLICINA,
       S.SKLADISTE,
       S.IRA,
       S.GODINA,
       S.BROJ_RACUNA,
       S.TIP_STAVKE,
       S.SIFRA,
       S.BROJ_PRIMKE
FROM STAVKE_RACUNA_DETALJNO S
LEFT JOIN USLUGE A ON A.SIFRA = S.SIFRA
WHERE S.SKLADISTE = :sifra_skladista AND S.IRA = :SifraIRA AND S.GODINA = :QGodina AND S.BROJ_RACUNA = :broj_racuna
  AND S.TIP_STAVKE = 'USL'
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_RACUNA_AMBALAZA_DETALJNO
-- Packaging lines (AMB issued, AMP taken back) of one detailed till receipt (warehouse, book, year, number), in line order.
SELECT S.RBR_STAVKE,
       A.NAZIV AS "ambalaža",
       S.TIP_STAVKE,
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.NABAVNA_CIJENA,
       S.VRIJEDNOST_,
       S.UKUPNO_,
       S.GRUPA_POREZA,
       S.TIP_OPOREZIVANJA,
       S.KOLICINA,
       S.SKLADISTE,
       S.IRA,
       S.GODINA,
       S.BROJ_RACUNA,
       S.SIFRA,
       S.BROJ_PRIMKE
FROM STAVKE_RACUNA_DETALJNO S
LEFT JOIN AMBALAZA A ON A.SIFRA = S.SIFRA
WHERE S.SKLADISTE = :sifra_skladista AND S.IRA = :SifraIRA AND S.GODINA = :QGodina AND S.BROJ_RACUNA = :broj_racuna
  AND S.TIP_STAVKE IN ('AMB', 'AMP')
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_PONUDE_ARTIKLI
-- Article lines of one posted offer (warehouse, book, year, number), in line order.
SELECT S.RBR_STAVKE,
       A.NAZIV AS artikal,
       A.OPIS AS "Šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.NABAVNA_CIJENA,
       S.NABAVNA_VRIJEDNOST,
       S."RUC_%",
       S.RUC_IZNOS,
       S.CIJENA_BEZ_RABATA,
       S.VRIJEDNOST_BEZ_RABATA,
       S."RABAT_%",
       S.RABAT_IZNOS,
       S.CIJENA_,
       S.VRIJEDNOST_,
       S."POREZ_%",
       S.POREZ_IZNOS,
       S.UKUPNO_,
       S.GRUPA_POREZA,
       S.TIP_OPOREZIVANJA,
       S.OPIS,
       S.KOLICINA,
       S.SKLADISTE,
       S.IRA,
       S.GODINA,
       S.BROJ_RACUNA,
       S.TIP_STAVKE,
       S.SIFRA,
       S.BROJ_PRIMKE
FROM STAVKE_PONUDA S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA
WHERE S.SKLADISTE = :sifra_skladista AND S.IRA = :SifraIRA AND S.GODINA = :QGodina AND S.BROJ_RACUNA = :broj_racuna
  AND S.TIP_STAVKE = 'ART'
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_PONUDE_USLUGE
-- Service lines of one posted offer (warehouse, book, year, number), in line order.
SELECT S.RBR_STAVKE,
       A.NAZIV AS usluga,
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.CIJENA_BEZ_RABATA,
       S.VRIJEDNOST_BEZ_RABATA,
       S."RABAT_%",
       S.RABAT_IZNOS,
       S.CIJENA_,
       S.VRIJEDNOST_,
       S."POREZ_%",
       S.POREZ_IZNOS,
       S.UKUPNO_,
       S.GRUPA_POREZA,
       S.TIP_OPOREZIVANJA,
       S.OPIS,
       S.KOLICINA,
       S.SKLADISTE,
       S.IRA,
       S.GODINA,
       S.BROJ_RACUNA,
       S.TIP_STAVKE,
       S.SIFRA,
       S.BROJ_PRIMKE
FROM STAVKE_PONUDA S
LEFT JOIN USLUGE A ON A.SIFRA = S.SIFRA
WHERE S.SKLADISTE = :sifra_skladista AND S.IRA = :SifraIRA AND S.GODINA = :QGodina AND S.BROJ_RACUNA = :broj_racuna
  AND S.TIP_STAVKE = 'USL'
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_PONUDE_AMBALAZA
-- Packaging lines (AMB issued, AMP taken back) of one posted offer (warehouse, book, year, number), in line order.
SELECT S.RBR_STAVKE,
       A.NAZIV AS "ambalaža",
       S.TIP_STAVKE,
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.NABAVNA_CIJENA,
       S.VRIJEDNOST_,
       S.UKUPNO_,
       S.GRUPA_POREZA,
       S.TIP_OPOREZIVANJA,
       S.KOLICINA,
       S.SKLADISTE,
       S.IRA,
       S.GODINA,
       S.BROJ_RACUNA,
       S.SIFRA,
       S.BROJ_PRIMKE
FROM STAVKE_PONUDA S
LEFT JOIN AMBALAZA A ON A.SIFRA = S.SIFRA
WHERE S.SKLADISTE = :sifra_skladista AND S.IRA = :SifraIRA AND S.GODINA = :QGodina AND S.BROJ_RACUNA = :broj_racuna
  AND S.TIP_STAVKE IN ('AMB', 'AMP')
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_PREDRACUNA_ARTIKLI
-- Article lines of one posted pro-forma invoice (warehouse, book, year, number), in line order.
SELECT S.RBR_STAVKE,
       A.NAZIV AS artikal,
       A.OPIS AS "Šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.NABAVNA_CIJENA,
       S.NABAVNA_VRIJEDNOST,
       S."RUC_%",
       S.RUC_IZNOS,
       S.CIJENA_BEZ_RABATA,
       S.VRIJEDNOST_BEZ_RABATA,
       S."RABAT_%",
       S.RABAT_IZNOS,
       S.CIJENA_,
       S.VRIJEDNOST_,
       S."POREZ_%",
       S.POREZ_IZNOS,
       S.UKUPNO_,
       S.GRUPA_POREZA,
       S.TIP_OPOREZIVANJA,
       S.OPIS,
       S.KOLICINA,
       S.SKLADISTE,
       S.IRA,
       S.GODINA,
       S.BROJ_RACUNA,
       S.TIP_STAVKE,
       S.SIFRA,
       S.BROJ_PRIMKE
FROM STAVKE_PREDRACUNA S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA
WHERE S.SKLADISTE = :sifra_skladista AND S.IRA = :SifraIRA AND S.GODINA = :QGodina AND S.BROJ_RACUNA = :broj_racuna
  AND S.TIP_STAVKE = 'ART'
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_PREDRACUNA_USLUGE
-- Service lines of one posted pro-forma invoice (warehouse, book, year, number), in line order.
SELECT S.RBR_STAVKE,
       A.NAZIV AS usluga,
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.CIJENA_BEZ_RABATA,
       S.VRIJEDNOST_BEZ_RABATA,
       S."RABAT_%",
       S.RABAT_IZNOS,
       S.CIJENA_,
       S.VRIJEDNOST_,
       S."POREZ_%",
       S.POREZ_IZNOS,
       S.UKUPNO_,
       S.GRUPA_POREZA,
       S.TIP_OPOREZIVANJA,
       S.OPIS,
       S.KOLICINA,
       S.SKLADISTE,
       S.IRA,
       S.GODINA,
       S.BROJ_RACUNA,
       S.TIP_STAVKE,
       S.SIFRA,
       S.BROJ_PRIMKE
FROM STAVKE_PREDRACUNA S
LEFT JOIN USLUGE A ON A.SIFRA = S.SIFRA
WHERE S.SKLADISTE = :sifra_skladista AND S.IRA = :SifraIRA AND S.GODINA = :QGodina AND S.BROJ_RACUNA = :broj_racuna
  AND S.TIP_STAVKE = 'USL'
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_PREDRACUNA_AMBALAZA
-- Packaging lines (AMB issued, AMP taken back) of one posted pro-forma invoice (warehouse, book, year, number), in line order.
SELECT S.RBR_STAVKE,
       A.NAZIV AS "ambalaža",
       S.TIP_STAVKE,
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.NABAVNA_CIJENA,
       S.VRIJEDNOST_,
       S.UKUPNO_,
       S.GRUPA_POREZA,
       S.TIP_OPOREZIVANJA,
       S.KOLICINA,
       S.SKLADISTE,
       S.IRA,
       S.GODINA,
       S.BROJ_RACUNA,
       S.SIFRA,
       S.BROJ_PRIMKE
FROM STAVKE_PREDRACUNA S
LEFT JOIN AMBALAZA A ON A.SIFRA = S.SIFRA
WHERE S.SKLADISTE = :sifra_skladista AND S.IRA = :SifraIRA AND S.GODINA = :QGodina AND S.BROJ_RACUNA = :broj_racuna
  AND S.TIP_STAVKE IN ('AMB', 'AMP')
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_OTPREMNICE_ARTIKLI
-- Article lines of one posted delivery note (warehouse, year, number), in line order.
SELECT S.RBR_STAVKE,
       A.NAZIV AS artikal,
       A.OPIS AS "Šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.NABAVNA_CIJENA,
       S.NABAVNA_VRIJEDNOST,
       S."RUC_%",
       S.RUC_IZNOS,
       S.CIJENA_BEZ_RABATA,
       S.VRIJEDNOST_BEZ_RABATA,
       S."RABAT_%",
       S.RABAT_IZNOS,
       S.CIJENA_,
       S.VRIJEDNOST_,
       S."POREZ_%",
       S.POREZ_IZNOS,
       S.UKUPNO_,
       S.GRUPA_POREZA,
       S.TIP_OPOREZIVANJA,
       S.OPIS,
       S.KOLICINA,
       S.SKLADISTE,
       S.GODINA,
       S.BROJ_OTPREMNICE,
       S.TIP_STAVKE,
       S.SIFRA,
       S.BROJ_PRIMKE
FROM STAVKE_OTPREMNICA S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA
WHERE S.SKLADISTE = :sifra_skladista AND S.GODINA = :QGodina AND S.BROJ_OTPREMNICE = :BrojOtpremnice
  AND S.TIP_STAVKE = 'ART'
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_OTPREMNICE_USLUGE
-- Service lines of one posted delivery note (warehouse, year, number), in line order.
SELECT S.RBR_STAVKE,
       A.NAZIV AS usluga,
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.CIJENA_BEZ_RABATA,
       S.VRIJEDNOST_BEZ_RABATA,
       S."RABAT_%",
       S.RABAT_IZNOS,
       S.CIJENA_,
       S.VRIJEDNOST_,
       S."POREZ_%",
       S.POREZ_IZNOS,
       S.UKUPNO_,
       S.GRUPA_POREZA,
       S.TIP_OPOREZIVANJA,
       S.OPIS,
       S.KOLICINA,
       S.SKLADISTE,
       S.GODINA,
       S.BROJ_OTPREMNICE,
       S.TIP_STAVKE,
       S.SIFRA,
       S.BROJ_PRIMKE
FROM STAVKE_OTPREMNICA S
LEFT JOIN USLUGE A ON A.SIFRA = S.SIFRA
WHERE S.SKLADISTE = :sifra_skladista AND S.GODINA = :QGodina AND S.BROJ_OTPREMNICE = :BrojOtpremnice
  AND S.TIP_STAVKE = 'USL'
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_OTPREMNICE_AMBALAZA
-- Packaging lines (AMB issued, AMP taken back) of one posted delivery note (warehouse, year, number), in line order.
SELECT S.RBR_STAVKE,
       A.NAZIV AS "ambalaža",
       S.TIP_STAVKE,
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.NABAVNA_CIJENA,
       S.VRIJEDNOST_,
       S.UKUPNO_,
       S.GRUPA_POREZA,
       S.TIP_OPOREZIVANJA,
       S.KOLICINA,
       S.SKLADISTE,
       S.GODINA,
       S.BROJ_OTPREMNICE,
       S.SIFRA,
       S.BROJ_PRIMKE
FROM STAVKE_OTPREMNICA S
LEFT JOIN AMBALAZA A ON A.SIFRA = S.SIFRA
WHERE S.SKLADISTE = :sifra_skladista AND S.GODINA = :QGodina AND S.BROJ_OTPREMNICE = :BrojOtpremnice
  AND S.TIP_STAVKE IN ('AMB', 'AMP')
ORDER BY S.RBR_STAVKE;


-- query: STAVKE_SPECIFIKACIJE_PRIVREMENO
-- Lines of the specifikacija being entered under a multiuser code, by article and stock lot.
SELECT A.NAZIV AS artikal,
       A.OPIS AS "Šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.NABAVNA_CIJENA,
       S.NABAVNA_VRIJEDNOST,
       S.CIJENA,
       S.VRIJEDNOST,
       S.SKLADISTE,
       S.GODINA,
       S.BROJ_SPECIFIKACIJE,
       S.SIFRA_ARTIKLA,
       S.BROJ_PRIMKE,
       S.KOLICINA,
       S.Multiuser_sifra
FROM STAVKE_SPECIFIKACIJA_PRIVREMENO S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.Multiuser_sifra = :MULTISIFRA
ORDER BY CROATIAN_KEY(A.NAZIV), S.BROJ_PRIMKE;

-- query: STAVKE_SPECIFIKACIJE
-- Lines of one posted specifikacija (warehouse, year, number), by article and stock lot.
SELECT A.NAZIV AS artikal,
       A.OPIS AS "Šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.NABAVNA_CIJENA,
       S.NABAVNA_VRIJEDNOST,
       S.CIJENA,
       S.VRIJEDNOST,
       S.GRUPA_POREZA,
       S."POREZ_%",
       S.SKLADISTE,
       S.GODINA,
       S.BROJ_SPECIFIKACIJE,
       S.SIFRA_ARTIKLA,
       S.BROJ_PRIMKE,
       S.KOLICINA
FROM STAVKE_SPECIFIKACIJA S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.SKLADISTE = :SIFRA_SKLADISTA
  AND S.GODINA = :QGodina
  AND S.BROJ_SPECIFIKACIJE = :BROJ_SPECIFIKACIJE
ORDER BY CROATIAN_KEY(A.NAZIV), S.BROJ_PRIMKE;

-- query: STAVKE_REZERVACIJE_PRIVREMENO
-- Lines of the reservation being entered under a multiuser code, by article name.
SELECT A.NAZIV AS artikal,
       A.OPIS AS "Šifra",
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.TIP_OPOREZIVANJA,
       S.SKLADISTE,
       S.GODINA,
       S.BROJ_REZERVACIJE,
       S.SIFRA_ARTIKLA,
       S.KOLICINA,
       S.Multiuser_sifra
FROM STAVKE_REZERVACIJA_PRIVREMENO S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.Multiuser_sifra = :MULTISIFRA
ORDER BY CROATIAN_KEY(A.NAZIV);

-- query: STAVKE_REZERVACIJE
-- Lines of one posted reservation (warehouse, year, number given as text), by article name.
SELECT A.NAZIV AS artikal,
       A.OPIS AS "Šifra",
       S.KOLICINA AS "količina",
       A.JED_M AS Jmj,
       S.TIP_OPOREZIVANJA,
       S.SKLADISTE,
       S.GODINA,
       S.BROJ_REZERVACIJE,
       S.SIFRA_ARTIKLA,
       S.KOLICINA
FROM STAVKE_REZERVACIJA S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.SKLADISTE = :SIFRA_SKLADISTA
  AND S.GODINA = :QGodina
  AND S.BROJ_REZERVACIJE = CAST(:BROJ_REZERVACIJE AS INTEGER)
ORDER BY CROATIAN_KEY(A.NAZIV);

-- query: DokumentiSituacije
-- Documents of the eight kinds that belong to one situation of a warehouse and year, kind by kind.
SELECT Dokument, Broj, IRA, Datum
FROM (SELECT 1 AS Redoslijed, 'Račun' AS Dokument, "BROJ RACUNA" AS Broj, IRA, DATUM AS Datum
      FROM RACUNI
      WHERE SKLADISTE = :paramSkladiste AND GODINA = :paramGodina AND SITUACIJA = :paramSituacija
      UNION ALL
      SELECT 2, 'Otpremnica', BROJ_OTPREMNICE, 0, DATUM
      FROM OTPREMNICE
      WHERE SKLADISTE = :paramSkladiste AND GODINA = :paramGodina AND SITUACIJA = :paramSituacija
      UNION ALL
      SELECT 3, 'Radni nalog', BROJ_RADNOG_NALOGA, 0, DATUM
      FROM RADNI_NALOZI
      WHERE SKLADISTE = :paramSkladiste AND GODINA = :paramGodina AND SITUACIJA = :paramSituacija
      UNION ALL
      SELECT 4, 'Radni nalog dorada', BROJ_RADNOG_NALOGA, 0, DATUM
      FROM RADNI_NALOZI_DORADA
      WHERE SKLADISTE = :paramSkladiste AND GODINA = :paramGodina AND SITUACIJA = :paramSituacija
      UNION ALL
      SELECT 5, 'Specifikacija', BROJ_SPECIFIKACIJE, 0, DATUM
      FROM SPECIFIKACIJE
      WHERE SKLADISTE = :paramSkladiste AND GODINA = :paramGodina AND SITUACIJA = :paramSituacija
      UNION ALL
      SELECT 6, 'Rashod', BROJ_RASHODA, 0, DATUM
      FROM RASHODI
      WHERE SKLADISTE = :paramSkladiste AND GODINA = :paramGodina AND SITUACIJA = :paramSituacija
      UNION ALL
      SELECT 7, 'Izdatnica', BROJ, 0, DATUM
      FROM IZDATNICE
      WHERE SKLADISTE = :paramSkladiste AND GODINA = :paramGodina AND SITUACIJA = :paramSituacija
      UNION ALL
      SELECT 8, 'Povratnica', BROJ, 0, DATUM
      FROM POVRATNICE
      WHERE SKLADISTE = :paramSkladiste AND GODINA = :paramGodina AND SITUACIJA = :paramSituacija) D
ORDER BY Redoslijed, Broj;

-- query: STAVKE_RACUNA_SUMIRANJE_DETALJNO
-- Lines of the detailed retail receipts of a warehouse, year and period not yet summed, summed per summary receipt (the first 25 columns) and per article, lot and tax; equal receipt keys follow one another.
SELECT R.SKLADISTE,
       R.IRA,
       R.GODINA,
       R.PLACENO,
       R.DATUM,
       R."SIFRA PARTNERA",
       R."UVJET PRODAJE",
       R."ISPORUKA NAZIV",
       R."ISPORUKA ADRESA",
       R."ISPORUKA MJESTO",
       R."DATUM ISPORUKE",
       R."NACIN ISPORUKE",
       R."ROBU PREUZEO",
       R.NARUDZBENICA,
       R."ROK PLACANJA",
       R."DOSPIJECE RACUNA",
       R."NACIN PLACANJA",
       R."VEC PLACENO",
       R."DODATNI TEKST",
       R.MALOPRODAJNA_MEDUSKLADISNICA,
       R.MALOPRODAJNA_PRIMKA,
       R.ZIRO_RACUN,
       R.SKIDA,
       R.NAKNADNO_SKIDANJE,
       R.SUMARNI,
       S.TIP_STAVKE,
       S.SIFRA,
       S.BROJ_PRIMKE,
       S.GRUPA_POREZA,
       S."POREZ_%",
       S.TIP_OPOREZIVANJA,
       SUM(S.KOLICINA) AS KOLICINA1,
       SUM(S.NABAVNA_VRIJEDNOST) AS NABAVNA_VRIJEDNOST1,
       SUM(S.RUC_IZNOS) AS RUC_IZNOS1,
       SUM(S.VRIJEDNOST_BEZ_RABATA) AS VRIJEDNOST_BEZ_RABATA1,
       SUM(S.RABAT_IZNOS) AS RABAT_IZNOS1,
       SUM(S.VRIJEDNOST_) AS VRIJEDNOST_1,
       SUM(S.POREZ_IZNOS) AS POREZ_IZNOS1,
       SUM(S.UKUPNO_) AS UKUPNO_1
FROM RACUNI_DETALJNO R
JOIN STAVKE_RACUNA_DETALJNO S
  ON S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA AND S.GODINA = R.GODINA AND S.BROJ_RACUNA = R."BROJ RACUNA"
WHERE R.SKLADISTE = :QSkladiste
  AND R.GODINA = :QGodina
  AND R.SUMARNI = 0
  AND R.IRA = 1
  AND R."UVJET PRODAJE" = 1
  AND substr(R.DATUM, 1, 10) >= :DATUM1
  AND substr(R.DATUM, 1, 10) <= :DATUM2
GROUP BY R.SKLADISTE, R.IRA, R.GODINA, R.PLACENO, R.DATUM, R."SIFRA PARTNERA", R."UVJET PRODAJE",
         R."ISPORUKA NAZIV", R."ISPORUKA ADRESA", R."ISPORUKA MJESTO", R."DATUM ISPORUKE", R."NACIN ISPORUKE",
         R."ROBU PREUZEO", R.NARUDZBENICA, R."ROK PLACANJA", R."DOSPIJECE RACUNA", R."NACIN PLACANJA",
         R."VEC PLACENO", R."DODATNI TEKST", R.MALOPRODAJNA_MEDUSKLADISNICA, R.MALOPRODAJNA_PRIMKA,
         R.ZIRO_RACUN, R.SKIDA, R.NAKNADNO_SKIDANJE, R.SUMARNI,
         S.TIP_STAVKE, S.SIFRA, S.BROJ_PRIMKE, S.GRUPA_POREZA, S."POREZ_%", S.TIP_OPOREZIVANJA
ORDER BY R.SKLADISTE, R.IRA, R.GODINA, R.PLACENO, R.DATUM, R."SIFRA PARTNERA", R."UVJET PRODAJE",
         R."ISPORUKA NAZIV", R."ISPORUKA ADRESA", R."ISPORUKA MJESTO", R."DATUM ISPORUKE", R."NACIN ISPORUKE",
         R."ROBU PREUZEO", R.NARUDZBENICA, R."ROK PLACANJA", R."DOSPIJECE RACUNA", R."NACIN PLACANJA",
         R."VEC PLACENO", R."DODATNI TEKST", R.MALOPRODAJNA_MEDUSKLADISNICA, R.MALOPRODAJNA_PRIMKA,
         R.ZIRO_RACUN, R.SKIDA, R.NAKNADNO_SKIDANJE, R.SUMARNI,
         S.TIP_STAVKE, S.SIFRA, S.BROJ_PRIMKE, S.GRUPA_POREZA, S."POREZ_%", S.TIP_OPOREZIVANJA;

-- query: STAVKE_NAPLATE_SUMIRANJE_DETALJNO
-- Payments of the same detailed retail receipts, summed per summary receipt (warehouse, book, year, customer, delivery name, receipt date), kind and payment date.
SELECT N."Skladište",
       N.IRA AS Ira,
       N.Godina,
       R."SIFRA PARTNERA",
       R."ISPORUKA NAZIV",
       R.DATUM AS DatumRacuna,
       N.Tip,
       N.Datum,
       'Naplata maloprodajnih računa' AS "Opis dokumenta1",
       SUM(N.Iznos) AS Iznos1
FROM RACUNI_DETALJNO R
JOIN NAPLATA_DETALJNO N
  ON N."Skladište" = R.SKLADISTE AND N.IRA = R.IRA AND N.Godina = R.GODINA AND N."Broj računa" = R."BROJ RACUNA"
WHERE R.SKLADISTE = :QSkladiste
  AND R.GODINA = :QGodina
  AND R.SUMARNI = 0
  AND R.IRA = 1
  AND R."UVJET PRODAJE" = 1
  AND substr(R.DATUM, 1, 10) >= :DATUM1
  AND substr(R.DATUM, 1, 10) <= :DATUM2
GROUP BY N."Skladište", N.IRA, N.Godina, R."SIFRA PARTNERA", R."ISPORUKA NAZIV", R.DATUM, N.Tip, N.Datum
ORDER BY N."Skladište", N.IRA, N.Godina, R."SIFRA PARTNERA", R."ISPORUKA NAZIV", R.DATUM, N.Tip, N.Datum;
