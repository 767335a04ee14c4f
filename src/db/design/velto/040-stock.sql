-- Stock: lots, the two trade books, receiving notes with their lines and
-- dependent costs, price changes, retail receiving notes and the records of
-- a change of tax group.

-- One stock lot: the goods of one article in a warehouse and year that came
-- in on one receiving note (FIFO), or the single lot with receiving-note
-- number 0 kept under "Prosječna cijena" and "Zadnja cijena".
-- KOLICINA_PRIVREMENO is the quantity still free for open document windows:
-- the quantity on hand less what their lines hold. A new lot starts with it
-- equal to KOLICINA, every receipt raises both, a line that takes goods
-- lowers it, and opening a document window resets it to KOLICINA on every
-- lot. Prices and quantities are kept unrounded. The column order is the
-- one the year-end transfer copies lots in.
CREATE TABLE NABAVE (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_PRIMKE             INTEGER NOT NULL,
    SIFRA_ARTIKLA           INTEGER NOT NULL,
    KOLICINA                REAL DEFAULT 0,
    KOLICINA_PRIVREMENO     REAL DEFAULT 0,
    "NABAVNA CIJENA"        REAL DEFAULT 0,
    "VELEPRODAJNA CIJENA"   REAL DEFAULT 0,
    MALOPRODAJNA_MARZA      REAL DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA)
);
-- Lots of one article: stock sums, lot lists and the lowest lot in stock.
CREATE INDEX NABAVE_ARTIKAL ON NABAVE (SKLADISTE, GODINA, SIFRA_ARTIKLA, BROJ_PRIMKE);
-- The lots holding goods of one article in a warehouse, whatever the year:
-- the till's list of articles in stock asks it of every article.
CREATE INDEX NABAVE_ZALIHA ON NABAVE (SKLADISTE, SIFRA_ARTIKLA) WHERE KOLICINA <> 0;

-- Wholesale trade book: one row per stock-changing document of a warehouse
-- and year, with the running value of the stock after it. RBR numbers the
-- rows of a warehouse and year 1, 2, 3, ... and is the clock of stock
-- events that document headers keep as RBR_TK, so it is never given twice.
CREATE TABLE TRGOVACKA_KNJIGA_VELEPRODAJE (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    RBR                     INTEGER NOT NULL,
    TIP_DOKUMENTA           TEXT,
    BROJ_DOKUMENTA          INTEGER DEFAULT 0,
    DATUM                   TEXT,
    OPIS                    TEXT,
    NABAVA_VRIJEDNOST       REAL DEFAULT 0,
    PRODAJA_VRIJEDNOST      REAL DEFAULT 0,
    PRODAJA_POREZ           REAL DEFAULT 0,
    PRODAJA_UKUPNO          REAL DEFAULT 0,
    STANJE_ROBE             REAL DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, RBR)
);
-- The row of one document. Not unique: cancelled invoices of two books
-- with the same number each leave a "STORNO RAČUNA" row.
CREATE INDEX TRGOVACKA_KNJIGA_VELEPRODAJE_SKLADISTE_TIP_GODINA_BROJ
    ON TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, TIP_DOKUMENTA, GODINA, BROJ_DOKUMENTA);
-- A period of the book, as the inventory books select it.
CREATE INDEX TRGOVACKA_KNJIGA_VELEPRODAJE_Datum ON TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, DATUM);

-- Retail trade book: written only by its direct-entry window, with the tax
-- and total of the goods taken in besides those of the goods sold.
CREATE TABLE TRGOVACKA_KNJIGA_MALOPRODAJE (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    RBR                     INTEGER NOT NULL,
    TIP_DOKUMENTA           TEXT,
    BROJ_DOKUMENTA          INTEGER DEFAULT 0,
    DATUM                   TEXT,
    OPIS                    TEXT,
    NABAVA_VRIJEDNOST       REAL DEFAULT 0,
    NABAVA_POREZ            REAL DEFAULT 0,
    NABAVA_UKUPNO           REAL DEFAULT 0,
    PRODAJA_VRIJEDNOST      REAL DEFAULT 0,
    PRODAJA_POREZ           REAL DEFAULT 0,
    PRODAJA_UKUPNO          REAL DEFAULT 0,
    STANJE_ROBE             REAL DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, RBR)
);
CREATE INDEX TRGOVACKA_KNJIGA_MALOPRODAJE_SKLADISTE_TIP_GODINA_BROJ
    ON TRGOVACKA_KNJIGA_MALOPRODAJE (SKLADISTE, TIP_DOKUMENTA, GODINA, BROJ_DOKUMENTA);

-- Header of a posted receiving note. The number is unique per warehouse
-- and year over all three kinds: 1 purchase (from 1), 2 transfer or till
-- production (from 100001), 3 products of a work or rework order (from
-- 200001). A note without a supplier leaves [SIFRA DOBAVLJACA] empty.
-- IZMJENA_CIJENA is the number of the price change posted with the note,
-- 0 for none.
CREATE TABLE PRIMKE (
    SKLADISTE                       INTEGER NOT NULL,
    GODINA                          INTEGER NOT NULL,
    "BROJ PRIMKE"                   INTEGER NOT NULL,
    DATUM                           TEXT,
    "SIFRA DOBAVLJACA"              INTEGER,
    "DOKUMENT DOBAVLJACA"           TEXT,
    "DATUM DOKUMENTA DOBAVLJACA"    TEXT,
    RBR_TK                          INTEGER DEFAULT 0,
    SkladisnaMetoda                 TEXT,
    VALUTA                          INTEGER DEFAULT 0,
    DATUM_VALUTE                    TEXT,
    TIP_PRIMKE                      INTEGER DEFAULT 0,
    IZMJENA_CIJENA                  INTEGER DEFAULT 0,
    RBR_KNJIGE_POPISA               INTEGER DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, "BROJ PRIMKE")
);
-- Numbering per kind of note.
CREATE INDEX PRIMKE_TIP_PRIMKE ON PRIMKE (SKLADISTE, GODINA, TIP_PRIMKE, "BROJ PRIMKE");
-- A cancelled note is known by its storno note, whose supplier's document
-- begins "Storno primke <number>-".
CREATE INDEX PRIMKE_DOKUMENT_DOBAVLJACA ON PRIMKE (SKLADISTE, GODINA, "DOKUMENT DOBAVLJACA");

-- Lines of posted receiving notes: an article ("ART") or returnable
-- packaging received with it ("AMB", SIFRA is then the packaging's code).
-- A note holds an article once; the same packaging may come on two lines.
-- GRUPA_POREZA and [POREZ_%] stay empty until the posting fills them from
-- the article's tax group. Deleting or renumbering a header takes its lines
-- with it.
CREATE TABLE STAVKE_PRIMKI (
    SKLADISTE                   INTEGER NOT NULL,
    GODINA                      INTEGER NOT NULL,
    BROJ_PRIMKE                 INTEGER NOT NULL,
    TIP_STAVKE                  TEXT,
    SIFRA                       INTEGER,
    KOLICINA                    REAL DEFAULT 0,
    FAKTURNA_CIJENA             REAL DEFAULT 0,
    FAKTURNA_VRIJEDNOST         REAL DEFAULT 0,
    "RABAT_%"                   REAL DEFAULT 0,
    RABAT_IZNOS                 REAL DEFAULT 0,
    NETTO_FAKTURNA_CIJENA       REAL DEFAULT 0,
    NETTO_FAKTURNA_VRIJEDNOST   REAL DEFAULT 0,
    "CARINA_%"                  REAL DEFAULT 0,
    CARINA_IZNOS                REAL DEFAULT 0,
    "SPEDICIJA_%"               REAL DEFAULT 0,
    SPEDICIJA_IZNOS             REAL DEFAULT 0,
    "ZTR_%"                     REAL DEFAULT 0,
    ZTR_IZNOS                   REAL DEFAULT 0,
    NABAVNA_CIJENA              REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST          REAL DEFAULT 0,
    "RUC_%"                     REAL DEFAULT 0,
    RUC_IZNOS                   REAL DEFAULT 0,
    CIJENA                      REAL DEFAULT 0,
    VRIJEDNOST                  REAL DEFAULT 0,
    MALOPRODAJNA_MARZA          REAL DEFAULT 0,
    RBR_STAVKE                  INTEGER,
    GRUPA_POREZA                TEXT,
    "POREZ_%"                   REAL DEFAULT 0,
    FOREIGN KEY (SKLADISTE, GODINA, BROJ_PRIMKE)
        REFERENCES PRIMKE (SKLADISTE, GODINA, "BROJ PRIMKE")
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
-- A second line of the same article on one note is refused; the entry
-- dialogs report it as "Ova stavka je već upisana.".
CREATE UNIQUE INDEX STAVKE_PRIMKI_ARTIKAL
    ON STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA) WHERE TIP_STAVKE = 'ART';
CREATE INDEX STAVKE_PRIMKI_PRIMKA ON STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, RBR_STAVKE);
-- The notes that brought an article, in the order of stock events.
CREATE INDEX STAVKE_PRIMKI_SIFRA ON STAVKE_PRIMKI (SKLADISTE, GODINA, SIFRA, TIP_STAVKE);
-- An article's lines in every warehouse and year: the kept sums by tax
-- group move them when the article's group changes.
CREATE INDEX STAVKE_PRIMKI_PoArtiklu ON STAVKE_PRIMKI (SIFRA) WHERE TIP_STAVKE = 'ART';

-- Lines of a receiving note not yet posted, of the program instance or
-- window whose multiuser code they carry: the note being entered, a
-- cancelling copy, the note a transfer builds in the target warehouse and
-- the products of work orders, rework orders and the till's production.
-- The same line columns as STAVKE_PRIMKI without the tax columns, in the
-- same order. An article comes once per note and code, so making the same
-- composite article twice under one code is refused as well.
CREATE TABLE STAVKE_PRIMKE_PRIVREMENO (
    SKLADISTE                   INTEGER,
    GODINA                      INTEGER,
    BROJ_PRIMKE                 INTEGER,
    TIP_STAVKE                  TEXT,
    SIFRA                       INTEGER,
    KOLICINA                    REAL DEFAULT 0,
    FAKTURNA_CIJENA             REAL DEFAULT 0,
    FAKTURNA_VRIJEDNOST         REAL DEFAULT 0,
    "RABAT_%"                   REAL DEFAULT 0,
    RABAT_IZNOS                 REAL DEFAULT 0,
    NETTO_FAKTURNA_CIJENA       REAL DEFAULT 0,
    NETTO_FAKTURNA_VRIJEDNOST   REAL DEFAULT 0,
    "CARINA_%"                  REAL DEFAULT 0,
    CARINA_IZNOS                REAL DEFAULT 0,
    "SPEDICIJA_%"               REAL DEFAULT 0,
    SPEDICIJA_IZNOS             REAL DEFAULT 0,
    "ZTR_%"                     REAL DEFAULT 0,
    ZTR_IZNOS                   REAL DEFAULT 0,
    NABAVNA_CIJENA              REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST          REAL DEFAULT 0,
    "RUC_%"                     REAL DEFAULT 0,
    RUC_IZNOS                   REAL DEFAULT 0,
    CIJENA                      REAL DEFAULT 0,
    VRIJEDNOST                  REAL DEFAULT 0,
    MALOPRODAJNA_MARZA          REAL DEFAULT 0,
    RBR_STAVKE                  INTEGER,
    Multiuser_sifra             INTEGER
);
CREATE UNIQUE INDEX STAVKE_PRIMKE_PRIVREMENO_ARTIKAL
    ON STAVKE_PRIMKE_PRIVREMENO (Multiuser_sifra, SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA)
    WHERE TIP_STAVKE = 'ART';
CREATE INDEX STAVKE_PRIMKE_PRIVREMENO_Multiuser_sifra
    ON STAVKE_PRIMKE_PRIVREMENO (Multiuser_sifra, SKLADISTE, GODINA, RBR_STAVKE);

-- Named dependent costs typed for a posted receiving note, numbered 1..n
-- in the order typed. They go with the note's header.
CREATE TABLE PRIMKE_ZAVISNI_TROSKOVI (
    SKLADISTE       INTEGER NOT NULL,
    GODINA          INTEGER NOT NULL,
    "BROJ PRIMKE"   INTEGER NOT NULL,
    RBR             INTEGER NOT NULL,
    Opis            TEXT,
    Iznos           REAL DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, "BROJ PRIMKE", RBR),
    FOREIGN KEY (SKLADISTE, GODINA, "BROJ PRIMKE")
        REFERENCES PRIMKE (SKLADISTE, GODINA, "BROJ PRIMKE")
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);

-- A receiving note or delivery note brought in from another installation's
-- transfer package: who sent it (the sender's OIB; "|" and the company name
-- for a sender without one, and "OIB|name" in records of before), the
-- sender's warehouse by name, the year and the sender's number, and the
-- warehouse and number it was posted under here. While that document still
-- stands, the same note brought in again is refused.
CREATE TABLE DONESENI_DOKUMENTI (
    VRSTA                   TEXT NOT NULL,  -- "PRIMKA" or "OTPREMNICA"
    POSILJATELJ             TEXT NOT NULL,
    SKLADISTE_POSILJATELJA  TEXT NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_POSILJATELJA       INTEGER NOT NULL,
    SKLADISTE               INTEGER NOT NULL,
    BROJ                    INTEGER NOT NULL,
    PRIMARY KEY (VRSTA, POSILJATELJ, SKLADISTE_POSILJATELJA, GODINA, BROJ_POSILJATELJA)
);

-- Header of a posted price change of a warehouse and year: typed by the
-- user, or made by the posting of a receiving note, an invoice, a till
-- receipt, a delivery note or a SPECIFIKACIJE document, whose number the link
-- columns hold (0 for none). Cancellation columns read "not cancelled" on
-- a new row.
CREATE TABLE IZMJENE_CIJENA (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_IZMJENE_CIJENA     INTEGER NOT NULL,
    DATUM                   TEXT,
    RBR_TK                  INTEGER DEFAULT 0,
    BROJ_PRIMKE             INTEGER DEFAULT 0,
    BROJ_RACUNA             INTEGER DEFAULT 0,
    BROJ_SPECIFIKACIJE      INTEGER DEFAULT 0,
    STORNO                  INTEGER NOT NULL DEFAULT 0,
    DATUM_STORNA            TEXT,
    RBR_STORNO_DOKUMENTA    INTEGER DEFAULT 0,
    STORNO_RBR_TK           INTEGER DEFAULT 0,
    RBR_KNJIGE_POPISA       INTEGER DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA)
);

-- Lines of posted price changes: one stock lot whose wholesale price
-- changed, with the quantity and the old and new price without tax.
-- Invoice corrections may write lines of change 0 (no header) and a
-- levelling change may hold one lot twice, so there is no unique key and
-- no relation to the header: deleting a header deletes its lines in the
-- same transaction. GRUPA_POREZA stays empty until a posting fills it.
CREATE TABLE STAVKE_IZMJENA_CIJENA (
    SKLADISTE               INTEGER,
    GODINA                  INTEGER,
    BROJ_IZMJENE_CIJENA     INTEGER,
    BROJ_PRIMKE             INTEGER,
    ARTIKAL                 INTEGER,
    KOLICINA                REAL DEFAULT 0,
    STARA_CIJENA            REAL DEFAULT 0,
    NOVA_CIJENA             REAL DEFAULT 0,
    GRUPA_POREZA            TEXT,
    "POREZ_%"               REAL DEFAULT 0
);
CREATE INDEX STAVKE_IZMJENA_CIJENA_IZMJENA
    ON STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, BROJ_PRIMKE, ARTIKAL);
-- The latest price change of a lot.
CREATE INDEX STAVKE_IZMJENA_CIJENA_LOT
    ON STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_PRIMKE, ARTIKAL, BROJ_IZMJENE_CIJENA);

-- Lines of a price change being entered, of one program instance or
-- window: the first eight columns of the posted lines plus the code. A lot
-- comes once per price change and code; the line dialog learns from the
-- refused row that the line is already entered.
CREATE TABLE STAVKE_IZMJENA_CIJENA_PRIVREMENO (
    SKLADISTE               INTEGER,
    GODINA                  INTEGER,
    BROJ_IZMJENE_CIJENA     INTEGER,
    BROJ_PRIMKE             INTEGER,
    ARTIKAL                 INTEGER,
    KOLICINA                REAL DEFAULT 0,
    STARA_CIJENA            REAL DEFAULT 0,
    NOVA_CIJENA             REAL DEFAULT 0,
    Multiuser_sifra         INTEGER
);
CREATE UNIQUE INDEX STAVKE_IZMJENA_CIJENA_PRIVREMENO_LOT
    ON STAVKE_IZMJENA_CIJENA_PRIVREMENO
       (Multiuser_sifra, SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, BROJ_PRIMKE, ARTIKAL);
CREATE INDEX STAVKE_IZMJENA_CIJENA_PRIVREMENO_Multiuser_sifra
    ON STAVKE_IZMJENA_CIJENA_PRIVREMENO (Multiuser_sifra);

-- Header of a retail receiving note. Only the year-end package empties it;
-- a sales document keeps the number of the retail note posted with it.
CREATE TABLE MALOPRODAJNE_PRIMKE (
    SKLADISTE       INTEGER NOT NULL,
    GODINA          INTEGER NOT NULL,
    "BROJ PRIMKE"   INTEGER NOT NULL,
    PRIMARY KEY (SKLADISTE, GODINA, "BROJ PRIMKE")
);

-- Lines of a retail receiving note being entered; only compacting clears
-- them by their multiuser code.
CREATE TABLE STAVKE_MALOPRODAJNE_PRIMKE_PRIVREMENO (
    Multiuser_sifra INTEGER
);
CREATE INDEX STAVKE_MALOPRODAJNE_PRIMKE_PRIVREMENO_Multiuser_sifra
    ON STAVKE_MALOPRODAJNE_PRIMKE_PRIVREMENO (Multiuser_sifra);

-- Record of a change of tax group, one per warehouse and change. RBR_TK is
-- the number the warehouse's next wholesale trade-book row will take; the
-- record writes no row of its own.
CREATE TABLE ZAPISNIK_POREZ (
    SKLADISTE       INTEGER NOT NULL,
    GODINA          INTEGER NOT NULL,
    BROJ            INTEGER NOT NULL,
    DATUM           TEXT,
    RBR_TK          INTEGER DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ)
);

-- Lines of such a record: each stock lot of the moved articles twice,
-- RBR 1 taken out at the old group's rate (negated quantity), RBR 2 taken
-- in at the new group's rate, both at the lot's wholesale price.
CREATE TABLE STAVKE_ZAPISNIKA_POREZ (
    SKLADISTE       INTEGER NOT NULL,
    GODINA          INTEGER NOT NULL,
    BROJ            INTEGER NOT NULL,
    BROJ_PRIMKE     INTEGER NOT NULL,
    ARTIKAL         INTEGER NOT NULL,
    RBR             INTEGER NOT NULL,
    KOLICINA        REAL DEFAULT 0,
    CIJENA          REAL DEFAULT 0,
    GRUPA_POREZA    TEXT,
    "POREZ_%"       REAL DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ, BROJ_PRIMKE, ARTIKAL, RBR)
);
