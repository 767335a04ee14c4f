-- Grids of the stock documents: the lines of a document being entered (by
-- the multiuser code of its owner) and the lines of a posted document (by
-- warehouse, year and number; the number may come as the text of the
-- window's number field). The shown columns come first; the key columns of
-- the line follow under their own names, for changing and deleting a row.

-- query: STAVKE_MEDUSKLADISNICE_PRIVREMENO
-- lines of the transfer being entered under one multiuser code; field 0 is
-- the line number (the only editable one), 4 and 5 the purchase price and
-- value, hidden from users who may not see purchase prices; lines taken
-- from a receiving note have no number and come first on every engine
SELECT S.RBR_STAVKE AS rbr,
       A.NAZIV AS artikal,
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       S.NABAVNA_CIJENA AS "nabavna cijena",
       S.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       S.CIJENA AS cijena,
       S.VRIJEDNOST AS vrijednost,
       S.ODREDISNA_CIJENA AS "odredišna cijena",
       S.ODREDISNA_VRIJEDNOST AS "odredišna vrijednost",
       S.MALOPRODAJNA_MARZA AS "marža %",
       A.OPIS AS "šifra",
       S.SKLADISTE, S.GODINA, S.BROJ_MEDUSKLADISNICE, S.SIFRA_ARTIKLA, S.BROJ_PRIMKE, S.Multiuser_sifra
FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.Multiuser_sifra = :MULTISIFRA
ORDER BY CASE WHEN S.RBR_STAVKE IS NULL THEN 0 ELSE 1 END, S.RBR_STAVKE, CROATIAN_KEY(A.NAZIV), S.BROJ_PRIMKE;

-- query: STAVKE_MEDUSKLADISNICE
-- lines of one posted transfer, laid out as the lines being entered; the
-- correction reads artikal, "broj primke" and "količina" of the chosen row;
-- lines without a number first, as above
SELECT S.RBR_STAVKE AS rbr,
       A.NAZIV AS artikal,
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       S.NABAVNA_CIJENA AS "nabavna cijena",
       S.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       S.CIJENA AS cijena,
       S.VRIJEDNOST AS vrijednost,
       S.ODREDISNA_CIJENA AS "odredišna cijena",
       S.ODREDISNA_VRIJEDNOST AS "odredišna vrijednost",
       S.MALOPRODAJNA_MARZA AS "marža %",
       A.OPIS AS "šifra",
       S.SKLADISTE, S.GODINA, S.BROJ_MEDUSKLADISNICE, S.SIFRA_ARTIKLA, S.BROJ_PRIMKE
FROM STAVKE_MEDUSKLADISNICA S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.SKLADISTE = :SIFRA_SKLADISTA AND S.GODINA = :QGodina
  AND S.BROJ_MEDUSKLADISNICE = :BROJ_MEDUSKLADISNICE
ORDER BY CASE WHEN S.RBR_STAVKE IS NULL THEN 0 ELSE 1 END, S.RBR_STAVKE, CROATIAN_KEY(A.NAZIV), S.BROJ_PRIMKE;

-- query: STAVKE_INVENTURA_PRIVREMENO_QUERY
-- the stock lots of the stock-taking being counted under one multiuser
-- code, with book and counted quantity and value
SELECT A.NAZIV AS artikal,
       A.OPIS AS "šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.N_CIJENA AS "nabavna cijena",
       S.V_CIJENA AS cijena,
       S.KNJIZNO_KOLICINA AS "knjižna količina",
       S.KNJIZNO_VRIJEDNOST AS "knjižna vrijednost",
       S.STVARNO_KOLICINA AS "stvarna količina",
       S.STVARNO_VRIJEDNOST AS "stvarna vrijednost",
       S.SKLADISTE, S.GODINA, S.BROJ_INVENTURE, S.SIFRA_ARTIKLA, S.BROJ_PRIMKE, S.Multiuser_sifra
FROM STAVKE_INVENTURA_PRIVREMENO S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.Multiuser_sifra = :MULTISIFRA
ORDER BY CROATIAN_KEY(A.NAZIV), S.BROJ_PRIMKE;

-- query: STAVKE_INVENTURA_QUERY
-- the counted lots of one posted stock-taking, laid out as while counting
SELECT A.NAZIV AS artikal,
       A.OPIS AS "šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.N_CIJENA AS "nabavna cijena",
       S.V_CIJENA AS cijena,
       S.KNJIZNO_KOLICINA AS "knjižna količina",
       S.KNJIZNO_VRIJEDNOST AS "knjižna vrijednost",
       S.STVARNO_KOLICINA AS "stvarna količina",
       S.STVARNO_VRIJEDNOST AS "stvarna vrijednost",
       S.SKLADISTE, S.GODINA, S.BROJ_INVENTURE, S.SIFRA_ARTIKLA, S.BROJ_PRIMKE
FROM STAVKE_INVENTURA S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.SKLADISTE = :SIFRA_SKLADISTA AND S.GODINA = :QGodina
  AND S.BROJ_INVENTURE = :BROJ_INVENTURE
ORDER BY CROATIAN_KEY(A.NAZIV), S.BROJ_PRIMKE;

-- query: STAVKE_RASHOD_PRIVREMENO
-- lines of the write-off being entered under one multiuser code
SELECT A.NAZIV AS artikal,
       A.OPIS AS "šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       S.NABAVNA_CIJENA AS "nabavna cijena",
       S.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       S.CIJENA AS cijena,
       S.VRIJEDNOST AS vrijednost,
       S.SKLADISTE, S.GODINA, S.BROJ_RASHODA, S.SIFRA_ARTIKLA, S.BROJ_PRIMKE, S.Multiuser_sifra
FROM STAVKE_RASHODA_PRIVREMENO S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.Multiuser_sifra = :MULTISIFRA
ORDER BY CROATIAN_KEY(A.NAZIV), S.BROJ_PRIMKE;

-- query: STAVKE_RASHOD
-- lines of one posted write-off
SELECT A.NAZIV AS artikal,
       A.OPIS AS "šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       S.NABAVNA_CIJENA AS "nabavna cijena",
       S.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       S.CIJENA AS cijena,
       S.VRIJEDNOST AS vrijednost,
       S.SKLADISTE, S.GODINA, S.BROJ_RASHODA, S.SIFRA_ARTIKLA, S.BROJ_PRIMKE
FROM STAVKE_RASHODA S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.SKLADISTE = :SIFRA_SKLADISTA AND S.GODINA = :QGodina
  AND S.BROJ_RASHODA = :BROJ_RASHODA
ORDER BY CROATIAN_KEY(A.NAZIV), S.BROJ_PRIMKE;

-- query: STAVKE_ODJAVE_PRIVREMENO
-- lines of the stock removal being entered under one multiuser code
SELECT A.NAZIV AS artikal,
       A.OPIS AS "šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       S.NABAVNA_CIJENA AS "nabavna cijena",
       S.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       S.CIJENA AS cijena,
       S.VRIJEDNOST AS vrijednost,
       S.SKLADISTE, S.GODINA, S.BROJ_ODJAVE, S.SIFRA_ARTIKLA, S.BROJ_PRIMKE, S.Multiuser_sifra
FROM STAVKE_ODJAVA_PRIVREMENO S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.Multiuser_sifra = :MULTISIFRA
ORDER BY CROATIAN_KEY(A.NAZIV), S.BROJ_PRIMKE;

-- query: STAVKE_ODJAVE
-- lines of one posted stock removal
SELECT A.NAZIV AS artikal,
       A.OPIS AS "šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       S.NABAVNA_CIJENA AS "nabavna cijena",
       S.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       S.CIJENA AS cijena,
       S.VRIJEDNOST AS vrijednost,
       S.SKLADISTE, S.GODINA, S.BROJ_ODJAVE, S.SIFRA_ARTIKLA, S.BROJ_PRIMKE
FROM STAVKE_ODJAVA S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.SKLADISTE = :SIFRA_SKLADISTA AND S.GODINA = :QGodina
  AND S.BROJ_ODJAVE = :BROJ_ODJAVE
ORDER BY CROATIAN_KEY(A.NAZIV), S.BROJ_PRIMKE;

-- query: STAVKE_IZDATNICE_PRIVREMENO
-- lines of the issue note being entered under one multiuser code; the
-- article's name comes first (the window widens the first column)
SELECT A.NAZIV AS artikal,
       A.OPIS AS "šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       S.NABAVNA_CIJENA AS "nabavna cijena",
       S.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       S.CIJENA AS cijena,
       S.VRIJEDNOST AS vrijednost,
       S.SKLADISTE, S.GODINA, S.BROJ, S.SIFRA_ARTIKLA, S.BROJ_PRIMKE, S.Multiuser_sifra
FROM STAVKE_IZDATNICA_PRIVREMENO S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.Multiuser_sifra = :MULTISIFRA
ORDER BY CROATIAN_KEY(A.NAZIV), S.BROJ_PRIMKE;

-- query: STAVKE_IZDATNICE
-- lines of one posted issue note
SELECT A.NAZIV AS artikal,
       A.OPIS AS "šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       S.NABAVNA_CIJENA AS "nabavna cijena",
       S.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       S.CIJENA AS cijena,
       S.VRIJEDNOST AS vrijednost,
       S.SKLADISTE, S.GODINA, S.BROJ, S.SIFRA_ARTIKLA, S.BROJ_PRIMKE
FROM STAVKE_IZDATNICA S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.SKLADISTE = :SIFRA_SKLADISTA AND S.GODINA = :QGodina
  AND S.BROJ = :BROJ_IZDATNICE
ORDER BY CROATIAN_KEY(A.NAZIV), S.BROJ_PRIMKE;

-- query: STAVKE_POVRATNICE_PRIVREMENO
-- lines of the return note being entered under one multiuser code
SELECT A.NAZIV AS artikal,
       A.OPIS AS "šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       S.NABAVNA_CIJENA AS "nabavna cijena",
       S.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       S.CIJENA AS cijena,
       S.VRIJEDNOST AS vrijednost,
       S.SKLADISTE, S.GODINA, S.BROJ, S.SIFRA_ARTIKLA, S.BROJ_PRIMKE, S.Multiuser_sifra
FROM STAVKE_POVRATNICA_PRIVREMENO S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.Multiuser_sifra = :MULTISIFRA
ORDER BY CROATIAN_KEY(A.NAZIV), S.BROJ_PRIMKE;

-- query: STAVKE_POVRATNICE
-- lines of one posted return note
SELECT A.NAZIV AS artikal,
       A.OPIS AS "šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       S.NABAVNA_CIJENA AS "nabavna cijena",
       S.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       S.CIJENA AS cijena,
       S.VRIJEDNOST AS vrijednost,
       S.SKLADISTE, S.GODINA, S.BROJ, S.SIFRA_ARTIKLA, S.BROJ_PRIMKE
FROM STAVKE_POVRATNICA S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.SKLADISTE = :SIFRA_SKLADISTA AND S.GODINA = :QGodina
  AND S.BROJ = :BROJ_POVRATNICE
ORDER BY CROATIAN_KEY(A.NAZIV), S.BROJ_PRIMKE;

-- query: STAVKE_NARUDZBENICE_PRIVREMENO_QUERY
-- lines of the purchase order being written under one multiuser code
SELECT A.NAZIV AS artikal,
       A.OPIS AS "šifra",
       A.JED_M AS "jed. mj.",
       S.KOLICINA AS "količina",
       S.SKLADISTE, S.GODINA, S.BROJ_NARUDZBENICE, S.SIFRA_ARTIKLA, S.Multiuser_sifra
FROM STAVKE_NARUDZBENICE_PRIVREMENO S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.Multiuser_sifra = :MULTISIFRA
ORDER BY CROATIAN_KEY(A.NAZIV);

-- query: STAVKE_NARUDZBENICE_QUERY
-- lines of one posted purchase order
SELECT A.NAZIV AS artikal,
       A.OPIS AS "šifra",
       A.JED_M AS "jed. mj.",
       S.KOLICINA AS "količina",
       S.SKLADISTE, S.GODINA, S.BROJ_NARUDZBENICE, S.SIFRA_ARTIKLA
FROM STAVKE_NARUDZBENICE S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.SKLADISTE = :SIFRA_SKLADISTA AND S.GODINA = :QGodina
  AND S.BROJ_NARUDZBENICE = :broj_narudzbenice_query
ORDER BY CROATIAN_KEY(A.NAZIV);

-- query: STAVKE_POVRATNICE_DOBAVLJACU_PRIVREMENO
-- lines of the return to a supplier being written under one multiuser code
SELECT A.NAZIV AS artikal,
       A.OPIS AS "šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       S.NABAVNA_CIJENA AS "nabavna cijena",
       S.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       S.CIJENA AS cijena,
       S.VRIJEDNOST AS vrijednost,
       S.SKLADISTE, S.GODINA, S.BROJ_POVRATNICE_DOBAVLJACU, S.SIFRA_ARTIKLA, S.BROJ_PRIMKE, S.Multiuser_sifra
FROM STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.Multiuser_sifra = :MULTISIFRA
ORDER BY CROATIAN_KEY(A.NAZIV), S.BROJ_PRIMKE;

-- query: STAVKE_POVRATNICE_DOBAVLJACU
-- lines of one posted return to a supplier
SELECT A.NAZIV AS artikal,
       A.OPIS AS "šifra",
       S.BROJ_PRIMKE AS "broj primke",
       S.KOLICINA AS "količina",
       S.NABAVNA_CIJENA AS "nabavna cijena",
       S.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       S.CIJENA AS cijena,
       S.VRIJEDNOST AS vrijednost,
       S.SKLADISTE, S.GODINA, S.BROJ_POVRATNICE_DOBAVLJACU, S.SIFRA_ARTIKLA, S.BROJ_PRIMKE
FROM STAVKE_POVRATNICA_DOBAVLJACIMA S
LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA
WHERE S.SKLADISTE = :SIFRA_SKLADISTA AND S.GODINA = :QGodina
  AND S.BROJ_POVRATNICE_DOBAVLJACU = :BROJ_POVRATNICE_DOBAVLJACU
ORDER BY CROATIAN_KEY(A.NAZIV), S.BROJ_PRIMKE;
