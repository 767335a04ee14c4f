-- Work orders and rework orders: the grids of the order windows.
-- "složeni artikal" of the rework queries is the product a line went into:
-- Null while no product has taken it (only such a line may be deleted),
-- 'uprosječeno' once its value was averaged over all products.

-- query: STAVKE_RADNOG_NALOGA
-- materials of one posted work order, for the materials grid of a work order opened for correction (purchase price and value at columns 2 and 3)
SELECT ARTIKLI.NAZIV AS "artikal",
       STAVKE_RADNIH_NALOGA.KOLICINA AS "količina",
       STAVKE_RADNIH_NALOGA.NABAVNA_CIJENA AS "nabavna cijena",
       STAVKE_RADNIH_NALOGA.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       STAVKE_RADNIH_NALOGA.PRODAJNA_CIJENA AS "prodajna cijena",
       STAVKE_RADNIH_NALOGA.PRODAJNA_VRIJEDNOST AS "prodajna vrijednost",
       ARTIKLI.OPIS AS "šifra",
       STAVKE_RADNIH_NALOGA.BROJ_PRIMKE AS "broj primke"
FROM STAVKE_RADNIH_NALOGA
     LEFT JOIN ARTIKLI ON STAVKE_RADNIH_NALOGA.SIFRA_ARTIKLA = ARTIKLI.SIFRA
WHERE STAVKE_RADNIH_NALOGA.SKLADISTE = :SIFRA_SKLADISTA
  AND STAVKE_RADNIH_NALOGA.GODINA = :QGodina
  AND STAVKE_RADNIH_NALOGA.BROJ_RADNOG_NALOGA = :BROJ_RADNOG_NALOGA
ORDER BY CROATIAN_KEY(ARTIKLI.NAZIV), STAVKE_RADNIH_NALOGA.BROJ_PRIMKE;

-- query: STAVKE_RADNOG_NALOGA_TROSKOVI
-- cost lines of one posted work order, for the costs grid of a work order opened for correction
SELECT STAVKE_RADNIH_NALOGA_TROSKOVI.OPIS AS "opis",
       STAVKE_RADNIH_NALOGA_TROSKOVI.KOLICINA AS "količina",
       STAVKE_RADNIH_NALOGA_TROSKOVI.CIJENA AS "cijena troška",
       STAVKE_RADNIH_NALOGA_TROSKOVI.VRIJEDNOST AS "vrijednost troška",
       ARTIKLI.NAZIV AS "složeni artikal"
FROM STAVKE_RADNIH_NALOGA_TROSKOVI
     LEFT JOIN ARTIKLI ON STAVKE_RADNIH_NALOGA_TROSKOVI.GOT_PR_SIFRA = ARTIKLI.SIFRA
WHERE STAVKE_RADNIH_NALOGA_TROSKOVI.SKLADISTE = :SIFRA_SKLADISTA
  AND STAVKE_RADNIH_NALOGA_TROSKOVI.GODINA = :QGodina
  AND STAVKE_RADNIH_NALOGA_TROSKOVI.BROJ_RADNOG_NALOGA = :BROJ_RADNOG_NALOGA
ORDER BY CROATIAN_KEY(ARTIKLI.NAZIV), CROATIAN_KEY(STAVKE_RADNIH_NALOGA_TROSKOVI.OPIS), STAVKE_RADNIH_NALOGA_TROSKOVI.OPIS;

-- query: STAVKE_RADNOG_NALOGA_DORADA_PRIVREMENO
-- consumed articles of the rework order in the making of one program instance (purchase price and value at columns 3 and 4; an unassigned line is found again by SIFRA_ARTIKLA and "broj primke")
SELECT ARTIKLI.NAZIV AS "artikal",
       ARTIKLI.OPIS AS "šifra",
       S.KOLICINA AS "količina",
       S.NABAVNA_CIJENA AS "nabavna cijena",
       S.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       S.PRODAJNA_CIJENA AS "prodajna cijena",
       S.PRODAJNA_VRIJEDNOST AS "prodajna vrijednost",
       S.BROJ_PRIMKE AS "broj primke",
       CASE WHEN COALESCE(S.GOT_PR_SIFRA, 0) = 0 THEN NULL
            WHEN S.GOT_PR_SIFRA = 1 THEN 'uprosječeno'
            ELSE COALESCE(PROIZVOD.NAZIV, CAST(S.GOT_PR_SIFRA AS TEXT)) END AS "složeni artikal",
       S.SIFRA_ARTIKLA
FROM STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO S
     LEFT JOIN ARTIKLI ON S.SIFRA_ARTIKLA = ARTIKLI.SIFRA
     LEFT JOIN ARTIKLI PROIZVOD ON S.GOT_PR_SIFRA = PROIZVOD.SIFRA
WHERE S.Multiuser_sifra = :MULTISIFRA
ORDER BY CROATIAN_KEY(ARTIKLI.NAZIV), S.BROJ_PRIMKE;

-- query: STAVKE_RADNOG_NALOGA_DORADA_USLUGE_PRIVREMENO
-- cost lines of the rework order in the making of one program instance
SELECT U.OPIS AS "opis",
       U.KOLICINA AS "količina",
       U.NABAVNA_CIJENA AS "nabavna cijena",
       U.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       CASE WHEN COALESCE(U.GOT_PR_SIFRA, 0) = 0 THEN NULL
            WHEN U.GOT_PR_SIFRA = 1 THEN 'uprosječeno'
            ELSE COALESCE(PROIZVOD.NAZIV, CAST(U.GOT_PR_SIFRA AS TEXT)) END AS "složeni artikal"
FROM STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO U
     LEFT JOIN ARTIKLI PROIZVOD ON U.GOT_PR_SIFRA = PROIZVOD.SIFRA
WHERE U.Multiuser_sifra = :MULTISIFRA
ORDER BY CROATIAN_KEY(U.OPIS), U.OPIS;

-- query: STAVKE_RADNOG_NALOGA_DORADA
-- consumed articles of one posted rework order, for a rework order opened for correction (purchase price and value at columns 3 and 4)
SELECT ARTIKLI.NAZIV AS "artikal",
       ARTIKLI.OPIS AS "šifra",
       S.KOLICINA AS "količina",
       S.NABAVNA_CIJENA AS "nabavna cijena",
       S.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       S.PRODAJNA_CIJENA AS "prodajna cijena",
       S.PRODAJNA_VRIJEDNOST AS "prodajna vrijednost",
       S.BROJ_PRIMKE AS "broj primke",
       CASE WHEN COALESCE(S.GOT_PR_SIFRA, 0) = 0 THEN NULL
            WHEN S.GOT_PR_SIFRA = 1 THEN 'uprosječeno'
            ELSE COALESCE(PROIZVOD.NAZIV, CAST(S.GOT_PR_SIFRA AS TEXT)) END AS "složeni artikal"
FROM STAVKE_RADNIH_NALOGA_DORADA S
     LEFT JOIN ARTIKLI ON S.SIFRA_ARTIKLA = ARTIKLI.SIFRA
     LEFT JOIN ARTIKLI PROIZVOD ON S.GOT_PR_SIFRA = PROIZVOD.SIFRA
WHERE S.SKLADISTE = :SIFRA_SKLADISTA
  AND S.GODINA = :QGodina
  AND S.BROJ_RADNOG_NALOGA = :BROJ_RADNOG_NALOGA
ORDER BY CROATIAN_KEY(ARTIKLI.NAZIV), S.BROJ_PRIMKE;

-- query: STAVKE_RADNOG_NALOGA_DORADA_USLUGE
-- cost lines of one posted rework order, for a rework order opened for correction
SELECT U.OPIS AS "opis",
       U.KOLICINA AS "količina",
       U.NABAVNA_CIJENA AS "nabavna cijena",
       U.NABAVNA_VRIJEDNOST AS "nabavna vrijednost",
       CASE WHEN COALESCE(U.GOT_PR_SIFRA, 0) = 0 THEN NULL
            WHEN U.GOT_PR_SIFRA = 1 THEN 'uprosječeno'
            ELSE COALESCE(PROIZVOD.NAZIV, CAST(U.GOT_PR_SIFRA AS TEXT)) END AS "složeni artikal"
FROM STAVKE_RADNIH_NALOGA_DORADA_USLUGE U
     LEFT JOIN ARTIKLI PROIZVOD ON U.GOT_PR_SIFRA = PROIZVOD.SIFRA
WHERE U.SKLADISTE = :SIFRA_SKLADISTA
  AND U.GODINA = :QGodina
  AND U.BROJ_RADNOG_NALOGA = :BROJ_RADNOG_NALOGA
ORDER BY CROATIAN_KEY(U.OPIS), U.OPIS;
