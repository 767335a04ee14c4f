-- Production: bills of materials, work orders and rework orders, with the
-- temporary lines of the order in the making and the store of unfinished
-- work orders.

-- ---------------------------------------------------------------------------
-- Bills of materials
-- ---------------------------------------------------------------------------

-- One bill of materials of a composite article. Readers take the first bill
-- found for an article, but an article may carry two (the window deletes
-- every bill of an article at once), so SIFRA_ARTIKLA is not unique.
-- Codes are never reused, so the parts and cost lines of a deleted bill,
-- which stay behind, never belong to a new one.
CREATE TABLE SASTAVNICE (
    SIFRA_SASTAVNICE    INTEGER PRIMARY KEY AUTOINCREMENT,
    SIFRA_ARTIKLA       INTEGER DEFAULT 0
);
CREATE INDEX SASTAVNICE_SIFRA_ARTIKLA ON SASTAVNICE (SIFRA_ARTIKLA);

-- One part of a bill: an article and its quantity in one unit of the
-- product. BROJ_PRIMKE is the preferred stock batch; Null means none, and
-- every number, 0 included, names a batch. The same article may stand on
-- two lines of one bill.
CREATE TABLE STAVKE_SASTAVNICA (
    SIFRA_SASTAVNICE    INTEGER DEFAULT 0,
    SIFRA_DIJELA        INTEGER DEFAULT 0,
    KOLICINA            REAL DEFAULT 0,
    BROJ_PRIMKE         INTEGER
);
CREATE INDEX STAVKE_SASTAVNICA_SIFRA_SASTAVNICE ON STAVKE_SASTAVNICA (SIFRA_SASTAVNICE);

-- One fixed cost line of a bill, per unit of the product; readers total the
-- stored VRIJEDNOST.
CREATE TABLE STAVKE_SASTAVNICA_TROSKOVI (
    SIFRA_SASTAVNICE    INTEGER DEFAULT 0,
    OPIS                TEXT,
    KOLICINA            REAL DEFAULT 0,
    CIJENA              REAL DEFAULT 0,
    VRIJEDNOST          REAL DEFAULT 0
);
CREATE INDEX STAVKE_SASTAVNICA_TROSKOVI_SIFRA_SASTAVNICE ON STAVKE_SASTAVNICA_TROSKOVI (SIFRA_SASTAVNICE);

-- ---------------------------------------------------------------------------
-- Work orders
-- ---------------------------------------------------------------------------

-- Header of a posted work order, numbered per warehouse (the one that gives
-- the materials) and year. Two instances posting the same number at once:
-- the key refuses the second header and that posting rolls back.
-- The description holds at most 255 characters; a correction window that
-- writes a longer one is refused by the database.
CREATE TABLE RADNI_NALOZI (
    SKLADISTE           INTEGER NOT NULL,
    GODINA              INTEGER NOT NULL,
    BROJ_RADNOG_NALOGA  INTEGER NOT NULL,
    OPIS                TEXT CHECK (length(OPIS) <= 255),
    DATUM               TEXT,
    SITUACIJA           INTEGER DEFAULT 0,
    RBR_TK              INTEGER DEFAULT 0,
    ODREDISNO_SKLADISTE INTEGER DEFAULT 0,
    BROJ_PRIMKE         INTEGER DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA)
);

-- One material of a posted work order: one article taken from one stock
-- row (NABAVE by SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA). The tax
-- group stays Null until the posting fills it. Cancelling the work order
-- deletes only the header; its lines go with it.
CREATE TABLE STAVKE_RADNIH_NALOGA (
    SKLADISTE           INTEGER DEFAULT 0,
    GODINA              INTEGER DEFAULT 0,
    BROJ_RADNOG_NALOGA  INTEGER DEFAULT 0,
    SIFRA_ARTIKLA       INTEGER DEFAULT 0,
    BROJ_PRIMKE         INTEGER DEFAULT 0,
    KOLICINA            REAL DEFAULT 0,
    NABAVNA_CIJENA      REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST  REAL DEFAULT 0,
    PRODAJNA_CIJENA     REAL DEFAULT 0,
    PRODAJNA_VRIJEDNOST REAL DEFAULT 0,
    GRUPA_POREZA        TEXT,
    "POREZ_%"           REAL DEFAULT 0,
    FOREIGN KEY (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA)
        REFERENCES RADNI_NALOZI (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA)
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
CREATE INDEX STAVKE_RADNIH_NALOGA_RADNI_NALOG
    ON STAVKE_RADNIH_NALOGA (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA);
CREATE INDEX STAVKE_RADNIH_NALOGA_NABAVA
    ON STAVKE_RADNIH_NALOGA (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA);
CREATE INDEX STAVKE_RADNIH_NALOGA_SIFRA_ARTIKLA ON STAVKE_RADNIH_NALOGA (SIFRA_ARTIKLA);

-- One cost line of a posted work order: a cost line of a product's bill
-- times the product's quantity, never merged. GOT_PR_SIFRA is the product
-- it belongs to.
CREATE TABLE STAVKE_RADNIH_NALOGA_TROSKOVI (
    SKLADISTE           INTEGER DEFAULT 0,
    GODINA              INTEGER DEFAULT 0,
    BROJ_RADNOG_NALOGA  INTEGER DEFAULT 0,
    OPIS                TEXT,
    KOLICINA            REAL DEFAULT 0,
    CIJENA              REAL DEFAULT 0,
    VRIJEDNOST          REAL DEFAULT 0,
    GOT_PR_SIFRA        INTEGER,
    FOREIGN KEY (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA)
        REFERENCES RADNI_NALOZI (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA)
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
CREATE INDEX STAVKE_RADNIH_NALOGA_TROSKOVI_RADNI_NALOG
    ON STAVKE_RADNIH_NALOGA_TROSKOVI (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA);

-- Materials of the work order in the making of one program instance
-- (Multiuser_sifra), also of the till's automatic work order. A later
-- product that takes the same article from the same stock row adds to the
-- existing row, so there is at most one row per warehouse, year, article,
-- stock row and code; the key refuses a second one ("Ova stavka je već
-- upisana."). The posting replaces BROJ_RADNOG_NALOGA.
CREATE TABLE STAVKE_RADNIH_NALOGA_PRIVREMENO (
    SKLADISTE           INTEGER DEFAULT 0,
    GODINA              INTEGER DEFAULT 0,
    BROJ_RADNOG_NALOGA  INTEGER DEFAULT 0,
    SIFRA_ARTIKLA       INTEGER DEFAULT 0,
    KOLICINA            REAL DEFAULT 0,
    NABAVNA_CIJENA      REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST  REAL DEFAULT 0,
    PRODAJNA_CIJENA     REAL DEFAULT 0,
    PRODAJNA_VRIJEDNOST REAL DEFAULT 0,
    BROJ_PRIMKE         INTEGER DEFAULT 0,
    Multiuser_sifra     INTEGER DEFAULT 0
);
CREATE INDEX STAVKE_RADNIH_NALOGA_PRIVREMENO_Multiuser_sifra
    ON STAVKE_RADNIH_NALOGA_PRIVREMENO (Multiuser_sifra);
CREATE UNIQUE INDEX STAVKE_RADNIH_NALOGA_PRIVREMENO_STAVKA
    ON STAVKE_RADNIH_NALOGA_PRIVREMENO (Multiuser_sifra, SIFRA_ARTIKLA, BROJ_PRIMKE, SKLADISTE, GODINA);

-- Cost lines of the work order in the making: each accepted product adds
-- the cost lines of its bill, never merged, so no key. GOT_PR_SIFRA lets
-- the removal of a product delete its cost lines.
CREATE TABLE STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO (
    SKLADISTE           INTEGER DEFAULT 0,
    GODINA              INTEGER DEFAULT 0,
    BROJ_RADNOG_NALOGA  INTEGER DEFAULT 0,
    OPIS                TEXT,
    KOLICINA            REAL DEFAULT 0,
    CIJENA              REAL DEFAULT 0,
    VRIJEDNOST          REAL DEFAULT 0,
    GOT_PR_SIFRA        INTEGER,
    Multiuser_sifra     INTEGER DEFAULT 0
);
CREATE INDEX STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO_Multiuser_sifra
    ON STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO (Multiuser_sifra);

-- Unfinished work orders kept for later: the window's header values and its
-- product, material and cost rows, each set as one persisted recordset
-- text. A work order is Dokument 'RADNI_NALOZI'; warehouse, year, kind and
-- number name one stored document.
CREATE TABLE OtvoreniDokumenti (
    Skladiste           INTEGER NOT NULL,
    Godina              INTEGER NOT NULL,
    Dokument            TEXT NOT NULL,
    Broj                INTEGER NOT NULL,
    Datum               TEXT,
    Opis                TEXT,
    OdredisnoSkladiste  INTEGER DEFAULT 0,
    Stavke1XML          TEXT,
    Stavke2XML          TEXT,
    Stavke3XML          TEXT,
    PRIMARY KEY (Skladiste, Godina, Dokument, Broj)
);

-- ---------------------------------------------------------------------------
-- Rework orders
-- ---------------------------------------------------------------------------

-- Header of a posted rework order, numbered per warehouse and year apart
-- from the work orders.
CREATE TABLE RADNI_NALOZI_DORADA (
    SKLADISTE           INTEGER NOT NULL,
    GODINA              INTEGER NOT NULL,
    BROJ_RADNOG_NALOGA  INTEGER NOT NULL,
    OPIS                TEXT,
    DATUM               TEXT,
    SITUACIJA           INTEGER DEFAULT 0,
    RBR_TK              INTEGER DEFAULT 0,
    ODREDISNO_SKLADISTE INTEGER DEFAULT 0,
    BROJ_PRIMKE         INTEGER DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA)
);

-- One article consumed by a posted rework order, from one stock row.
-- GOT_PR_SIFRA is the product it went into (1: averaged over all
-- products). The same article and stock row may stand on several lines
-- (one per product), so no key. Reversal deletes the header; its lines go
-- with it.
CREATE TABLE STAVKE_RADNIH_NALOGA_DORADA (
    SKLADISTE           INTEGER DEFAULT 0,
    GODINA              INTEGER DEFAULT 0,
    BROJ_RADNOG_NALOGA  INTEGER DEFAULT 0,
    SIFRA_ARTIKLA       INTEGER DEFAULT 0,
    BROJ_PRIMKE         INTEGER DEFAULT 0,
    KOLICINA            REAL DEFAULT 0,
    NABAVNA_CIJENA      REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST  REAL DEFAULT 0,
    PRODAJNA_CIJENA     REAL DEFAULT 0,
    PRODAJNA_VRIJEDNOST REAL DEFAULT 0,
    GOT_PR_SIFRA        INTEGER DEFAULT 0,
    GRUPA_POREZA        TEXT,
    "POREZ_%"           REAL DEFAULT 0,
    FOREIGN KEY (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA)
        REFERENCES RADNI_NALOZI_DORADA (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA)
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
CREATE INDEX STAVKE_RADNIH_NALOGA_DORADA_RADNI_NALOG
    ON STAVKE_RADNIH_NALOGA_DORADA (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA);
CREATE INDEX STAVKE_RADNIH_NALOGA_DORADA_NABAVA
    ON STAVKE_RADNIH_NALOGA_DORADA (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA);
CREATE INDEX STAVKE_RADNIH_NALOGA_DORADA_SIFRA_ARTIKLA ON STAVKE_RADNIH_NALOGA_DORADA (SIFRA_ARTIKLA);

-- One cost line (work, services, material bought for the job) of a posted
-- rework order, with the product it went into. Lines that were alike when
-- entered may both be posted once averaged, so no key.
CREATE TABLE STAVKE_RADNIH_NALOGA_DORADA_USLUGE (
    SKLADISTE           INTEGER DEFAULT 0,
    GODINA              INTEGER DEFAULT 0,
    BROJ_RADNOG_NALOGA  INTEGER DEFAULT 0,
    OPIS                TEXT,
    KOLICINA            REAL DEFAULT 0,
    NABAVNA_CIJENA      REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST  REAL DEFAULT 0,
    GOT_PR_SIFRA        INTEGER DEFAULT 0,
    FOREIGN KEY (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA)
        REFERENCES RADNI_NALOZI_DORADA (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA)
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
CREATE INDEX STAVKE_RADNIH_NALOGA_DORADA_USLUGE_RADNI_NALOG
    ON STAVKE_RADNIH_NALOGA_DORADA_USLUGE (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA);

-- Consumed articles of the rework order in the making of one program
-- instance. GOT_PR_SIFRA: 0 while no product has taken the line, then the
-- product's article code, or 1 once averaged. An article taken again from
-- the same stock row while the first line is still unassigned is refused
-- ("Ovaj artikal je već upisan."); once a product has taken a line the
-- same article and stock row may be entered for the next product.
CREATE TABLE STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO (
    SKLADISTE           INTEGER DEFAULT 0,
    GODINA              INTEGER DEFAULT 0,
    BROJ_RADNOG_NALOGA  INTEGER DEFAULT 0,
    SIFRA_ARTIKLA       INTEGER DEFAULT 0,
    BROJ_PRIMKE         INTEGER DEFAULT 0,
    KOLICINA            REAL DEFAULT 0,
    NABAVNA_CIJENA      REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST  REAL DEFAULT 0,
    PRODAJNA_CIJENA     REAL DEFAULT 0,
    PRODAJNA_VRIJEDNOST REAL DEFAULT 0,
    GOT_PR_SIFRA        INTEGER DEFAULT 0,
    Multiuser_sifra     INTEGER DEFAULT 0
);
CREATE INDEX STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO_Multiuser_sifra
    ON STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO (Multiuser_sifra);
CREATE UNIQUE INDEX STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO_STAVKA
    ON STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO (Multiuser_sifra, SIFRA_ARTIKLA, BROJ_PRIMKE, SKLADISTE, GODINA)
    WHERE GOT_PR_SIFRA = 0;

-- Cost lines of the rework order in the making, GOT_PR_SIFRA as above. A
-- line that repeats an unassigned line (same description, quantity and
-- price) is refused ("Ova stavka je već upisana.").
CREATE TABLE STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO (
    SKLADISTE           INTEGER DEFAULT 0,
    GODINA              INTEGER DEFAULT 0,
    BROJ_RADNOG_NALOGA  INTEGER DEFAULT 0,
    OPIS                TEXT,
    KOLICINA            REAL DEFAULT 0,
    NABAVNA_CIJENA      REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST  REAL DEFAULT 0,
    GOT_PR_SIFRA        INTEGER DEFAULT 0,
    Multiuser_sifra     INTEGER DEFAULT 0
);
CREATE INDEX STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO_Multiuser_sifra
    ON STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO (Multiuser_sifra);
CREATE UNIQUE INDEX STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO_STAVKA
    ON STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO (Multiuser_sifra, OPIS, KOLICINA, NABAVNA_CIJENA, SKLADISTE, GODINA)
    WHERE GOT_PR_SIFRA = 0;
