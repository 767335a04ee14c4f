-- Stock: the grids of the receiving-note window (also the products of work
-- and rework orders), of the price-change window and of the trade-book
-- views.
--
-- The article grids of a receiving note share one column layout: column 0
-- is the line number RBR_STAVKE (the only value a user may change), column
-- 1 the article's name "artikal", columns 5 to 22 the purchase figures that
-- a user without the right to see purchase prices does not see (5 and 6,
-- the invoice price and value in the note's currency, are never shown in
-- the order windows), then the selling figures, and last the columns that
-- find the line again.

-- query: STAVKE_PRIMKE_PRIVREMENO_ARTIKLI
-- article lines of the receiving note (or order products) being entered under one multiuser code; tecaj is the exchange rate of the currency of the note
SELECT S.RBR_STAVKE,
       ARTIKLI.NAZIV AS "artikal",
       ARTIKLI.OPIS AS "šifra",
       ARTIKLI.JED_M AS "jmj",
       S.KOLICINA AS "količina",
       S.FAKTURNA_CIJENA / NULLIF(CAST(:tecaj AS REAL), 0) AS "fakturna cijena valuta",
       S.FAKTURNA_VRIJEDNOST / NULLIF(CAST(:tecaj AS REAL), 0) AS "fakturna vrijednost valuta",
       S.FAKTURNA_CIJENA AS "fakturna cijena",
       S.FAKTURNA_VRIJEDNOST AS "fakturna vrijednost",
       S."RABAT_%" AS "rabat %",
       S.RABAT_IZNOS AS "rabat",
       S.NETTO_FAKTURNA_CIJENA AS "neto fakturna cijena",
       S.NETTO_FAKTURNA_VRIJEDNOST AS "neto fakturna vrijednost",
       S."CARINA_%" AS "carina %",
       S.CARINA_IZNOS AS "carina",
       S."SPEDICIJA_%" AS "špedicija %",
       S.SPEDICIJA_IZNOS AS "špedicija",
       S."ZTR_%" AS "zavisni trošak %",
       S.ZTR_IZNOS AS "zavisni trošak",
       S.NABAVNA_CIJENA AS "nabavna cijena",
       S.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       S."RUC_%" AS "ruc %",
       S.RUC_IZNOS AS "ruc",
       S.CIJENA AS "prodajna cijena",
       S.VRIJEDNOST AS "prodajna vrijednost",
       S.MALOPRODAJNA_MARZA AS "maloprodajna marža",
       S.SKLADISTE,
       S.GODINA,
       S.BROJ_PRIMKE,
       S.TIP_STAVKE,
       S.SIFRA,
       S.Multiuser_sifra
FROM STAVKE_PRIMKE_PRIVREMENO S
     LEFT JOIN ARTIKLI ON S.SIFRA = ARTIKLI.SIFRA
WHERE S.Multiuser_sifra = :MULTISIFRA
  AND S.TIP_STAVKE = 'ART'
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_PRIMKE_PRIVREMENO_AMBALAZA
-- packaging lines of the receiving note being entered under one multiuser code
SELECT S.RBR_STAVKE,
       AMBALAZA.NAZIV AS "ambalaža",
       AMBALAZA.JED_M AS "jmj",
       S.KOLICINA AS "količina",
       S.CIJENA AS "cijena",
       S.VRIJEDNOST AS "vrijednost",
       S.SKLADISTE,
       S.GODINA,
       S.BROJ_PRIMKE,
       S.TIP_STAVKE,
       S.SIFRA,
       S.Multiuser_sifra
FROM STAVKE_PRIMKE_PRIVREMENO S
     LEFT JOIN AMBALAZA ON S.SIFRA = AMBALAZA.SIFRA
WHERE S.Multiuser_sifra = :MULTISIFRA
  AND S.TIP_STAVKE = 'AMB'
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_PRIMKE_ARTIKLI
-- article lines of one posted receiving note (also the products of a posted work or rework order), in the currency of the note at its rate
SELECT S.RBR_STAVKE,
       ARTIKLI.NAZIV AS "artikal",
       ARTIKLI.OPIS AS "šifra",
       ARTIKLI.JED_M AS "jmj",
       S.KOLICINA AS "količina",
       CASE WHEN COALESCE(P.VALUTA, 1) = 1 THEN S.FAKTURNA_CIJENA
            ELSE S.FAKTURNA_CIJENA / NULLIF(T.TECAJ, 0) END AS "fakturna cijena valuta",
       CASE WHEN COALESCE(P.VALUTA, 1) = 1 THEN S.FAKTURNA_VRIJEDNOST
            ELSE S.FAKTURNA_VRIJEDNOST / NULLIF(T.TECAJ, 0) END AS "fakturna vrijednost valuta",
       S.FAKTURNA_CIJENA AS "fakturna cijena",
       S.FAKTURNA_VRIJEDNOST AS "fakturna vrijednost",
       S."RABAT_%" AS "rabat %",
       S.RABAT_IZNOS AS "rabat",
       S.NETTO_FAKTURNA_CIJENA AS "neto fakturna cijena",
       S.NETTO_FAKTURNA_VRIJEDNOST AS "neto fakturna vrijednost",
       S."CARINA_%" AS "carina %",
       S.CARINA_IZNOS AS "carina",
       S."SPEDICIJA_%" AS "špedicija %",
       S.SPEDICIJA_IZNOS AS "špedicija",
       S."ZTR_%" AS "zavisni trošak %",
       S.ZTR_IZNOS AS "zavisni trošak",
       S.NABAVNA_CIJENA AS "nabavna cijena",
       S.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       S."RUC_%" AS "ruc %",
       S.RUC_IZNOS AS "ruc",
       S.CIJENA AS "prodajna cijena",
       S.VRIJEDNOST AS "prodajna vrijednost",
       S.MALOPRODAJNA_MARZA AS "maloprodajna marža",
       S.SKLADISTE,
       S.GODINA,
       S.BROJ_PRIMKE,
       S.TIP_STAVKE,
       S.SIFRA
FROM STAVKE_PRIMKI S
     LEFT JOIN ARTIKLI ON S.SIFRA = ARTIKLI.SIFRA
     LEFT JOIN PRIMKE P ON P.SKLADISTE = S.SKLADISTE AND P.GODINA = S.GODINA
                       AND P."BROJ PRIMKE" = S.BROJ_PRIMKE
     LEFT JOIN VALUTE_TECAJ T ON T.SIFRA = P.VALUTA AND T.DATUM = P.DATUM_VALUTE
WHERE S.SKLADISTE = :SIFRA_SKLADISTA
  AND S.GODINA = :QGodina
  AND S.BROJ_PRIMKE = :BR_PRIMKE
  AND S.TIP_STAVKE = 'ART'
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_PRIMKE_AMBALAZA
-- packaging lines of one posted receiving note
SELECT S.RBR_STAVKE,
       AMBALAZA.NAZIV AS "ambalaža",
       AMBALAZA.JED_M AS "jmj",
       S.KOLICINA AS "količina",
       S.CIJENA AS "cijena",
       S.VRIJEDNOST AS "vrijednost",
       S.SKLADISTE,
       S.GODINA,
       S.BROJ_PRIMKE,
       S.TIP_STAVKE,
       S.SIFRA
FROM STAVKE_PRIMKI S
     LEFT JOIN AMBALAZA ON S.SIFRA = AMBALAZA.SIFRA
WHERE S.SKLADISTE = :SIFRA_SKLADISTA
  AND S.GODINA = :QGodina
  AND S.BROJ_PRIMKE = :BROJ_PRIMKE
  AND S.TIP_STAVKE = 'AMB'
ORDER BY S.RBR_STAVKE;

-- query: STAVKE_IZMJENE_CIJENA_PRIVREMENO
-- lines of the price change being entered under one multiuser code: one stock lot each, with its old and new price without tax
SELECT ARTIKLI.NAZIV AS "naziv artikla",
       ARTIKLI.OPIS AS "šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       S.STARA_CIJENA AS "stara cijena",
       S.NOVA_CIJENA AS "nova cijena",
       S.KOLICINA * (S.NOVA_CIJENA - S.STARA_CIJENA) AS "razlika",
       S.SKLADISTE,
       S.GODINA,
       S.BROJ_IZMJENE_CIJENA,
       S.BROJ_PRIMKE,
       S.ARTIKAL,
       S.Multiuser_sifra
FROM STAVKE_IZMJENA_CIJENA_PRIVREMENO S
     LEFT JOIN ARTIKLI ON S.ARTIKAL = ARTIKLI.SIFRA
WHERE S.Multiuser_sifra = :MULTISIFRA
ORDER BY CROATIAN_KEY(ARTIKLI.NAZIV), S.BROJ_PRIMKE;

-- query: STAVKE_IZMJENE_CIJENA
-- lines of one posted price change, for the window that shows it
SELECT ARTIKLI.NAZIV AS "naziv artikla",
       ARTIKLI.OPIS AS "šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       S.STARA_CIJENA AS "stara cijena",
       S.NOVA_CIJENA AS "nova cijena",
       S.KOLICINA * (S.NOVA_CIJENA - S.STARA_CIJENA) AS "razlika",
       S.GRUPA_POREZA AS "grupa poreza",
       S."POREZ_%" AS "porez %",
       S.SKLADISTE,
       S.GODINA,
       S.BROJ_IZMJENE_CIJENA,
       S.BROJ_PRIMKE,
       S.ARTIKAL
FROM STAVKE_IZMJENA_CIJENA S
     LEFT JOIN ARTIKLI ON S.ARTIKAL = ARTIKLI.SIFRA
WHERE S.SKLADISTE = :SIFRA_SKLADISTA
  AND S.GODINA = :QGodina
  AND S.BROJ_IZMJENE_CIJENA = :BROJ_IZMJENE_CIJENA
ORDER BY CROATIAN_KEY(ARTIKLI.NAZIV), S.BROJ_PRIMKE;

-- query: TRGOVACKA_KNJIGA_VELEPRODAJE_QUERY
-- rows of the wholesale trade book of a warehouse and year dated within a period, for its view (rows are deleted through SKLADISTE, GODINA, RBR)
SELECT SKLADISTE,
       GODINA,
       RBR,
       TIP_DOKUMENTA,
       BROJ_DOKUMENTA,
       DATUM,
       OPIS,
       NABAVA_VRIJEDNOST,
       PRODAJA_VRIJEDNOST,
       PRODAJA_POREZ,
       PRODAJA_UKUPNO,
       STANJE_ROBE
FROM TRGOVACKA_KNJIGA_VELEPRODAJE
WHERE SKLADISTE = :SIFRA_SKLADISTA
  AND GODINA = :QGodina
  AND DATUM >= :DATUM1
  AND DATUM <= :DATUM2
ORDER BY RBR;

-- query: TRGOVACKA_KNJIGA_MALOPRODAJE_QUERY
-- rows of the retail trade book of a warehouse and year dated within a period, for its view (rows are deleted through SKLADISTE, GODINA, RBR)
SELECT SKLADISTE,
       GODINA,
       RBR,
       TIP_DOKUMENTA,
       BROJ_DOKUMENTA,
       DATUM,
       OPIS,
       NABAVA_VRIJEDNOST,
       NABAVA_POREZ,
       NABAVA_UKUPNO,
       PRODAJA_VRIJEDNOST,
       PRODAJA_POREZ,
       PRODAJA_UKUPNO,
       STANJE_ROBE
FROM TRGOVACKA_KNJIGA_MALOPRODAJE
WHERE SKLADISTE = :SIFRA_SKLADISTA
  AND GODINA = :QGodina
  AND DATUM >= :DATUM1
  AND DATUM <= :DATUM2
ORDER BY RBR;
