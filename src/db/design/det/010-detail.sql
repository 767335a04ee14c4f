-- The detail database of a company: till receipts kept one by one while
-- "Sumiranje maloprodajnih računa" is on. The till posts them here instead
-- of into RACUNI, STAVKE_RACUNA and NAPLATA of the company database; the
-- summing run later writes summary receipts from them into the company
-- database and marks them summed, deleting nothing.
--
-- The company database reaches these tables under the linked names
-- RACUNI_DETALJNO_LINKED, STAVKE_RACUNA_DETALJNO_LINKED and
-- NAPLATA_DETALJNO_LINKED, and under their own names. Each is the twin of
-- its company table, with the same column names and types.

-- A detailed till receipt: the header columns of RACUNI that the till
-- writes, numbered in a series of its own per warehouse, book and year.
CREATE TABLE RACUNI_DETALJNO (
    SKLADISTE                       INTEGER NOT NULL,
    IRA                             INTEGER NOT NULL,
    GODINA                          INTEGER NOT NULL,
    "BROJ RACUNA"                   INTEGER NOT NULL,
    SKIDA                           INTEGER NOT NULL DEFAULT 0,
    NAKNADNO_SKIDANJE               INTEGER NOT NULL DEFAULT 0,
    PLACENO                         INTEGER NOT NULL DEFAULT 0,
    DATUM                           TEXT,
    "SIFRA PARTNERA"                INTEGER DEFAULT 0,
    "UVJET PRODAJE"                 INTEGER DEFAULT 0,
    "ISPORUKA NAZIV"                TEXT,
    "ISPORUKA ADRESA"               TEXT,
    "ISPORUKA MJESTO"               TEXT,
    "DATUM ISPORUKE"                TEXT,
    "NACIN ISPORUKE"                TEXT,
    "ROBU PREUZEO"                  TEXT,
    NARUDZBENICA                    TEXT,
    OTPREMNICA                      TEXT,
    "ROK PLACANJA"                  INTEGER DEFAULT 0,
    "DOSPIJECE RACUNA"              TEXT,
    "NACIN PLACANJA"                TEXT,
    "POZIV NA BROJ"                 TEXT,
    "VEC PLACENO"                   REAL DEFAULT 0,
    "DODATNI TEKST"                 TEXT,
    ZIRO_RACUN                      TEXT,
    IZMJENA_CIJENA                  INTEGER DEFAULT 0,
    MALOPRODAJNA_MEDUSKLADISNICA    INTEGER DEFAULT 0,
    MALOPRODAJNA_PRIMKA             INTEGER DEFAULT 0,
    RBR_TK                          INTEGER DEFAULT 0,
    KORISNIK                        TEXT,
    DATUM_I_VRIJEME_KNJIZENJA       TEXT,
    -- already summed into a summary receipt of the company database
    SUMARNI                         INTEGER NOT NULL DEFAULT 0,
    STORNO                          INTEGER NOT NULL DEFAULT 0,
    DATUM_STORNA                    TEXT,
    PRIMARY KEY (SKLADISTE, IRA, GODINA, "BROJ RACUNA")
);
-- Receipts of a period (summing run, control tape).
CREATE INDEX RACUNI_DETALJNO_Datum ON RACUNI_DETALJNO (SKLADISTE, GODINA, DATUM);
-- The receipts not yet summed, which still owe their lots: the few of them
-- every posting that makes or recounts a lot asks, not the whole file.
CREATE INDEX RACUNI_DETALJNO_Nesumirani ON RACUNI_DETALJNO (SKLADISTE, GODINA) WHERE SUMARNI = 0;

-- A line of a detailed till receipt: the 25 columns of STAVKE_RACUNA, with
-- the same rule for repeated lines (an article and lot, a packaging kind
-- and the tax-base service 1 once; other services may repeat). Lines stay
-- with their receipt for good, so no relation to the header is kept.
CREATE TABLE STAVKE_RACUNA_DETALJNO (
    SKLADISTE               INTEGER NOT NULL,
    IRA                     INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_RACUNA             INTEGER NOT NULL,
    TIP_STAVKE              TEXT NOT NULL,
    SIFRA                   INTEGER NOT NULL,
    BROJ_PRIMKE             INTEGER NOT NULL,
    KOLICINA                REAL DEFAULT 0,
    NABAVNA_CIJENA          REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST      REAL DEFAULT 0,
    "RUC_%"                 REAL DEFAULT 0,
    RUC_IZNOS               REAL DEFAULT 0,
    CIJENA_BEZ_RABATA       REAL DEFAULT 0,
    VRIJEDNOST_BEZ_RABATA   REAL DEFAULT 0,
    "RABAT_%"               REAL DEFAULT 0,
    RABAT_IZNOS             REAL DEFAULT 0,
    CIJENA_                 REAL DEFAULT 0,
    VRIJEDNOST_             REAL DEFAULT 0,
    GRUPA_POREZA            TEXT,
    "POREZ_%"               REAL DEFAULT 0,
    POREZ_IZNOS             REAL DEFAULT 0,
    UKUPNO_                 REAL DEFAULT 0,
    TIP_OPOREZIVANJA        INTEGER DEFAULT 0,
    OPIS                    TEXT,
    RBR_STAVKE              INTEGER
);
CREATE UNIQUE INDEX STAVKE_RACUNA_DETALJNO_PrimaryKey
    ON STAVKE_RACUNA_DETALJNO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE)
    WHERE TIP_STAVKE <> 'USL' OR SIFRA = 1;
CREATE INDEX STAVKE_RACUNA_DETALJNO_Dokument
    ON STAVKE_RACUNA_DETALJNO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, RBR_STAVKE);

-- A payment of a detailed till receipt, by kind: the columns of NAPLATA.
-- No customer payment stands behind it, so "Sifra uplate" stays empty.
CREATE TABLE NAPLATA_DETALJNO (
    "Skladište"         INTEGER DEFAULT 0,
    IRA                 INTEGER DEFAULT 0,
    Godina              INTEGER,
    "Broj računa"       INTEGER,
    Tip                 TEXT,
    Datum               TEXT,
    "Opis dokumenta"    TEXT,
    Iznos               REAL DEFAULT 0,
    "Tip kartice"       INTEGER,
    "Sifra uplate"      INTEGER
);
CREATE INDEX NAPLATA_DETALJNO_Racun ON NAPLATA_DETALJNO ("Skladište", IRA, Godina, "Broj računa");
