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
-- has been collected on it. Each invoice's lines and its collections are
-- summed along their indexes and then grouped once by the invoice's key,
-- so that the invoices meet their sums in one join of two whole sets: no
-- second join is left for a planner's estimate of the first to turn into
-- a loop over every invoice's collections for each invoice. An invoice
-- without lines is left out.
CREATE VIEW "Query računi i dugovi" AS
SELECT R.SKLADISTE AS "Skladište",
       R.IRA,
       R.GODINA AS Godina,
       R."BROJ RACUNA" AS Broj,
       R.DATUM AS Datum,
       R."DOSPIJECE RACUNA" AS "Dospijeće",
       S.UKUPNO AS Ukupno,
       S.NAPLACENO AS "Naplaćeno",
       S.UKUPNO - S.NAPLACENO AS Dug,
       R."SIFRA PARTNERA" AS "ŠIFRA KUPCA",
       P.NAZIV AS Kupac,
       R."UVJET PRODAJE"
FROM RACUNI R
INNER JOIN (SELECT X.SKLADISTE, X.IRA, X.GODINA, X.BROJ,
                   SUM(X.UKUPNO) AS UKUPNO, COALESCE(SUM(X.NAPLACENO), 0) AS NAPLACENO
            FROM (SELECT SKLADISTE, IRA, GODINA, BROJ_RACUNA AS BROJ, SUM(UKUPNO_) AS UKUPNO,
                         CAST(NULL AS REAL) AS NAPLACENO, 1 AS STAVAKA
                  FROM STAVKE_RACUNA
                  GROUP BY SKLADISTE, IRA, GODINA, BROJ_RACUNA
                  UNION ALL
                  SELECT "Skladište", IRA, Godina, "Broj računa", NULL, SUM(Iznos), 0
                  FROM NAPLATA
                  GROUP BY "Skladište", IRA, Godina, "Broj računa") X
            GROUP BY X.SKLADISTE, X.IRA, X.GODINA, X.BROJ
            HAVING SUM(X.STAVAKA) > 0) S
        ON S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA AND S.GODINA = R.GODINA AND S.BROJ = R."BROJ RACUNA"
LEFT JOIN PARTNERI P ON P.SIFRA = R."SIFRA PARTNERA"
WHERE R.STORNO = 0;

-- Each posted invoice with its lines' bases and taxes summed by rate, as
-- the book of outgoing invoices keeps them: every rate the books have known
-- has its pair of columns; a line of any other rate is summed under
-- OSTALO, so that the totals hold every line. Each invoice's sums are read
-- along its lines' index, so that a selection narrows the invoices before
-- any line is summed.
CREATE VIEW IZNOSI_RACUNA AS
SELECT R.SKLADISTE,
       R.IRA,
       R.GODINA,
       R."BROJ RACUNA" AS BROJ,
       R.DATUM,
       R."UVJET PRODAJE",
       R.STORNO,
       R."SIFRA PARTNERA",
       COALESCE((SELECT SUM(L.VRIJEDNOST_) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA
                 AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R."BROJ RACUNA"
                 AND ROUND(CAST(L."POREZ_%" AS NUMERIC), 2) = 0), 0) AS OSNOVICA0,
       COALESCE((SELECT SUM(L.VRIJEDNOST_) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA
                 AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R."BROJ RACUNA"
                 AND ROUND(CAST(L."POREZ_%" AS NUMERIC), 2) = 5), 0) AS OSNOVICA5,
       COALESCE((SELECT SUM(L.POREZ_IZNOS) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA
                 AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R."BROJ RACUNA"
                 AND ROUND(CAST(L."POREZ_%" AS NUMERIC), 2) = 5), 0) AS PDV5,
       COALESCE((SELECT SUM(L.VRIJEDNOST_) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA
                 AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R."BROJ RACUNA"
                 AND ROUND(CAST(L."POREZ_%" AS NUMERIC), 2) = 10), 0) AS OSNOVICA10,
       COALESCE((SELECT SUM(L.POREZ_IZNOS) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA
                 AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R."BROJ RACUNA"
                 AND ROUND(CAST(L."POREZ_%" AS NUMERIC), 2) = 10), 0) AS PDV10,
       COALESCE((SELECT SUM(L.VRIJEDNOST_) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA
                 AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R."BROJ RACUNA"
                 AND ROUND(CAST(L."POREZ_%" AS NUMERIC), 2) = 13), 0) AS OSNOVICA13,
       COALESCE((SELECT SUM(L.POREZ_IZNOS) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA
                 AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R."BROJ RACUNA"
                 AND ROUND(CAST(L."POREZ_%" AS NUMERIC), 2) = 13), 0) AS PDV13,
       COALESCE((SELECT SUM(L.VRIJEDNOST_) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA
                 AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R."BROJ RACUNA"
                 AND ROUND(CAST(L."POREZ_%" AS NUMERIC), 2) = 22), 0) AS OSNOVICA22,
       COALESCE((SELECT SUM(L.POREZ_IZNOS) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA
                 AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R."BROJ RACUNA"
                 AND ROUND(CAST(L."POREZ_%" AS NUMERIC), 2) = 22), 0) AS PDV22,
       COALESCE((SELECT SUM(L.VRIJEDNOST_) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA
                 AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R."BROJ RACUNA"
                 AND ROUND(CAST(L."POREZ_%" AS NUMERIC), 2) = 23), 0) AS OSNOVICA23,
       COALESCE((SELECT SUM(L.POREZ_IZNOS) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA
                 AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R."BROJ RACUNA"
                 AND ROUND(CAST(L."POREZ_%" AS NUMERIC), 2) = 23), 0) AS PDV23,
       COALESCE((SELECT SUM(L.VRIJEDNOST_) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA
                 AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R."BROJ RACUNA"
                 AND ROUND(CAST(L."POREZ_%" AS NUMERIC), 2) = 25), 0) AS OSNOVICA25,
       COALESCE((SELECT SUM(L.POREZ_IZNOS) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA
                 AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R."BROJ RACUNA"
                 AND ROUND(CAST(L."POREZ_%" AS NUMERIC), 2) = 25), 0) AS PDV25,
       COALESCE((SELECT SUM(L.VRIJEDNOST_) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA
                 AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R."BROJ RACUNA"
                 AND (ROUND(CAST(L."POREZ_%" AS NUMERIC), 2) NOT IN (0, 5, 10, 13, 22, 23, 25) OR L."POREZ_%" IS NULL)), 0) AS OSNOVICA_OSTALO,
       COALESCE((SELECT SUM(L.POREZ_IZNOS) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA
                 AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R."BROJ RACUNA"
                 AND (ROUND(CAST(L."POREZ_%" AS NUMERIC), 2) NOT IN (0, 5, 10, 13, 22, 23, 25) OR L."POREZ_%" IS NULL)), 0) AS PDV_OSTALO,
       COALESCE((SELECT SUM(L.VRIJEDNOST_) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA
                 AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R."BROJ RACUNA"), 0) AS OSNOVICA,
       COALESCE((SELECT SUM(L.POREZ_IZNOS) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA
                 AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R."BROJ RACUNA"), 0) AS PDV,
       COALESCE((SELECT SUM(L.UKUPNO_) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA
                 AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R."BROJ RACUNA"), 0) AS UKUPNO
FROM RACUNI R;

-- The book of outgoing invoices: one row per entry of UPISI_RACUNA with
-- its invoice's customer and sums. A cancelled invoice keeps its entry
-- under its number and date, and its counter-entry, with the sums of the
-- opposite sign on the date of the cancellation and under its own order
-- number, nets it in the period of the cancellation, as the VAT return
-- does.
CREATE VIEW "Query knjiga izlaznih računa5" AS
SELECT UPISI_RACUNA.SKLADISTE,
       UPISI_RACUNA.IRA,
       UPISI_RACUNA.GODINA,
       UPISI_RACUNA.BROJ,
       UPISI_RACUNA.DATUM,
       UPISI_RACUNA.RBR_IRA,
       K."UVJET PRODAJE",
       K.STORNO,
       UPISI_RACUNA.STORNO_UPIS,
       K."SIFRA PARTNERA",
       P.NAZIV AS KUPAC,
       P.OIB,
       UPISI_RACUNA.PREDZNAK * K.OSNOVICA0 AS OSNOVICA0,
       UPISI_RACUNA.PREDZNAK * K.OSNOVICA5 AS OSNOVICA5,
       UPISI_RACUNA.PREDZNAK * K.PDV5 AS PDV5,
       UPISI_RACUNA.PREDZNAK * K.OSNOVICA10 AS OSNOVICA10,
       UPISI_RACUNA.PREDZNAK * K.PDV10 AS PDV10,
       UPISI_RACUNA.PREDZNAK * K.OSNOVICA13 AS OSNOVICA13,
       UPISI_RACUNA.PREDZNAK * K.PDV13 AS PDV13,
       UPISI_RACUNA.PREDZNAK * K.OSNOVICA22 AS OSNOVICA22,
       UPISI_RACUNA.PREDZNAK * K.PDV22 AS PDV22,
       UPISI_RACUNA.PREDZNAK * K.OSNOVICA23 AS OSNOVICA23,
       UPISI_RACUNA.PREDZNAK * K.PDV23 AS PDV23,
       UPISI_RACUNA.PREDZNAK * K.OSNOVICA25 AS OSNOVICA25,
       UPISI_RACUNA.PREDZNAK * K.PDV25 AS PDV25,
       UPISI_RACUNA.PREDZNAK * K.OSNOVICA_OSTALO AS OSNOVICA_OSTALO,
       UPISI_RACUNA.PREDZNAK * K.PDV_OSTALO AS PDV_OSTALO,
       UPISI_RACUNA.PREDZNAK * K.OSNOVICA AS OSNOVICA,
       UPISI_RACUNA.PREDZNAK * K.PDV AS PDV,
       UPISI_RACUNA.PREDZNAK * K.UKUPNO AS UKUPNO
FROM UPISI_RACUNA
INNER JOIN IZNOSI_RACUNA K ON K.SKLADISTE = UPISI_RACUNA.SKLADISTE AND K.IRA = UPISI_RACUNA.IRA
                          AND K.GODINA = UPISI_RACUNA.GODINA_RACUNA AND K.BROJ = UPISI_RACUNA.BROJ
LEFT JOIN PARTNERI P ON P.SIFRA = K."SIFRA PARTNERA";

-- The same book with the retail receipts (the first sales condition) of a
-- day summed into one row, named by their first and last number. The
-- counter-entries of cancelled receipts stay rows of their own, on the
-- date of their cancellation.
CREATE VIEW "Query knjiga izlaznih računa6" AS
SELECT K.SKLADISTE, K.IRA, K.GODINA, K.DATUM, K.BROJ AS PRVI_BROJ, CAST(K.BROJ AS TEXT) AS BROJEVI, K.STORNO,
       K.STORNO_UPIS, K.KUPAC, K.OIB,
       K.OSNOVICA0, K.OSNOVICA5, K.PDV5, K.OSNOVICA10, K.PDV10, K.OSNOVICA13, K.PDV13, K.OSNOVICA22, K.PDV22,
       K.OSNOVICA23, K.PDV23, K.OSNOVICA25, K.PDV25, K.OSNOVICA_OSTALO, K.PDV_OSTALO, K.OSNOVICA, K.PDV,
       K.UKUPNO
FROM "Query knjiga izlaznih računa5" K
WHERE K."UVJET PRODAJE" <> 1 OR K.STORNO_UPIS <> 0
UNION ALL
SELECT K.SKLADISTE, K.IRA, K.GODINA, K.DATUM, MIN(K.BROJ),
       CAST(MIN(K.BROJ) AS TEXT) || '-' || CAST(MAX(K.BROJ) AS TEXT), 0, 0, 'Maloprodaja', NULL,
       SUM(K.OSNOVICA0), SUM(K.OSNOVICA5), SUM(K.PDV5), SUM(K.OSNOVICA10), SUM(K.PDV10), SUM(K.OSNOVICA13),
       SUM(K.PDV13), SUM(K.OSNOVICA22), SUM(K.PDV22), SUM(K.OSNOVICA23), SUM(K.PDV23), SUM(K.OSNOVICA25),
       SUM(K.PDV25), SUM(K.OSNOVICA_OSTALO), SUM(K.PDV_OSTALO), SUM(K.OSNOVICA), SUM(K.PDV), SUM(K.UKUPNO)
FROM IZNOSI_RACUNA K
WHERE K."UVJET PRODAJE" = 1
GROUP BY K.SKLADISTE, K.IRA, K.GODINA, K.DATUM;

-- The collections on outgoing invoices by their date, each with the
-- invoice's total and bases and taxes by rate (as the book sums them),
-- which the reports take in the share collected (IZNOSI_RACUNA, whose sums
-- are read along each invoice's lines' index, so that a period's
-- collections never sum the whole book first).
CREATE VIEW "Query knjiga izlaznih računa plaćeno N" AS
SELECT N."Skladište" AS "Skladiste", N.IRA, N.Godina AS GODINA, N.Datum AS "DATUM PLAĆANJA", N.Iznos AS "PLAĆENO",
       K.BROJ, K.DATUM, K."UVJET PRODAJE", P.NAZIV AS KUPAC, P.OIB, K.UKUPNO,
       CASE WHEN K.UKUPNO = 0 THEN 0 ELSE N.Iznos / K.UKUPNO END AS UDIO,
       K.OSNOVICA0, K.OSNOVICA5, K.PDV5, K.OSNOVICA10, K.PDV10, K.OSNOVICA13, K.PDV13, K.OSNOVICA22, K.PDV22,
       K.OSNOVICA23, K.PDV23, K.OSNOVICA25, K.PDV25, K.OSNOVICA_OSTALO, K.PDV_OSTALO
FROM NAPLATA N
INNER JOIN IZNOSI_RACUNA K ON K.SKLADISTE = N."Skladište" AND K.IRA = N.IRA AND K.GODINA = N.Godina
                          AND K.BROJ = N."Broj računa"
LEFT JOIN PARTNERI P ON P.SIFRA = K."SIFRA PARTNERA";

-- The same collections with those of retail receipts summed per day.
CREATE VIEW "Query knjiga izlaznih računa plaćeno maloprodaja sumarno N" AS
SELECT P."Skladiste", P.IRA, P."DATUM PLAĆANJA", CAST(P.BROJ AS TEXT) AS BROJEVI, P.DATUM, P.KUPAC, P.OIB,
       P.UKUPNO, P."PLAĆENO", P.UDIO, P.OSNOVICA0, P.OSNOVICA5, P.PDV5, P.OSNOVICA10, P.PDV10, P.OSNOVICA13,
       P.PDV13, P.OSNOVICA22, P.PDV22, P.OSNOVICA23, P.PDV23, P.OSNOVICA25, P.PDV25, P.OSNOVICA_OSTALO,
       P.PDV_OSTALO
FROM "Query knjiga izlaznih računa plaćeno N" P
WHERE P."UVJET PRODAJE" <> 1
UNION ALL
SELECT P."Skladiste", P.IRA, P."DATUM PLAĆANJA",
       CAST(MIN(P.BROJ) AS TEXT) || '-' || CAST(MAX(P.BROJ) AS TEXT), MIN(P.DATUM), 'Maloprodaja', NULL,
       SUM(P.UKUPNO), SUM(P."PLAĆENO"), 1, SUM(P.OSNOVICA0 * P.UDIO), SUM(P.OSNOVICA5 * P.UDIO),
       SUM(P.PDV5 * P.UDIO), SUM(P.OSNOVICA10 * P.UDIO), SUM(P.PDV10 * P.UDIO), SUM(P.OSNOVICA13 * P.UDIO),
       SUM(P.PDV13 * P.UDIO), SUM(P.OSNOVICA22 * P.UDIO), SUM(P.PDV22 * P.UDIO), SUM(P.OSNOVICA23 * P.UDIO),
       SUM(P.PDV23 * P.UDIO), SUM(P.OSNOVICA25 * P.UDIO), SUM(P.PDV25 * P.UDIO),
       SUM(P.OSNOVICA_OSTALO * P.UDIO), SUM(P.PDV_OSTALO * P.UDIO)
FROM "Query knjiga izlaznih računa plaćeno N" P
WHERE P."UVJET PRODAJE" = 1
GROUP BY P."Skladiste", P.IRA, P."DATUM PLAĆANJA";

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

-- The live outgoing invoices of a warehouse and year with their totals, day
-- by day, for the turnover book.
CREATE VIEW "Query knjiga prometa" AS
SELECT R.SKLADISTE, R.GODINA, R.DATUM, R.IRA, R."BROJ RACUNA" AS BROJ,
       COALESCE(P.NAZIV, '') AS KUPAC,
       COALESCE((SELECT SUM(L.UKUPNO_) FROM STAVKE_RACUNA L
                 WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA AND L.GODINA = R.GODINA
                   AND L.BROJ_RACUNA = R."BROJ RACUNA"), 0) AS IZNOS
FROM RACUNI R
     LEFT JOIN PARTNERI P ON P.SIFRA = R."SIFRA PARTNERA"
WHERE R.STORNO = 0;
