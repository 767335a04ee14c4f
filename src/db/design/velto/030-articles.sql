-- Articles, article groups, services and what hangs on them: vehicle data,
-- additional data items, the articles a service consumes, returnable
-- packaging, partner price lists and the two label work tables.
--
-- Names, codes and barcodes compare without regard to letter case over all
-- Croatian letters: their unique indexes are on the Croatian key
-- (CROATIAN_KEY, written out by the template maker; see db/croatiankey.h),
-- which also gives the lists their Croatian order. Look-ups and list orders
-- name the key exactly so, to walk these indexes.

-- One row per article. Stock and prices live in the stock lots (NABAVE);
-- the article carries only its own price in a chosen currency.
CREATE TABLE ARTIKLI (
    SIFRA               INTEGER PRIMARY KEY AUTOINCREMENT,
    OPIS                TEXT,                           -- the code users see ("Šifra")
    NAZIV               TEXT NOT NULL,
    BARKOD              TEXT,
    BarCodeString       TEXT,                           -- Code 128 font text of BARKOD
    JED_M               TEXT NOT NULL DEFAULT 'kom',
    MIN_ZAL             REAL DEFAULT 0,
    GRUPA_A             INTEGER DEFAULT 0,              -- GRUPE_A.SIFRA
    GRUPA_P             INTEGER DEFAULT 0,              -- GRUPE_POREZA.SIFRA
    VALUTA              INTEGER DEFAULT 1,              -- VALUTE.SIFRA; 1 is the domestic currency
    CIJENA_U_VALUTI     REAL DEFAULT 0,
    NAPOMENA            TEXT,
    PAKOVANJE           REAL DEFAULT 1,
    "CARINA%"           REAL DEFAULT 0,
    REZERVIRANO         REAL DEFAULT 0,
    IZABRAN             INTEGER NOT NULL DEFAULT 0      -- selection mark of the pickers
);
CREATE UNIQUE INDEX ARTIKLI_NAZIV ON ARTIKLI (CROATIAN_KEY(NAZIV));
-- A code or barcode is optional; an article without one (Null or emptied
-- to '') never collides with another.
CREATE UNIQUE INDEX ARTIKLI_OPIS ON ARTIKLI (CROATIAN_KEY(OPIS)) WHERE OPIS IS NOT NULL AND OPIS <> '';
CREATE UNIQUE INDEX ARTIKLI_BARKOD ON ARTIKLI (CROATIAN_KEY(BARKOD)) WHERE BARKOD IS NOT NULL AND BARKOD <> '';
-- The order of the article list "po šifri i nazivu": code, then name.
CREATE INDEX ARTIKLI_OPIS_NAZIV ON ARTIKLI (CROATIAN_KEY(COALESCE(OPIS, '')), CROATIAN_KEY(NAZIV));
-- The article window's list in its orders, read from these indexes alone:
-- a hundred thousand articles are not each looked up in the table. By
-- name ("po nazivu", "po nazivu i šifri"); by code, then name ("po šifri i
-- nazivu"). Their condition holds for every article, and only a statement
-- that names it walks them: the till's list still reads the articles in
-- the table's order for their lots, and look-ups of a name its own index.
CREATE INDEX ARTIKLI_POPIS_NAZIV ON ARTIKLI (CROATIAN_KEY(NAZIV), NAZIV, OPIS) WHERE SIFRA IS NOT NULL;
CREATE INDEX ARTIKLI_POPIS_OPIS ON ARTIKLI (CROATIAN_KEY(COALESCE(OPIS, '')), CROATIAN_KEY(NAZIV), NAZIV, OPIS)
    WHERE SIFRA IS NOT NULL;

-- One row per article group, with the margins proposed for its articles.
CREATE TABLE GRUPE_A (
    SIFRA               INTEGER PRIMARY KEY AUTOINCREMENT,
    NAZIV               TEXT NOT NULL,
    VELEPRODAJNA_MARZA  REAL DEFAULT 0,
    MALOPRODAJNA_MARZA  REAL DEFAULT 0
);
-- Transfers between companies find a group by its name.
CREATE UNIQUE INDEX GRUPE_A_NAZIV ON GRUPE_A (CROATIAN_KEY(NAZIV));

-- One row per service. The columns stand in this order: the line entry
-- adds the built-in service 1 "Porezna osnovica 22%" by position when a
-- company lacks it.
CREATE TABLE USLUGE (
    SIFRA               INTEGER PRIMARY KEY AUTOINCREMENT,
    NAZIV               TEXT NOT NULL,
    JED_M               TEXT NOT NULL,
    CIJENA              REAL DEFAULT 0,
    GRUPA_P             INTEGER DEFAULT 0,              -- GRUPE_POREZA.SIFRA
    IZABRAN             INTEGER NOT NULL DEFAULT 0,
    TRAJANJE_MINUTA     REAL DEFAULT 0
);
CREATE UNIQUE INDEX USLUGE_NAZIV ON USLUGE (CROATIAN_KEY(NAZIV));
-- A new company holds no services (the year-end transfer copies them in
-- with their codes), yet code 1 belongs to the built-in tax-base service
-- in every company: the numbering of new services starts at 2.
INSERT INTO sqlite_sequence (name, seq) VALUES ('USLUGE', 1);

-- The articles that one unit of a service consumes.
CREATE TABLE USLUGE_SPECIFIKACIJA_ARTIKALA (
    USLUGA              INTEGER NOT NULL,               -- USLUGE.SIFRA
    ARTIKAL             INTEGER NOT NULL,               -- ARTIKLI.SIFRA
    KOLICINA            REAL DEFAULT 0,
    PRIMARY KEY (USLUGA, ARTIKAL)
);

-- Vehicle data of an article; the row's presence makes the article a
-- vehicle. Every column but SIFRA is free text, and copies between
-- databases select the columns in this order.
CREATE TABLE ARTIKLI_VOZILA (
    SIFRA                   INTEGER NOT NULL PRIMARY KEY,   -- ARTIKLI.SIFRA
    VRSTA_VOZILA            TEXT,
    MODEL                   TEXT,
    VERZIJA                 TEXT,
    BROJ_SASIJE             TEXT,
    BOJA                    TEXT,
    TEZINA_PRAZNOG_VOZILA   TEXT,
    OPREMA                  TEXT,
    GODINA_PROIZVODNJE      TEXT,
    KAROSERIJA_BROJ_VRATA   TEXT,
    MJESTA_ZA_SJEDENJE      TEXT,
    ZAPREMINA_MOTORA        TEXT,
    SNAGA_MOTORA            TEXT,
    NOSIVOST                TEXT,
    "ORDER"                 TEXT
);

-- The additional data items that an invoice line asks for an article, in
-- the order of Rbr.
CREATE TABLE ARTIKLI_KONFIGURACIJA_DODATNI_PODACI (
    Sifra               INTEGER NOT NULL,               -- ARTIKLI.SIFRA
    Rbr                 REAL NOT NULL DEFAULT 0,
    Naziv               TEXT,
    PRIMARY KEY (Sifra, Rbr)
);

-- One kind of returnable packaging (bottle, crate) and its deposit price.
CREATE TABLE AMBALAZA (
    SIFRA               INTEGER PRIMARY KEY AUTOINCREMENT,
    NAZIV               TEXT NOT NULL,
    JED_M               TEXT,
    CIJENA              REAL DEFAULT 0,
    BARKOD              TEXT
);
-- Deleting packaging lines and importing documents find a packaging by name.
CREATE UNIQUE INDEX AMBALAZA_NAZIV ON AMBALAZA (CROATIAN_KEY(NAZIV));
-- The packaging card finds a scanned packaging by its barcode.
CREATE INDEX AMBALAZA_BARKOD ON AMBALAZA (BARKOD);

-- Packaging that goes with each unit of an article. Nothing relies on a
-- tie being unique: readers add up all rows of an article.
CREATE TABLE ARTIKLI_AMBALAZA (
    Artikal             INTEGER DEFAULT 0,              -- ARTIKLI.SIFRA
    Ambalaza            INTEGER DEFAULT 0,              -- AMBALAZA.SIFRA
    Kolicina            REAL DEFAULT 0
);
CREATE INDEX ARTIKLI_AMBALAZA_Artikal ON ARTIKLI_AMBALAZA (Artikal);

-- One partner price list (PARTNERI.Cjenik names it). Names need not be
-- unique.
CREATE TABLE CJENICI (
    SIFRA               INTEGER PRIMARY KEY AUTOINCREMENT,
    NAZIV               TEXT
);
CREATE INDEX CJENICI_NAZIV ON CJENICI (CROATIAN_KEY(NAZIV), NAZIV);

-- Fixed price of one article in one price list, without tax, in a currency.
-- Copies of a list insert by position: keep the column order.
CREATE TABLE CJENICI_STAVKE_CIJENA (
    SIFRA_CJENIKA       INTEGER NOT NULL,               -- CJENICI.SIFRA
    SIFRA_ARTIKLA       INTEGER NOT NULL,               -- ARTIKLI.SIFRA
    CIJENA              REAL DEFAULT 0,
    VALUTA              INTEGER DEFAULT 0,              -- VALUTE.SIFRA
    PRIMARY KEY (SIFRA_CJENIKA, SIFRA_ARTIKLA)
);

-- Discount of one price list for one article group, and whether the
-- group's base price is the articles' own currency price. The row with list
-- 0 and group 0 is the general discount of the company; it has no CJENICI
-- row. Copies of a list insert by position: keep the column order.
CREATE TABLE CJENICI_STAVKE_RABATA (
    SIFRA_CJENIKA           INTEGER NOT NULL,           -- CJENICI.SIFRA, 0 = general
    SIFRA_GRUPE_ARTIKALA    INTEGER NOT NULL,           -- GRUPE_A.SIFRA, 0 = general
    RABAT                   REAL DEFAULT 0,
    CijenaValuta            INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (SIFRA_CJENIKA, SIFRA_GRUPE_ARTIKALA)
);

-- Work table of the shelf labels and importer's declarations of one
-- receiving note or price change: one row per whole package. Every fill
-- empties it first; a fill for declarations leaves Godina, Skladiste and
-- Cijena empty.
CREATE TABLE DEKLARACIJE (
    "Naziv robe"        TEXT,
    "Kataloški broj"    TEXT,
    "Proizvođač"        TEXT,
    "Datum primke"      TEXT,
    "Broj primke"       INTEGER DEFAULT 0,
    Godina              INTEGER,
    Skladiste           INTEGER,
    Cijena              REAL
);

-- Work table of the labels collected article by article: one row per label.
CREATE TABLE Deklaracije1 (
    "Naziv robe"        TEXT,
    "Kataloški broj"    TEXT,
    Cijena              REAL DEFAULT 0,
    Porez               REAL DEFAULT 0,
    Ukupno              REAL DEFAULT 0
);
