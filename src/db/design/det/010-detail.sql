-- The detailed retail tables: till receipts kept one by one until the end
-- of day sums them into the company database.

CREATE TABLE RACUNI_DETALJNO (
    SKLADISTE       INTEGER NOT NULL,
    IRA             INTEGER NOT NULL,
    GODINA          INTEGER NOT NULL,
    "BROJ RACUNA"   INTEGER NOT NULL,
    DATUM           TEXT,
    IZNOS           REAL DEFAULT 0,
    PRIMARY KEY (SKLADISTE, IRA, GODINA, "BROJ RACUNA")
);

CREATE TABLE STAVKE_RACUNA_DETALJNO (
    SKLADISTE       INTEGER NOT NULL,
    IRA             INTEGER NOT NULL,
    GODINA          INTEGER NOT NULL,
    "BROJ RACUNA"   INTEGER NOT NULL,
    SIFRA_ARTIKLA   INTEGER,
    KOLICINA        REAL DEFAULT 0,
    CIJENA          REAL DEFAULT 0
);

CREATE TABLE NAPLATA_DETALJNO (
    SKLADISTE       INTEGER NOT NULL,
    IRA             INTEGER NOT NULL,
    GODINA          INTEGER NOT NULL,
    "BROJ RACUNA"   INTEGER NOT NULL,
    Tip             TEXT,
    IZNOS           REAL DEFAULT 0
);
