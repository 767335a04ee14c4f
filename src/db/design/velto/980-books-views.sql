-- Saved queries of the books and payments: lists of incoming invoices,
-- debts of customers and suppliers, their cards, open payments and the
-- cash report. Amounts come as numbers; the windows format them.

-- ---------------------------------------------------------------------------
-- Incoming invoices

-- The book window's list: one row per entry with the supplier beside it.
-- The window hides the first two columns and sorts by position.
CREATE VIEW "Query ulazni računi" AS
SELECT K.URA,
       K.GODINA AS Godina,
       K."Redni broj",
       K."Račun broj",
       K."Tip računa",
       K."Račun datum",
       P.NAZIV AS "Dobavljač",
       P."MB/JMBG" AS "Matični broj",
       K.Osnovica0 AS "Osnovica 0%",
       K.Osnovica10 AS "Osnovica 10%",
       K.PretporezUkupno10 AS "Pretporez ukupno 10%",
       K.PretporezOdbiti10 AS "Pretporez odbiti 10%",
       K.PretporezNeOdbiti10 AS "Pretporez ne odbiti 10%",
       K.Osnovica22 AS "Osnovica 22%",
       K.PretporezUkupno22 AS "Pretporez ukupno 22%",
       K.PretporezOdbiti22 AS "Pretporez odbiti 22%",
       K.PretporezNeOdbiti22 AS "Pretporez ne odbiti 22%",
       K.Osnovica23 AS "Osnovica 23%",
       K.PretporezUkupno23 AS "Pretporez ukupno 23%",
       K.PretporezOdbiti23 AS "Pretporez odbiti 23%",
       K.PretporezNeOdbiti23 AS "Pretporez ne odbiti 23%",
       K.Osnovica25 AS "Osnovica 25%",
       K.PretporezUkupno25 AS "Pretporez ukupno 25%",
       K.PretporezOdbiti25 AS "Pretporez odbiti 25%",
       K.PretporezNeOdbiti25 AS "Pretporez ne odbiti 25%",
       K."Iznos računa sa porezom",
       K."Dospijeće",
       -- The rates of 2013 onwards, after the columns the window sorts by
       -- their place.
       K.Osnovica5 AS "Osnovica 5%",
       K.PretporezUkupno5 AS "Pretporez ukupno 5%",
       K.PretporezOdbiti5 AS "Pretporez odbiti 5%",
       K.PretporezNeOdbiti5 AS "Pretporez ne odbiti 5%",
       K.Osnovica13 AS "Osnovica 13%",
       K.PretporezUkupno13 AS "Pretporez ukupno 13%",
       K.PretporezOdbiti13 AS "Pretporez odbiti 13%",
       K.PretporezNeOdbiti13 AS "Pretporez ne odbiti 13%"
FROM KNJIGE_ULAZNIH_RACUNA K
LEFT JOIN PARTNERI P ON P.SIFRA = K."Šifra dobavljača"
ORDER BY K.URA, K.GODINA, K."Redni broj";

-- The payments window's list: the entries of every year with their totals
-- and what has been paid on them.
CREATE VIEW "Query ulazni računi s iznosima" AS
SELECT K.GODINA,
       K.URA,
       K."Redni broj" AS RBR,
       K."Račun broj" AS BROJ,
       P.NAZIV AS "Dobavljač",
       K."Račun datum" AS DATUM,
       K."Dospijeće",
       K."Iznos računa sa porezom" AS IZNOS,
       K."Tip računa",
       -- each entry's own payments, so that a book's entries read no
       -- other payments
       COALESCE((SELECT SUM(PL.Iznos) FROM PLACANJA PL
                 WHERE PL.URA = K.URA AND PL.GODINA = K.GODINA AND PL."Redni broj knjige UFA" = K."Redni broj"),
                0) AS "Plaćeno",
       K."Šifra dobavljača"
FROM KNJIGE_ULAZNIH_RACUNA K
LEFT JOIN PARTNERI P ON P.SIFRA = K."Šifra dobavljača"
ORDER BY K.GODINA, K."Redni broj";

-- The invoices for own consumption with their suppliers.
CREATE VIEW "Query ulazni računi za vlastitu potrošnju" AS
SELECT R.Rbr,
       R.Broj,
       P.NAZIV AS "Dobavljač",
       R.Datum,
       R.Iznos
FROM ULAZNI_RACUNI_VP R
LEFT JOIN PARTNERI P ON P.SIFRA = R."Šifra dobavljača"
ORDER BY R.Rbr;

-- Every entry with its total, what is paid and what is still owed ("Dug:"
-- is 0 for a paid entry). Used by the later closing of a supplier invoice
-- and by the year-end removal of paid invoices.
CREATE VIEW "Query UFA dugovi1" AS
SELECT K.GODINA AS Godina,
       K.URA,
       K."Redni broj",
       K."Račun broj" AS Broj,
       K."Račun datum" AS Datum,
       K."Dospijeće",
       COALESCE(K."Iznos računa sa porezom", 0) AS "Ukupno:",
       COALESCE(PL.PLACENO, 0) AS "Plaćeno:",
       COALESCE(K."Iznos računa sa porezom", 0) - COALESCE(PL.PLACENO, 0) AS "Dug:",
       K."Šifra dobavljača",
       P.NAZIV AS "Dobavljač",
       K."Tip računa"
FROM KNJIGE_ULAZNIH_RACUNA K
LEFT JOIN PARTNERI P ON P.SIFRA = K."Šifra dobavljača"
LEFT JOIN (SELECT URA, GODINA, "Redni broj knjige UFA" AS RBR, SUM(Iznos) AS PLACENO
           FROM PLACANJA
           GROUP BY URA, GODINA, "Redni broj knjige UFA") PL
       ON PL.URA = K.URA AND PL.GODINA = K.GODINA AND PL.RBR = K."Redni broj";

-- Suppliers to whom incoming invoices are still owed (debt reports).
CREATE VIEW "Query UFA dugovi" AS
SELECT DISTINCT D."Šifra dobavljača", D."Dobavljač"
FROM "Query UFA dugovi1" D
WHERE D."Dobavljač" IS NOT NULL
  AND ROUND(CAST(D."Dug:" AS NUMERIC), 2) > 0;

-- Unpaid incoming invoices of the suppliers chosen for the debt report.
CREATE VIEW "Query UFA dugovi2" AS
SELECT D.Godina, D.URA, D."Redni broj", D.Broj, D.Datum, D."Dospijeće",
       D."Ukupno:", D."Plaćeno:", D."Dug:", D."Šifra dobavljača", D."Dobavljač", D."Tip računa"
FROM "Query UFA dugovi1" D
WHERE ROUND(CAST(D."Dug:" AS NUMERIC), 2) > 0
  AND D."Šifra dobavljača" IN (SELECT I."Šifra" FROM IZABRANI_PARTNERI I);

-- Payments of incoming invoices with the entries they pay ("Udio" is the
-- share of the invoice total that the payment covers).
CREATE VIEW "Query ulazni računi plaćeno" AS
SELECT K.URA,
       K.GODINA AS Godina,
       K."Redni broj",
       K."Račun broj",
       K."Račun datum",
       K."Tip računa",
       K."Šifra dobavljača",
       P.NAZIV AS "Dobavljač",
       K."Iznos računa sa porezom",
       PL.Datum AS "Datum plaćanja",
       PL.Iznos AS "Plaćeno",
       CASE WHEN COALESCE(K."Iznos računa sa porezom", 0) = 0 THEN 0
            ELSE PL.Iznos / K."Iznos računa sa porezom" END AS Udio,
       K.Osnovica0, K.Osnovica10, K.PretporezUkupno10, K.PretporezOdbiti10, K.PretporezNeOdbiti10,
       K.Osnovica22, K.PretporezUkupno22, K.PretporezOdbiti22, K.PretporezNeOdbiti22,
       K.Osnovica23, K.PretporezUkupno23, K.PretporezOdbiti23, K.PretporezNeOdbiti23,
       K.Osnovica25, K.PretporezUkupno25, K.PretporezOdbiti25, K.PretporezNeOdbiti25,
       K.Osnovica5, K.PretporezUkupno5, K.PretporezOdbiti5, K.PretporezNeOdbiti5,
       K.Osnovica13, K.PretporezUkupno13, K.PretporezOdbiti13, K.PretporezNeOdbiti13
FROM PLACANJA PL
INNER JOIN KNJIGE_ULAZNIH_RACUNA K
        ON K.URA = PL.URA AND K.GODINA = PL.GODINA AND K."Redni broj" = PL."Redni broj knjige UFA"
LEFT JOIN PARTNERI P ON P.SIFRA = K."Šifra dobavljača";

-- ---------------------------------------------------------------------------
-- Outgoing invoices and their collection

-- Every live outgoing invoice with its total (the lines with tax) and what
-- has been collected on it; an invoice without lines is left out. The
-- invoices are joined to their lines and grouped by their own key (a join
-- a server estimates through the lines' foreign key), and only then meet
-- their collections and the customer's name, once per invoice: no grouped
-- sum is joined to the invoices for an estimate of one row to turn into a
-- loop over every invoice.
CREATE VIEW "Query računi i dugovi" AS
SELECT I."Skladište", I.IRA, I.Godina, I.Broj, I.Datum, I."Dospijeće",
       I.Ukupno,
       COALESCE(N.NAPLACENO, 0) AS "Naplaćeno",
       I.Ukupno - COALESCE(N.NAPLACENO, 0) AS Dug,
       I."ŠIFRA KUPCA",
       P.NAZIV AS Kupac,
       I."UVJET PRODAJE"
FROM (SELECT R.SKLADISTE AS "Skladište",
             R.IRA,
             R.GODINA AS Godina,
             R."BROJ RACUNA" AS Broj,
             R.DATUM AS Datum,
             R."DOSPIJECE RACUNA" AS "Dospijeće",
             SUM(L.UKUPNO_) AS Ukupno,
             R."SIFRA PARTNERA" AS "ŠIFRA KUPCA",
             R."UVJET PRODAJE"
      FROM RACUNI R
      INNER JOIN STAVKE_RACUNA L
              ON L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
             AND L.BROJ_RACUNA = R."BROJ RACUNA"
      WHERE R.STORNO = 0
      GROUP BY R.SKLADISTE, R.IRA, R.GODINA, R."BROJ RACUNA", R.DATUM, R."DOSPIJECE RACUNA", R."SIFRA PARTNERA",
               R."UVJET PRODAJE") I
LEFT JOIN (SELECT "Skladište", IRA, Godina, "Broj računa", SUM(Iznos) AS NAPLACENO
           FROM NAPLATA
           GROUP BY "Skladište", IRA, Godina, "Broj računa") N
       ON N."Skladište" = I."Skladište" AND N.IRA = I.IRA AND N.Godina = I.Godina AND N."Broj računa" = I.Broj
LEFT JOIN PARTNERI P ON P.SIFRA = I."ŠIFRA KUPCA";

-- Every live outgoing invoice with its total (the lines with tax, none
-- when it has no lines) and what has been collected on it, each summed
-- along its own lines' and collections' indexes when the invoice is read:
-- a customer's invoices found along RACUNI_Partner are summed alone, where
-- "Query računi i dugovi" sums every invoice of the company first. It owes
-- while the total less what is collected rounds above 0 at two decimals.
CREATE VIEW DUGOVI_RACUNA AS
SELECT R.SKLADISTE,
       R.IRA,
       R.GODINA,
       R."BROJ RACUNA" AS BROJ,
       R.DATUM,
       R."DOSPIJECE RACUNA" AS DOSPIJECE,
       R."SIFRA PARTNERA",
       R."UVJET PRODAJE",
       (SELECT SUM(L.UKUPNO_) FROM STAVKE_RACUNA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS UKUPNO,
       COALESCE((SELECT SUM(N.Iznos) FROM NAPLATA N
                 WHERE N."Skladište" = R.SKLADISTE AND N.IRA = R.IRA AND N.Godina = R.GODINA
                   AND N."Broj računa" = R."BROJ RACUNA"), 0) AS NAPLACENO
FROM RACUNI R
WHERE R.STORNO = 0;

-- Each line of an outgoing invoice with its base and tax under the rate
-- of the books of outgoing invoices it is taxed at: every rate the books
-- have known has its pair of columns, and a line of any other rate (or of
-- none) goes under OSTALO, so that the rates hold every line. A line is at
-- a rate when its rate rounds to it at two decimals; the test compares
-- the rate with the half-open hundredth about it rather than rounding it
-- for each column, which costs the year's lines seconds, and tries the
-- common rates first.
CREATE VIEW STAVKE_RACUNA_PO_STOPAMA AS
SELECT L.SKLADISTE,
       L.IRA,
       L.GODINA,
       L.BROJ_RACUNA,
       CASE WHEN L."POREZ_%" < 0.005 AND L."POREZ_%" >= -0.005 THEN L.VRIJEDNOST_ END AS OSNOVICA0,
       CASE WHEN L."POREZ_%" < 5.005 AND L."POREZ_%" >= 4.995 THEN L.VRIJEDNOST_ END AS OSNOVICA5,
       CASE WHEN L."POREZ_%" < 5.005 AND L."POREZ_%" >= 4.995 THEN L.POREZ_IZNOS END AS PDV5,
       CASE WHEN L."POREZ_%" < 10.005 AND L."POREZ_%" >= 9.995 THEN L.VRIJEDNOST_ END AS OSNOVICA10,
       CASE WHEN L."POREZ_%" < 10.005 AND L."POREZ_%" >= 9.995 THEN L.POREZ_IZNOS END AS PDV10,
       CASE WHEN L."POREZ_%" < 13.005 AND L."POREZ_%" >= 12.995 THEN L.VRIJEDNOST_ END AS OSNOVICA13,
       CASE WHEN L."POREZ_%" < 13.005 AND L."POREZ_%" >= 12.995 THEN L.POREZ_IZNOS END AS PDV13,
       CASE WHEN L."POREZ_%" < 22.005 AND L."POREZ_%" >= 21.995 THEN L.VRIJEDNOST_ END AS OSNOVICA22,
       CASE WHEN L."POREZ_%" < 22.005 AND L."POREZ_%" >= 21.995 THEN L.POREZ_IZNOS END AS PDV22,
       CASE WHEN L."POREZ_%" < 23.005 AND L."POREZ_%" >= 22.995 THEN L.VRIJEDNOST_ END AS OSNOVICA23,
       CASE WHEN L."POREZ_%" < 23.005 AND L."POREZ_%" >= 22.995 THEN L.POREZ_IZNOS END AS PDV23,
       CASE WHEN L."POREZ_%" < 25.005 AND L."POREZ_%" >= 24.995 THEN L.VRIJEDNOST_ END AS OSNOVICA25,
       CASE WHEN L."POREZ_%" < 25.005 AND L."POREZ_%" >= 24.995 THEN L.POREZ_IZNOS END AS PDV25,
       CASE WHEN L."POREZ_%" < 25.005 AND L."POREZ_%" >= 24.995
              OR L."POREZ_%" < 13.005 AND L."POREZ_%" >= 12.995
              OR L."POREZ_%" < 5.005 AND L."POREZ_%" >= 4.995
              OR L."POREZ_%" < 0.005 AND L."POREZ_%" >= -0.005
              OR L."POREZ_%" < 10.005 AND L."POREZ_%" >= 9.995
              OR L."POREZ_%" < 22.005 AND L."POREZ_%" >= 21.995
              OR L."POREZ_%" < 23.005 AND L."POREZ_%" >= 22.995
            THEN NULL ELSE L.VRIJEDNOST_ END AS OSNOVICA_OSTALO,
       CASE WHEN L."POREZ_%" < 25.005 AND L."POREZ_%" >= 24.995
              OR L."POREZ_%" < 13.005 AND L."POREZ_%" >= 12.995
              OR L."POREZ_%" < 5.005 AND L."POREZ_%" >= 4.995
              OR L."POREZ_%" < 0.005 AND L."POREZ_%" >= -0.005
              OR L."POREZ_%" < 10.005 AND L."POREZ_%" >= 9.995
              OR L."POREZ_%" < 22.005 AND L."POREZ_%" >= 21.995
              OR L."POREZ_%" < 23.005 AND L."POREZ_%" >= 22.995
            THEN NULL ELSE L.POREZ_IZNOS END AS PDV_OSTALO,
       L.VRIJEDNOST_ AS OSNOVICA,
       L.POREZ_IZNOS AS PDV,
       L.UKUPNO_ AS UKUPNO
FROM STAVKE_RACUNA L;

-- Each posted invoice with its lines' bases and taxes summed by rate, as
-- the book of outgoing invoices keeps them. The lines are read once, along
-- their index, and grouped by the invoice's key with the dates a book
-- selects on (the entry's and the cancellation's), so that a selection of
-- either narrows the invoices before any line is read; grouped in the
-- order of RACUNI_KnjigaDatum, a period's invoices are summed as that
-- index gives them, with no sort. The invoice's other columns are one
-- value for its group, taken as such rather than grouped on (grouping on
-- them would sort again, and taking them as following from the key would
-- tie the view to the key, which a move onto a server drops and makes
-- anew). An invoice without lines has its sums at 0. Its total UKUPNO is
-- its row's cells in the cents they show, added up (the base at 0 %, base
-- and tax at 5, 13 and 25 % each, every other rate's base and tax in one,
-- which is what is left of the invoice's base and tax and spares a line
-- the tests of every rate), so that a row's cells make its total and a
-- month's turnover is the VAT return's to the cent, where the raw sum of
-- a weighed article's lines (0,1575 of tax) may be a cent apart.
CREATE VIEW IZNOSI_RACUNA AS
SELECT R.SKLADISTE,
       R.IRA,
       R.GODINA,
       R."BROJ RACUNA" AS BROJ,
       R.DATUM,
       MIN(R.RBR_IRA) AS RBR_IRA,
       MIN(R."UVJET PRODAJE") AS "UVJET PRODAJE",
       MIN(R.STORNO) AS STORNO,
       R.DATUM_STORNA,
       MIN(R.RBR_IRA_STORNO) AS RBR_IRA_STORNO,
       MIN(R."SIFRA PARTNERA") AS "SIFRA PARTNERA",
       COALESCE(SUM(L.OSNOVICA0), 0) AS OSNOVICA0,
       COALESCE(SUM(L.OSNOVICA5), 0) AS OSNOVICA5,
       COALESCE(SUM(L.PDV5), 0) AS PDV5,
       COALESCE(SUM(L.OSNOVICA10), 0) AS OSNOVICA10,
       COALESCE(SUM(L.PDV10), 0) AS PDV10,
       COALESCE(SUM(L.OSNOVICA13), 0) AS OSNOVICA13,
       COALESCE(SUM(L.PDV13), 0) AS PDV13,
       COALESCE(SUM(L.OSNOVICA22), 0) AS OSNOVICA22,
       COALESCE(SUM(L.PDV22), 0) AS PDV22,
       COALESCE(SUM(L.OSNOVICA23), 0) AS OSNOVICA23,
       COALESCE(SUM(L.PDV23), 0) AS PDV23,
       COALESCE(SUM(L.OSNOVICA25), 0) AS OSNOVICA25,
       COALESCE(SUM(L.PDV25), 0) AS PDV25,
       COALESCE(SUM(L.OSNOVICA_OSTALO), 0) AS OSNOVICA_OSTALO,
       COALESCE(SUM(L.PDV_OSTALO), 0) AS PDV_OSTALO,
       COALESCE(SUM(L.OSNOVICA), 0) AS OSNOVICA,
       COALESCE(SUM(L.PDV), 0) AS PDV,
       CAST(COALESCE(ROUND(CAST(SUM(L.OSNOVICA0) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(SUM(L.OSNOVICA5) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(SUM(L.PDV5) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(SUM(L.OSNOVICA13) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(SUM(L.PDV13) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(SUM(L.OSNOVICA25) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(SUM(L.PDV25) AS NUMERIC), 2), 0)
            + COALESCE(ROUND(CAST(COALESCE(SUM(L.OSNOVICA), 0) + COALESCE(SUM(L.PDV), 0)
                                      - COALESCE(SUM(L.OSNOVICA0), 0)
                                      - COALESCE(SUM(L.OSNOVICA5), 0)
                                      - COALESCE(SUM(L.PDV5), 0)
                                      - COALESCE(SUM(L.OSNOVICA13), 0)
                                      - COALESCE(SUM(L.PDV13), 0)
                                      - COALESCE(SUM(L.OSNOVICA25), 0)
                                      - COALESCE(SUM(L.PDV25), 0) AS NUMERIC), 2), 0) AS REAL) AS UKUPNO
FROM RACUNI R
LEFT JOIN STAVKE_RACUNA_PO_STOPAMA L ON L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
                                    AND L.BROJ_RACUNA = R."BROJ RACUNA"
GROUP BY R.SKLADISTE, R.IRA, R.GODINA, R.DATUM, R."BROJ RACUNA", R.DATUM_STORNA;

-- The book of outgoing invoices: one row per entry, as UPISI_RACUNA makes
-- them, with its invoice's customer and sums. A cancelled invoice keeps
-- its entry under its number and date, and its counter-entry, with the
-- sums of the opposite sign on the date of the cancellation, of that
-- date's year, and under its own order number, nets it in the period of
-- the cancellation, as the VAT return does; GODINA_RACUNA is the
-- invoice's own year, which with its number and kind names an entry of a
-- book's year. Each entry is made here from
-- its invoice's sums rather than joined to them, so that a selection of
-- the entries reaches the invoices (and their lines) through their
-- indexes: no engine carries a join's key into a grouped view.
CREATE VIEW "Query knjiga izlaznih računa5" AS
SELECT IZNOSI_RACUNA.SKLADISTE, IZNOSI_RACUNA.IRA, IZNOSI_RACUNA.GODINA, IZNOSI_RACUNA.BROJ, IZNOSI_RACUNA.DATUM,
       IZNOSI_RACUNA.RBR_IRA, IZNOSI_RACUNA."UVJET PRODAJE", IZNOSI_RACUNA.STORNO, 0 AS STORNO_UPIS,
       IZNOSI_RACUNA."SIFRA PARTNERA", P.NAZIV AS KUPAC, P.OIB,
       IZNOSI_RACUNA.OSNOVICA0, IZNOSI_RACUNA.OSNOVICA5, IZNOSI_RACUNA.PDV5, IZNOSI_RACUNA.OSNOVICA10,
       IZNOSI_RACUNA.PDV10, IZNOSI_RACUNA.OSNOVICA13, IZNOSI_RACUNA.PDV13, IZNOSI_RACUNA.OSNOVICA22,
       IZNOSI_RACUNA.PDV22, IZNOSI_RACUNA.OSNOVICA23, IZNOSI_RACUNA.PDV23, IZNOSI_RACUNA.OSNOVICA25,
       IZNOSI_RACUNA.PDV25, IZNOSI_RACUNA.OSNOVICA_OSTALO, IZNOSI_RACUNA.PDV_OSTALO, IZNOSI_RACUNA.OSNOVICA,
       IZNOSI_RACUNA.PDV, IZNOSI_RACUNA.UKUPNO, IZNOSI_RACUNA.GODINA AS GODINA_RACUNA
FROM IZNOSI_RACUNA
LEFT JOIN PARTNERI P ON P.SIFRA = IZNOSI_RACUNA."SIFRA PARTNERA"
UNION ALL
SELECT IZNOSI_RACUNA.SKLADISTE, IZNOSI_RACUNA.IRA,
       CASE WHEN CAST(SUBSTR(IZNOSI_RACUNA.DATUM_STORNA, 1, 4) AS INTEGER) > IZNOSI_RACUNA.GODINA
            THEN CAST(SUBSTR(IZNOSI_RACUNA.DATUM_STORNA, 1, 4) AS INTEGER) ELSE IZNOSI_RACUNA.GODINA END,
       IZNOSI_RACUNA.BROJ, IZNOSI_RACUNA.DATUM_STORNA, IZNOSI_RACUNA.RBR_IRA_STORNO, IZNOSI_RACUNA."UVJET PRODAJE",
       IZNOSI_RACUNA.STORNO, -1, IZNOSI_RACUNA."SIFRA PARTNERA", P.NAZIV, P.OIB,
       -IZNOSI_RACUNA.OSNOVICA0, -IZNOSI_RACUNA.OSNOVICA5, -IZNOSI_RACUNA.PDV5, -IZNOSI_RACUNA.OSNOVICA10,
       -IZNOSI_RACUNA.PDV10, -IZNOSI_RACUNA.OSNOVICA13, -IZNOSI_RACUNA.PDV13, -IZNOSI_RACUNA.OSNOVICA22,
       -IZNOSI_RACUNA.PDV22, -IZNOSI_RACUNA.OSNOVICA23, -IZNOSI_RACUNA.PDV23, -IZNOSI_RACUNA.OSNOVICA25,
       -IZNOSI_RACUNA.PDV25, -IZNOSI_RACUNA.OSNOVICA_OSTALO, -IZNOSI_RACUNA.PDV_OSTALO,
       -IZNOSI_RACUNA.OSNOVICA, -IZNOSI_RACUNA.PDV, -IZNOSI_RACUNA.UKUPNO, IZNOSI_RACUNA.GODINA
FROM IZNOSI_RACUNA
LEFT JOIN PARTNERI P ON P.SIFRA = IZNOSI_RACUNA."SIFRA PARTNERA"
WHERE IZNOSI_RACUNA.STORNO <> 0;

-- Each posted invoice with its lines' bases and taxes summed by rate, as
-- IZNOSI_RACUNA gives them, but each sum read for its invoice along
-- STAVKE_RACUNA_Dokument as the invoice is read rather than grouped: a book
-- over it comes in the order of the index that walks the invoices, each
-- invoice summed as it comes, so that its first page shows before the
-- period is summed. A server runs each of these sums apart for each
-- invoice, slower than one grouping, and reads IZNOSI_RACUNA instead. A
-- statement reading some of its columns runs only their sums.
CREATE VIEW IZNOSI_RACUNA_REDOM AS
SELECT R.SKLADISTE,
       R.IRA,
       R.GODINA,
       R."BROJ RACUNA" AS BROJ,
       R.DATUM,
       R.RBR_IRA,
       R."UVJET PRODAJE",
       R.STORNO,
       R.DATUM_STORNA,
       R.RBR_IRA_STORNO,
       R."SIFRA PARTNERA",
       (SELECT COALESCE(SUM(L.OSNOVICA0), 0) FROM STAVKE_RACUNA_PO_STOPAMA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS OSNOVICA0,
       (SELECT COALESCE(SUM(L.OSNOVICA5), 0) FROM STAVKE_RACUNA_PO_STOPAMA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS OSNOVICA5,
       (SELECT COALESCE(SUM(L.PDV5), 0) FROM STAVKE_RACUNA_PO_STOPAMA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS PDV5,
       (SELECT COALESCE(SUM(L.OSNOVICA10), 0) FROM STAVKE_RACUNA_PO_STOPAMA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS OSNOVICA10,
       (SELECT COALESCE(SUM(L.PDV10), 0) FROM STAVKE_RACUNA_PO_STOPAMA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS PDV10,
       (SELECT COALESCE(SUM(L.OSNOVICA13), 0) FROM STAVKE_RACUNA_PO_STOPAMA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS OSNOVICA13,
       (SELECT COALESCE(SUM(L.PDV13), 0) FROM STAVKE_RACUNA_PO_STOPAMA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS PDV13,
       (SELECT COALESCE(SUM(L.OSNOVICA22), 0) FROM STAVKE_RACUNA_PO_STOPAMA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS OSNOVICA22,
       (SELECT COALESCE(SUM(L.PDV22), 0) FROM STAVKE_RACUNA_PO_STOPAMA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS PDV22,
       (SELECT COALESCE(SUM(L.OSNOVICA23), 0) FROM STAVKE_RACUNA_PO_STOPAMA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS OSNOVICA23,
       (SELECT COALESCE(SUM(L.PDV23), 0) FROM STAVKE_RACUNA_PO_STOPAMA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS PDV23,
       (SELECT COALESCE(SUM(L.OSNOVICA25), 0) FROM STAVKE_RACUNA_PO_STOPAMA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS OSNOVICA25,
       (SELECT COALESCE(SUM(L.PDV25), 0) FROM STAVKE_RACUNA_PO_STOPAMA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS PDV25,
       (SELECT COALESCE(SUM(L.OSNOVICA_OSTALO), 0) FROM STAVKE_RACUNA_PO_STOPAMA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS OSNOVICA_OSTALO,
       (SELECT COALESCE(SUM(L.PDV_OSTALO), 0) FROM STAVKE_RACUNA_PO_STOPAMA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS PDV_OSTALO,
       (SELECT COALESCE(SUM(L.OSNOVICA), 0) FROM STAVKE_RACUNA_PO_STOPAMA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS OSNOVICA,
       (SELECT COALESCE(SUM(L.PDV), 0) FROM STAVKE_RACUNA_PO_STOPAMA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS PDV,
       (SELECT CAST(COALESCE(ROUND(CAST(SUM(L.OSNOVICA0) AS NUMERIC), 2), 0)
                    + COALESCE(ROUND(CAST(SUM(L.OSNOVICA5) AS NUMERIC), 2), 0)
                    + COALESCE(ROUND(CAST(SUM(L.PDV5) AS NUMERIC), 2), 0)
                    + COALESCE(ROUND(CAST(SUM(L.OSNOVICA13) AS NUMERIC), 2), 0)
                    + COALESCE(ROUND(CAST(SUM(L.PDV13) AS NUMERIC), 2), 0)
                    + COALESCE(ROUND(CAST(SUM(L.OSNOVICA25) AS NUMERIC), 2), 0)
                    + COALESCE(ROUND(CAST(SUM(L.PDV25) AS NUMERIC), 2), 0)
                    + COALESCE(ROUND(CAST(COALESCE(SUM(L.OSNOVICA), 0) + COALESCE(SUM(L.PDV), 0)
                                              - COALESCE(SUM(L.OSNOVICA0), 0)
                                              - COALESCE(SUM(L.OSNOVICA5), 0)
                                              - COALESCE(SUM(L.PDV5), 0)
                                              - COALESCE(SUM(L.OSNOVICA13), 0)
                                              - COALESCE(SUM(L.PDV13), 0)
                                              - COALESCE(SUM(L.OSNOVICA25), 0)
                                              - COALESCE(SUM(L.PDV25), 0) AS NUMERIC), 2), 0) AS REAL)
        FROM STAVKE_RACUNA_PO_STOPAMA L
        WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
          AND L.BROJ_RACUNA = R."BROJ RACUNA") AS UKUPNO
FROM RACUNI R;

-- The book of outgoing invoices as "Query knjiga izlaznih računa5" gives
-- it, for a print that takes it in the order of its entries as they are
-- read: the entries along RACUNI_KnjigaRbr, the counter-entries of the
-- period along RACUNI_DatumStorna, merged by their order numbers, so that
-- the book's first rows come before the rest of the period is summed. The
-- number and date the print selects on are cast, which leaves them as they
-- are but keeps the selection off the indexes that would take the
-- invoices in another order and sort them whole (the index holds both, so
-- that they are tested before the invoice is read); BROJ_PO_REDU is the
-- number to order by. The entries' sums carry a plus as the
-- counter-entries' a minus: both parts then give each column the same
-- type, without which an engine reads the parts whole and sorts them.
CREATE VIEW "Query knjiga izlaznih računa5 redom" AS
SELECT I.SKLADISTE, I.IRA, I.GODINA, CAST(I.BROJ AS INTEGER) AS BROJ, I.BROJ AS BROJ_PO_REDU,
       CAST(I.DATUM AS TEXT) AS DATUM, I.RBR_IRA, I."UVJET PRODAJE", I.STORNO, 0 AS STORNO_UPIS, I."SIFRA PARTNERA", P.NAZIV AS KUPAC, P.OIB,
       +I.OSNOVICA0 AS OSNOVICA0, +I.OSNOVICA5 AS OSNOVICA5, +I.PDV5 AS PDV5, +I.OSNOVICA10 AS OSNOVICA10,
       +I.PDV10 AS PDV10, +I.OSNOVICA13 AS OSNOVICA13, +I.PDV13 AS PDV13, +I.OSNOVICA22 AS OSNOVICA22,
       +I.PDV22 AS PDV22, +I.OSNOVICA23 AS OSNOVICA23, +I.PDV23 AS PDV23, +I.OSNOVICA25 AS OSNOVICA25,
       +I.PDV25 AS PDV25, +I.OSNOVICA_OSTALO AS OSNOVICA_OSTALO, +I.PDV_OSTALO AS PDV_OSTALO,
       +I.OSNOVICA AS OSNOVICA, +I.PDV AS PDV, +I.UKUPNO AS UKUPNO
FROM IZNOSI_RACUNA_REDOM I
LEFT JOIN PARTNERI P ON P.SIFRA = I."SIFRA PARTNERA"
UNION ALL
SELECT I.SKLADISTE, I.IRA,
       CAST(CASE WHEN CAST(SUBSTR(I.DATUM_STORNA, 1, 4) AS INTEGER) > I.GODINA
                 THEN CAST(SUBSTR(I.DATUM_STORNA, 1, 4) AS INTEGER) ELSE I.GODINA END AS INTEGER),
       I.BROJ, I.BROJ, I.DATUM_STORNA, I.RBR_IRA_STORNO, I."UVJET PRODAJE", I.STORNO, -1, I."SIFRA PARTNERA", P.NAZIV, P.OIB,
       -I.OSNOVICA0, -I.OSNOVICA5, -I.PDV5, -I.OSNOVICA10, -I.PDV10, -I.OSNOVICA13, -I.PDV13, -I.OSNOVICA22,
       -I.PDV22, -I.OSNOVICA23, -I.PDV23, -I.OSNOVICA25, -I.PDV25, -I.OSNOVICA_OSTALO, -I.PDV_OSTALO,
       -I.OSNOVICA, -I.PDV, -I.UKUPNO
FROM IZNOSI_RACUNA_REDOM I
LEFT JOIN PARTNERI P ON P.SIFRA = I."SIFRA PARTNERA"
WHERE I.STORNO <> 0;

-- The retail receipts (the first sales condition) of a day of a book of
-- outgoing invoices summed into one row, named by their first and last
-- number; the books by days take it as the day's entry. Each receipt
-- counts in cents by rate, as its print and the book of each invoice show
-- it, so that the day's row is the sum of its receipts' rows. The receipts
-- are summed as IZNOSI_RACUNA groups them and their day over a window of
-- the day rather than grouped again, so that a period's selection reaches
-- the receipts' index: neither engine carries a selection through a
-- grouped view into another.
CREATE VIEW MALOPRODAJA_IRA_PO_DANIMA AS
SELECT DISTINCT W.SKLADISTE, W.IRA, W.GODINA, W.DATUM, W.PRVI_BROJ,
       CAST(W.PRVI_BROJ AS TEXT) || '-' || CAST(W.ZADNJI_BROJ AS TEXT) AS BROJEVI,
       W.OSNOVICA0, W.OSNOVICA5, W.PDV5, W.OSNOVICA10, W.PDV10, W.OSNOVICA13, W.PDV13, W.OSNOVICA22,
       W.PDV22, W.OSNOVICA23, W.PDV23, W.OSNOVICA25, W.PDV25, W.OSNOVICA_OSTALO, W.PDV_OSTALO,
       W.OSNOVICA, W.PDV, W.UKUPNO
FROM (SELECT IZNOSI_RACUNA.SKLADISTE, IZNOSI_RACUNA.IRA, IZNOSI_RACUNA.GODINA, IZNOSI_RACUNA.DATUM,
             MIN(IZNOSI_RACUNA.BROJ) OVER D AS PRVI_BROJ, MAX(IZNOSI_RACUNA.BROJ) OVER D AS ZADNJI_BROJ,
             CAST(SUM(ROUND(CAST(IZNOSI_RACUNA.OSNOVICA0 AS NUMERIC), 2)) OVER D AS REAL) AS OSNOVICA0,
             CAST(SUM(ROUND(CAST(IZNOSI_RACUNA.OSNOVICA5 AS NUMERIC), 2)) OVER D AS REAL) AS OSNOVICA5,
             CAST(SUM(ROUND(CAST(IZNOSI_RACUNA.PDV5 AS NUMERIC), 2)) OVER D AS REAL) AS PDV5,
             CAST(SUM(ROUND(CAST(IZNOSI_RACUNA.OSNOVICA10 AS NUMERIC), 2)) OVER D AS REAL) AS OSNOVICA10,
             CAST(SUM(ROUND(CAST(IZNOSI_RACUNA.PDV10 AS NUMERIC), 2)) OVER D AS REAL) AS PDV10,
             CAST(SUM(ROUND(CAST(IZNOSI_RACUNA.OSNOVICA13 AS NUMERIC), 2)) OVER D AS REAL) AS OSNOVICA13,
             CAST(SUM(ROUND(CAST(IZNOSI_RACUNA.PDV13 AS NUMERIC), 2)) OVER D AS REAL) AS PDV13,
             CAST(SUM(ROUND(CAST(IZNOSI_RACUNA.OSNOVICA22 AS NUMERIC), 2)) OVER D AS REAL) AS OSNOVICA22,
             CAST(SUM(ROUND(CAST(IZNOSI_RACUNA.PDV22 AS NUMERIC), 2)) OVER D AS REAL) AS PDV22,
             CAST(SUM(ROUND(CAST(IZNOSI_RACUNA.OSNOVICA23 AS NUMERIC), 2)) OVER D AS REAL) AS OSNOVICA23,
             CAST(SUM(ROUND(CAST(IZNOSI_RACUNA.PDV23 AS NUMERIC), 2)) OVER D AS REAL) AS PDV23,
             CAST(SUM(ROUND(CAST(IZNOSI_RACUNA.OSNOVICA25 AS NUMERIC), 2)) OVER D AS REAL) AS OSNOVICA25,
             CAST(SUM(ROUND(CAST(IZNOSI_RACUNA.PDV25 AS NUMERIC), 2)) OVER D AS REAL) AS PDV25,
             CAST(SUM(ROUND(CAST(IZNOSI_RACUNA.OSNOVICA_OSTALO AS NUMERIC), 2)) OVER D AS REAL) AS OSNOVICA_OSTALO,
             CAST(SUM(ROUND(CAST(IZNOSI_RACUNA.PDV_OSTALO AS NUMERIC), 2)) OVER D AS REAL) AS PDV_OSTALO,
             CAST(SUM(ROUND(CAST(IZNOSI_RACUNA.OSNOVICA AS NUMERIC), 2)) OVER D AS REAL) AS OSNOVICA,
             CAST(SUM(ROUND(CAST(IZNOSI_RACUNA.PDV AS NUMERIC), 2)) OVER D AS REAL) AS PDV,
             CAST(SUM(ROUND(CAST(IZNOSI_RACUNA.UKUPNO AS NUMERIC), 2)) OVER D AS REAL) AS UKUPNO
      FROM IZNOSI_RACUNA
      WHERE IZNOSI_RACUNA."UVJET PRODAJE" = 1
      WINDOW D AS (PARTITION BY IZNOSI_RACUNA.SKLADISTE, IZNOSI_RACUNA.IRA, IZNOSI_RACUNA.GODINA,
                                IZNOSI_RACUNA.DATUM)) W;

-- The same book with the retail receipts (the first sales condition) of a
-- day summed into one row (MALOPRODAJA_IRA_PO_DANIMA). The counter-entries
-- of cancelled receipts stay rows of their own, on the date of their
-- cancellation.
CREATE VIEW "Query knjiga izlaznih računa6" AS
SELECT SKLADISTE, IRA, GODINA, DATUM, BROJ AS PRVI_BROJ, CAST(BROJ AS TEXT) AS BROJEVI, STORNO, STORNO_UPIS,
       KUPAC, OIB, OSNOVICA0, OSNOVICA5, PDV5, OSNOVICA10, PDV10, OSNOVICA13, PDV13, OSNOVICA22, PDV22,
       OSNOVICA23, PDV23, OSNOVICA25, PDV25, OSNOVICA_OSTALO, PDV_OSTALO, OSNOVICA, PDV, UKUPNO
FROM "Query knjiga izlaznih računa5"
WHERE "UVJET PRODAJE" <> 1 OR STORNO_UPIS <> 0
UNION ALL
SELECT SKLADISTE, IRA, GODINA, DATUM, PRVI_BROJ, BROJEVI, 0, 0, 'Maloprodaja', NULL,
       OSNOVICA0, OSNOVICA5, PDV5, OSNOVICA10, PDV10, OSNOVICA13, PDV13, OSNOVICA22, PDV22,
       OSNOVICA23, PDV23, OSNOVICA25, PDV25, OSNOVICA_OSTALO, PDV_OSTALO, OSNOVICA, PDV, UKUPNO
FROM MALOPRODAJA_IRA_PO_DANIMA;

-- The book by days as "Query knjiga izlaznih računa6" gives it, for a
-- print that takes it in date order as it is read: the entries other than
-- retail receipts along RACUNI_KnjigaDatum, each summed as it comes, merged
-- with the period's counter-entries (along RACUNI_DatumStorna) and its
-- days of retail receipts, so that a book of invoices shows its first page
-- before the rest of the period is summed (a day's receipts are summed
-- whole first). The counter-entries come last, so that where a day's own
-- entry and a cancellation tie the merge lists the own entry first. Each
-- column has one type in all three parts, as in
-- "Query knjiga izlaznih računa5 redom".
CREATE VIEW "Query knjiga izlaznih računa6 redom" AS
SELECT I.SKLADISTE, I.IRA, I.GODINA, I.DATUM, I.BROJ AS PRVI_BROJ, CAST(I.BROJ AS TEXT) AS BROJEVI, I.STORNO,
       0 AS STORNO_UPIS, P.NAZIV AS KUPAC, P.OIB,
       +I.OSNOVICA0 AS OSNOVICA0, +I.OSNOVICA5 AS OSNOVICA5, +I.PDV5 AS PDV5, +I.OSNOVICA10 AS OSNOVICA10,
       +I.PDV10 AS PDV10, +I.OSNOVICA13 AS OSNOVICA13, +I.PDV13 AS PDV13, +I.OSNOVICA22 AS OSNOVICA22,
       +I.PDV22 AS PDV22, +I.OSNOVICA23 AS OSNOVICA23, +I.PDV23 AS PDV23, +I.OSNOVICA25 AS OSNOVICA25,
       +I.PDV25 AS PDV25, +I.OSNOVICA_OSTALO AS OSNOVICA_OSTALO, +I.PDV_OSTALO AS PDV_OSTALO,
       +I.OSNOVICA AS OSNOVICA, +I.PDV AS PDV, +I.UKUPNO AS UKUPNO
FROM IZNOSI_RACUNA_REDOM I
LEFT JOIN PARTNERI P ON P.SIFRA = I."SIFRA PARTNERA"
WHERE I."UVJET PRODAJE" <> 1
UNION ALL
SELECT MALOPRODAJA_IRA_PO_DANIMA.SKLADISTE, MALOPRODAJA_IRA_PO_DANIMA.IRA, MALOPRODAJA_IRA_PO_DANIMA.GODINA,
       MALOPRODAJA_IRA_PO_DANIMA.DATUM, CAST(MALOPRODAJA_IRA_PO_DANIMA.PRVI_BROJ AS INTEGER),
       CAST(MALOPRODAJA_IRA_PO_DANIMA.BROJEVI AS TEXT),
       CAST(0 AS INTEGER), 0, CAST('Maloprodaja' AS TEXT), CAST(NULL AS TEXT),
       +MALOPRODAJA_IRA_PO_DANIMA.OSNOVICA0, +MALOPRODAJA_IRA_PO_DANIMA.OSNOVICA5,
       +MALOPRODAJA_IRA_PO_DANIMA.PDV5, +MALOPRODAJA_IRA_PO_DANIMA.OSNOVICA10,
       +MALOPRODAJA_IRA_PO_DANIMA.PDV10, +MALOPRODAJA_IRA_PO_DANIMA.OSNOVICA13,
       +MALOPRODAJA_IRA_PO_DANIMA.PDV13, +MALOPRODAJA_IRA_PO_DANIMA.OSNOVICA22,
       +MALOPRODAJA_IRA_PO_DANIMA.PDV22, +MALOPRODAJA_IRA_PO_DANIMA.OSNOVICA23,
       +MALOPRODAJA_IRA_PO_DANIMA.PDV23, +MALOPRODAJA_IRA_PO_DANIMA.OSNOVICA25,
       +MALOPRODAJA_IRA_PO_DANIMA.PDV25, +MALOPRODAJA_IRA_PO_DANIMA.OSNOVICA_OSTALO,
       +MALOPRODAJA_IRA_PO_DANIMA.PDV_OSTALO, +MALOPRODAJA_IRA_PO_DANIMA.OSNOVICA,
       +MALOPRODAJA_IRA_PO_DANIMA.PDV, +MALOPRODAJA_IRA_PO_DANIMA.UKUPNO
FROM MALOPRODAJA_IRA_PO_DANIMA
UNION ALL
SELECT I.SKLADISTE, I.IRA,
       CAST(CASE WHEN CAST(SUBSTR(I.DATUM_STORNA, 1, 4) AS INTEGER) > I.GODINA
                 THEN CAST(SUBSTR(I.DATUM_STORNA, 1, 4) AS INTEGER) ELSE I.GODINA END AS INTEGER),
       I.DATUM_STORNA, I.BROJ, CAST(I.BROJ AS TEXT), I.STORNO, -1, P.NAZIV, P.OIB,
       -I.OSNOVICA0, -I.OSNOVICA5, -I.PDV5, -I.OSNOVICA10, -I.PDV10, -I.OSNOVICA13, -I.PDV13, -I.OSNOVICA22,
       -I.PDV22, -I.OSNOVICA23, -I.PDV23, -I.OSNOVICA25, -I.PDV25, -I.OSNOVICA_OSTALO, -I.PDV_OSTALO,
       -I.OSNOVICA, -I.PDV, -I.UKUPNO
FROM IZNOSI_RACUNA_REDOM I
LEFT JOIN PARTNERI P ON P.SIFRA = I."SIFRA PARTNERA"
WHERE I.STORNO <> 0;

-- The collections on outgoing invoices by their date, each with the
-- invoice's total and bases and taxes by rate (as the book sums them),
-- which the reports take in the share collected. The invoice's lines are
-- summed for each day it was paid on, from that day's collections, so that
-- a period's selection reaches the collections' date index before any line
-- is read; an invoice paid more than once on a day has its lines met by
-- each of those collections, and its sums are divided by their number.
-- Each collection of the day is then a row of its own. The customer is
-- read for the rows that show it, not for the sums of a day.
CREATE VIEW "Query knjiga izlaznih računa plaćeno N" AS
SELECT K."Skladište" AS "Skladiste", K.IRA, K.Godina AS GODINA, K.DATUM_NAPLATE AS "DATUM PLAĆANJA", N.Iznos AS "PLAĆENO",
       K.BROJ, K.DATUM, K."UVJET PRODAJE",
       (SELECT P.NAZIV FROM PARTNERI P WHERE P.SIFRA = K."SIFRA PARTNERA") AS KUPAC,
       (SELECT P.OIB FROM PARTNERI P WHERE P.SIFRA = K."SIFRA PARTNERA") AS OIB, K.UKUPNO / K.NAPLATA AS UKUPNO,
       CASE WHEN K.UKUPNO = 0 THEN 0 ELSE N.Iznos / (K.UKUPNO / K.NAPLATA) END AS UDIO,
       K.OSNOVICA0 / K.NAPLATA AS OSNOVICA0, K.OSNOVICA5 / K.NAPLATA AS OSNOVICA5, K.PDV5 / K.NAPLATA AS PDV5,
       K.OSNOVICA10 / K.NAPLATA AS OSNOVICA10, K.PDV10 / K.NAPLATA AS PDV10,
       K.OSNOVICA13 / K.NAPLATA AS OSNOVICA13, K.PDV13 / K.NAPLATA AS PDV13,
       K.OSNOVICA22 / K.NAPLATA AS OSNOVICA22, K.PDV22 / K.NAPLATA AS PDV22,
       K.OSNOVICA23 / K.NAPLATA AS OSNOVICA23, K.PDV23 / K.NAPLATA AS PDV23,
       K.OSNOVICA25 / K.NAPLATA AS OSNOVICA25, K.PDV25 / K.NAPLATA AS PDV25,
       K.OSNOVICA_OSTALO / K.NAPLATA AS OSNOVICA_OSTALO, K.PDV_OSTALO / K.NAPLATA AS PDV_OSTALO
FROM (SELECT D."Skladište", D.IRA, D.Godina, D."Broj računa" AS BROJ, D.Datum AS DATUM_NAPLATE, R.DATUM, R."UVJET PRODAJE",
             R."SIFRA PARTNERA",
             (SELECT COUNT(*) FROM NAPLATA E WHERE E."Skladište" = D."Skladište" AND E.IRA = D.IRA
                AND E.Godina = D.Godina AND E."Broj računa" = D."Broj računa" AND E.Datum = D.Datum) AS NAPLATA,
             COALESCE(SUM(L.OSNOVICA0), 0) AS OSNOVICA0,
             COALESCE(SUM(L.OSNOVICA5), 0) AS OSNOVICA5,
             COALESCE(SUM(L.PDV5), 0) AS PDV5,
             COALESCE(SUM(L.OSNOVICA10), 0) AS OSNOVICA10,
             COALESCE(SUM(L.PDV10), 0) AS PDV10,
             COALESCE(SUM(L.OSNOVICA13), 0) AS OSNOVICA13,
             COALESCE(SUM(L.PDV13), 0) AS PDV13,
             COALESCE(SUM(L.OSNOVICA22), 0) AS OSNOVICA22,
             COALESCE(SUM(L.PDV22), 0) AS PDV22,
             COALESCE(SUM(L.OSNOVICA23), 0) AS OSNOVICA23,
             COALESCE(SUM(L.PDV23), 0) AS PDV23,
             COALESCE(SUM(L.OSNOVICA25), 0) AS OSNOVICA25,
             COALESCE(SUM(L.PDV25), 0) AS PDV25,
             COALESCE(SUM(L.OSNOVICA_OSTALO), 0) AS OSNOVICA_OSTALO,
             COALESCE(SUM(L.PDV_OSTALO), 0) AS PDV_OSTALO,
             COALESCE(SUM(L.UKUPNO), 0) AS UKUPNO
      FROM NAPLATA D
      INNER JOIN RACUNI R ON R.SKLADISTE = D."Skladište" AND R.IRA = D.IRA AND R.GODINA = D.Godina
                         AND R."BROJ RACUNA" = D."Broj računa"
      LEFT JOIN STAVKE_RACUNA_PO_STOPAMA L ON L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
                                          AND L.BROJ_RACUNA = R."BROJ RACUNA"
      GROUP BY D."Skladište", D.IRA, D.Godina, D."Broj računa", D.Datum, R.DATUM, R."UVJET PRODAJE",
               R."SIFRA PARTNERA") K
INNER JOIN NAPLATA N ON N."Skladište" = K."Skladište" AND N.IRA = K.IRA AND N.Godina = K.Godina
                    AND N."Broj računa" = K.BROJ AND N.Datum = K.DATUM_NAPLATE;

-- The same collections with those of retail receipts summed per day, each
-- collection's share in cents as its row in the book of each collection
-- shows it. A day's receipts are summed over a window of the day rather
-- than grouped, so that a period's selection still reaches the
-- collections' date index: neither engine carries a selection through a
-- grouped view into another.
CREATE VIEW "Query knjiga izlaznih računa plaćeno maloprodaja sumarno N" AS
SELECT P."Skladiste", P.IRA, P."DATUM PLAĆANJA", CAST(P.BROJ AS TEXT) AS BROJEVI, P.DATUM, P.KUPAC, P.OIB,
       P.UKUPNO, P."PLAĆENO", P.UDIO, P.OSNOVICA0, P.OSNOVICA5, P.PDV5, P.OSNOVICA10, P.PDV10, P.OSNOVICA13,
       P.PDV13, P.OSNOVICA22, P.PDV22, P.OSNOVICA23, P.PDV23, P.OSNOVICA25, P.PDV25, P.OSNOVICA_OSTALO,
       P.PDV_OSTALO
FROM "Query knjiga izlaznih računa plaćeno N" P
WHERE P."UVJET PRODAJE" <> 1
UNION ALL
SELECT DISTINCT W."Skladiste", W.IRA, W."DATUM PLAĆANJA", CAST(W.PRVI AS TEXT) || '-' || CAST(W.ZADNJI AS TEXT),
       W.DATUM, 'Maloprodaja', NULL,
       W.UKUPNO, W."PLAĆENO", 1, W.OSNOVICA0, W.OSNOVICA5, W.PDV5, W.OSNOVICA10, W.PDV10, W.OSNOVICA13, W.PDV13,
       W.OSNOVICA22, W.PDV22, W.OSNOVICA23, W.PDV23, W.OSNOVICA25, W.PDV25, W.OSNOVICA_OSTALO, W.PDV_OSTALO
FROM (SELECT P."Skladiste", P.IRA, P."DATUM PLAĆANJA", MIN(P.BROJ) OVER D AS PRVI, MAX(P.BROJ) OVER D AS ZADNJI,
             MIN(P.DATUM) OVER D AS DATUM,
             SUM(P.UKUPNO) OVER D AS UKUPNO, SUM(P."PLAĆENO") OVER D AS "PLAĆENO",
             CAST(SUM(ROUND(CAST(P.OSNOVICA0 * P.UDIO AS NUMERIC), 2)) OVER D AS REAL) AS OSNOVICA0,
             CAST(SUM(ROUND(CAST(P.OSNOVICA5 * P.UDIO AS NUMERIC), 2)) OVER D AS REAL) AS OSNOVICA5,
             CAST(SUM(ROUND(CAST(P.PDV5 * P.UDIO AS NUMERIC), 2)) OVER D AS REAL) AS PDV5,
             CAST(SUM(ROUND(CAST(P.OSNOVICA10 * P.UDIO AS NUMERIC), 2)) OVER D AS REAL) AS OSNOVICA10,
             CAST(SUM(ROUND(CAST(P.PDV10 * P.UDIO AS NUMERIC), 2)) OVER D AS REAL) AS PDV10,
             CAST(SUM(ROUND(CAST(P.OSNOVICA13 * P.UDIO AS NUMERIC), 2)) OVER D AS REAL) AS OSNOVICA13,
             CAST(SUM(ROUND(CAST(P.PDV13 * P.UDIO AS NUMERIC), 2)) OVER D AS REAL) AS PDV13,
             CAST(SUM(ROUND(CAST(P.OSNOVICA22 * P.UDIO AS NUMERIC), 2)) OVER D AS REAL) AS OSNOVICA22,
             CAST(SUM(ROUND(CAST(P.PDV22 * P.UDIO AS NUMERIC), 2)) OVER D AS REAL) AS PDV22,
             CAST(SUM(ROUND(CAST(P.OSNOVICA23 * P.UDIO AS NUMERIC), 2)) OVER D AS REAL) AS OSNOVICA23,
             CAST(SUM(ROUND(CAST(P.PDV23 * P.UDIO AS NUMERIC), 2)) OVER D AS REAL) AS PDV23,
             CAST(SUM(ROUND(CAST(P.OSNOVICA25 * P.UDIO AS NUMERIC), 2)) OVER D AS REAL) AS OSNOVICA25,
             CAST(SUM(ROUND(CAST(P.PDV25 * P.UDIO AS NUMERIC), 2)) OVER D AS REAL) AS PDV25,
             CAST(SUM(ROUND(CAST(P.OSNOVICA_OSTALO * P.UDIO AS NUMERIC), 2)) OVER D AS REAL) AS OSNOVICA_OSTALO,
             CAST(SUM(ROUND(CAST(P.PDV_OSTALO * P.UDIO AS NUMERIC), 2)) OVER D AS REAL) AS PDV_OSTALO
      FROM "Query knjiga izlaznih računa plaćeno N" P
      WHERE P."UVJET PRODAJE" = 1
      WINDOW D AS (PARTITION BY P."Skladiste", P.IRA, P."DATUM PLAĆANJA")) W;

-- Customers who still owe on outgoing invoices (debt reports).
CREATE VIEW "Query dužnici" AS
SELECT DISTINCT D."ŠIFRA KUPCA" AS "šifra kupca", D.Kupac AS kupac
FROM "Query računi i dugovi" D
WHERE D.Kupac IS NOT NULL
  AND ROUND(CAST(D.Dug AS NUMERIC), 2) > 0;

-- Unpaid outgoing invoices of the customers chosen for the debt report.
CREATE VIEW "Query dužnici1" AS
SELECT D."Skladište", D.IRA, D.Godina, D.Broj, D.Datum, D."Dospijeće",
       D.Ukupno, D."Naplaćeno", D.Dug, D."ŠIFRA KUPCA" AS "Šifra kupca", D.Kupac, D."UVJET PRODAJE"
FROM "Query računi i dugovi" D
WHERE ROUND(CAST(D.Dug AS NUMERIC), 2) > 0
  AND D."ŠIFRA KUPCA" IN (SELECT I."Šifra" FROM IZABRANI_PARTNERI I);

-- Collections on outgoing invoices with their kind of payment; a card
-- payment shows the card type after the kind.
CREATE VIEW NaplataPoNacinimaPlacanja AS
SELECT N."Skladište" AS SKLADISTE,
       N.IRA,
       N.Godina AS GODINA,
       N."Broj računa" AS BROJ,
       N.Datum AS DATUM,
       N.Tip,
       N."Tip kartice",
       CASE WHEN T.NAZIV IS NULL THEN N.Tip ELSE N.Tip || ' ' || T.NAZIV END AS "Način plaćanja",
       N."Opis dokumenta",
       N.Iznos
FROM NAPLATA N
LEFT JOIN TIPOVI_KARTICA T ON T.SIFRA = N."Tip kartice";

-- ---------------------------------------------------------------------------
-- Open payments

-- Customer payments with a part not yet applied to invoices.
CREATE VIEW "Nezatvorene uplate 2" AS
SELECT U.Sifra, U.Skladiste, U.Godina, U.Partner, U.Tip, U.Datum, U.Opis, U.Iznos,
       COALESCE(Z.ZATVORENO, 0) AS "Zatvoreno:",
       U.Iznos - COALESCE(Z.ZATVORENO, 0) AS "Nezatvoreno:"
FROM UPLATE U
LEFT JOIN (SELECT "Sifra uplate" AS SIFRA, SUM(Iznos) AS ZATVORENO
           FROM NAPLATA
           GROUP BY "Sifra uplate") Z ON Z.SIFRA = U.Sifra
WHERE ROUND(CAST(U.Iznos - COALESCE(Z.ZATVORENO, 0) AS NUMERIC), 2) <> 0;

-- Supplier payments with a part not yet applied to incoming invoices.
CREATE VIEW "Nezatvorene uplate URA 2" AS
SELECT U.Sifra, U.Godina, U.Partner, U.Tip, U.Datum, U.Opis, U.Iznos,
       COALESCE(Z.ZATVORENO, 0) AS "Zatvoreno:",
       U.Iznos - COALESCE(Z.ZATVORENO, 0) AS "Nezatvoreno:"
FROM UPLATE_URA U
LEFT JOIN (SELECT "Sifra uplate URA" AS SIFRA, SUM(Iznos) AS ZATVORENO
           FROM PLACANJA
           GROUP BY "Sifra uplate URA") Z ON Z.SIFRA = U.Sifra
WHERE ROUND(CAST(U.Iznos - COALESCE(Z.ZATVORENO, 0) AS NUMERIC), 2) <> 0;

-- ---------------------------------------------------------------------------
-- Customer cards: invoices on the debit side, their cancellations,
-- payments and opening balances. A positive balance means the customer owes.

CREATE VIEW "Kartice kupaca" AS
SELECT R."SIFRA PARTNERA" AS "Šifra kupca",
       P.NAZIV AS Kupac,
       R.DATUM AS Datum,
       'Račun br. ' || CAST(R."BROJ RACUNA" AS TEXT) || '/' || CAST(R.GODINA AS TEXT) AS Opis,
       S.UKUPNO AS "Duguje :",
       0 AS "Potražuje :",
       R."BROJ RACUNA" AS Broj,
       R.SKLADISTE AS "Skladište"
FROM RACUNI R
INNER JOIN (SELECT SKLADISTE, IRA, GODINA, BROJ_RACUNA, SUM(UKUPNO_) AS UKUPNO
            FROM STAVKE_RACUNA
            GROUP BY SKLADISTE, IRA, GODINA, BROJ_RACUNA) S
        ON S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA AND S.GODINA = R.GODINA
       AND S.BROJ_RACUNA = R."BROJ RACUNA"
INNER JOIN PARTNERI P ON P.SIFRA = R."SIFRA PARTNERA"
UNION ALL
SELECT R."SIFRA PARTNERA",
       P.NAZIV,
       COALESCE(R.DATUM_STORNA, R.DATUM),
       'Storno računa br. ' || CAST(R."BROJ RACUNA" AS TEXT) || '/' || CAST(R.GODINA AS TEXT),
       0,
       S.UKUPNO,
       R."BROJ RACUNA",
       R.SKLADISTE
FROM RACUNI R
INNER JOIN (SELECT SKLADISTE, IRA, GODINA, BROJ_RACUNA, SUM(UKUPNO_) AS UKUPNO
            FROM STAVKE_RACUNA
            GROUP BY SKLADISTE, IRA, GODINA, BROJ_RACUNA) S
        ON S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA AND S.GODINA = R.GODINA
       AND S.BROJ_RACUNA = R."BROJ RACUNA"
INNER JOIN PARTNERI P ON P.SIFRA = R."SIFRA PARTNERA"
WHERE R.STORNO <> 0
UNION ALL
SELECT U.Partner, P.NAZIV, U.Datum, COALESCE(U.Opis, ''), 0, U.Iznos, 0, U.Skladiste
FROM UPLATE U
INNER JOIN PARTNERI P ON P.SIFRA = U.Partner
UNION ALL
SELECT PS.Partner, P.NAZIV, PS.Datum, COALESCE(PS.Opis, ''),
       COALESCE(PS.Duguje, 0), COALESCE(PS."Potražuje", 0), 0, PS.Skladiste
FROM "PARTNERI POCETNO STANJE" PS
INNER JOIN PARTNERI P ON P.SIFRA = PS.Partner;

-- Totals of the customer cards, one row per customer.
CREATE VIEW "Kartice kupaca analitika" AS
SELECT K."Šifra kupca", K.Kupac,
       SUM(K."Duguje :") AS Duguje,
       SUM(K."Potražuje :") AS "Potražuje",
       SUM(K."Duguje :") - SUM(K."Potražuje :") AS Saldo
FROM "Kartice kupaca" K
GROUP BY K."Šifra kupca", K.Kupac;

-- Totals of the customer cards per customer and warehouse.
CREATE VIEW "Kartice kupaca analitika po skladištima" AS
SELECT K."Skladište", K."Šifra kupca", K.Kupac,
       SUM(K."Duguje :") AS Duguje,
       SUM(K."Potražuje :") AS "Potražuje",
       SUM(K."Duguje :") - SUM(K."Potražuje :") AS Saldo
FROM "Kartice kupaca" K
GROUP BY K."Skladište", K."Šifra kupca", K.Kupac;

-- Balance per warehouse and customer carried into the next year.
CREATE VIEW "Kartice kupaca analitika za prijenos" AS
SELECT K."Skladište", K."Šifra kupca", K.Kupac,
       SUM(K."Duguje :") - SUM(K."Potražuje :") AS Saldo
FROM "Kartice kupaca" K
GROUP BY K."Skladište", K."Šifra kupca", K.Kupac;

-- ---------------------------------------------------------------------------
-- Supplier cards: incoming invoices on the credit side, payments to the
-- supplier on the debit side, and opening balances. A negative balance
-- means the firm owes the supplier. The rows of a supplier come together in
-- the order in which the balance runs.

CREATE VIEW "Kartice dobavljača" AS
SELECT C."Šifra dobavljača", C."Dobavljač", C.Datum, C.Opis, C."Duguje :", C."Potražuje :"
FROM (SELECT K."Šifra dobavljača" AS "Šifra dobavljača",
             P.NAZIV AS "Dobavljač",
             K."Račun datum" AS Datum,
             'Ulazni račun br. ' || COALESCE(K."Račun broj", '') || ' - Rbr.' || CAST(K."Redni broj" AS TEXT) AS Opis,
             0 AS "Duguje :",
             COALESCE(K."Iznos računa sa porezom", 0) AS "Potražuje :",
             1 AS VRSTA,
             K."Redni broj" AS BROJ
      FROM KNJIGE_ULAZNIH_RACUNA K
      INNER JOIN PARTNERI P ON P.SIFRA = K."Šifra dobavljača"
      UNION ALL
      SELECT U.Partner, P.NAZIV, U.Datum, COALESCE(U.Opis, ''), COALESCE(U.Iznos, 0), 0, 2, U.Sifra
      FROM UPLATE_URA U
      INNER JOIN PARTNERI P ON P.SIFRA = U.Partner
      UNION ALL
      SELECT PS.Partner, P.NAZIV, PS.Datum, COALESCE(PS.Opis, ''),
             COALESCE(PS.Duguje, 0), COALESCE(PS."Potražuje", 0), 0, 0
      FROM "DOBAVLJACI POCETNO STANJE" PS
      INNER JOIN PARTNERI P ON P.SIFRA = PS.Partner) C
ORDER BY C."Šifra dobavljača", C.Datum, C.VRSTA, C.BROJ;

-- Totals of the supplier cards, one row per supplier.
CREATE VIEW "Kartice dobavljača analitika" AS
SELECT K."Šifra dobavljača", K."Dobavljač",
       SUM(K."Duguje :") AS Duguje,
       SUM(K."Potražuje :") AS "Potražuje",
       SUM(K."Duguje :") - SUM(K."Potražuje :") AS Saldo
FROM "Kartice dobavljača" K
GROUP BY K."Šifra dobavljača", K."Dobavljač";

-- ---------------------------------------------------------------------------
-- Cash book

-- Receipts and payouts of the cash book summed per warehouse, year and day.
CREATE VIEW "Query blagajnički izvještaj sumarno" AS
SELECT B.SKLADISTE AS Skladiste,
       B.GODINA AS Godina,
       B.Datum,
       SUM(B.PRIMITAK) AS PRIMITAK,
       SUM(B.IZDATAK) AS IZDATAK
FROM (SELECT SKLADISTE, GODINA, Datum, COALESCE(Iznos, 0) AS PRIMITAK, 0 AS IZDATAK
      FROM BLAGAJNA_UPLATNICE
      UNION ALL
      SELECT SKLADISTE, GODINA, Datum, 0, COALESCE(Iznos, 0)
      FROM BLAGAJNA_ISPLATNICE) B
GROUP BY B.SKLADISTE, B.GODINA, B.Datum;

-- ---------------------------------------------------------------------------
-- Turnover book

-- The outgoing invoices of a warehouse and year with their totals, day by
-- day, for the turnover book. A cancelled invoice keeps its entry on its
-- own date, and its counter-entry, of the opposite sign, counts on the date
-- of the cancellation and in that date's year, as in the book of outgoing
-- invoices: a closed month's book never changes after it. Each invoice
-- counts at the total its row in that book shows, summed as the invoice
-- is read. Each part is selected on its own date, so that a period
-- reaches the invoices along RACUNI_Datum and the cancellations along
-- RACUNI_DatumStorna.
CREATE VIEW "Query knjiga prometa" AS
SELECT R.SKLADISTE, R.GODINA, R.DATUM, R.IRA, R.BROJ, R.STORNO, 0 AS STORNO_UPIS,
       COALESCE(P.NAZIV, '') AS KUPAC, R.UKUPNO AS IZNOS
FROM IZNOSI_RACUNA_REDOM R
     LEFT JOIN PARTNERI P ON P.SIFRA = R."SIFRA PARTNERA"
UNION ALL
SELECT R.SKLADISTE,
       CASE WHEN CAST(SUBSTR(R.DATUM_STORNA, 1, 4) AS INTEGER) > R.GODINA
            THEN CAST(SUBSTR(R.DATUM_STORNA, 1, 4) AS INTEGER) ELSE R.GODINA END,
       R.DATUM_STORNA, R.IRA, R.BROJ, R.STORNO, -1,
       COALESCE(P.NAZIV, ''), -R.UKUPNO
FROM IZNOSI_RACUNA_REDOM R
     LEFT JOIN PARTNERI P ON P.SIFRA = R."SIFRA PARTNERA"
WHERE R.STORNO <> 0;
