-- Stock documents other than receiving notes and sales: inter-warehouse and
-- retail transfers, stock-takings, write-offs, stock removals, issue and
-- return notes, purchase orders and returns to suppliers.
--
-- Each kind has a header keyed by warehouse, business year and number, its
-- posted lines, and the temporary lines of documents still being entered,
-- tagged with the multiuser code of their owner. Deleting a posted header
-- takes its lines with it: numbers are handed out again (highest + 1), so no
-- line may outlive its header. A line table's first columns are in the order
-- in which the postings copy them from the temporary lines; the tax group
-- and rate come after them and stay empty (Null) until the tax fill.

-------------------------------------------------------------------------------
-- Inter-warehouse transfers
-------------------------------------------------------------------------------

-- A posted transfer, kept in the warehouse the goods leave.
CREATE TABLE MEDUSKLADISNICE (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_MEDUSKLADISNICE    INTEGER NOT NULL,
    ODREDISNO_SKLADISTE     INTEGER DEFAULT 0,
    BROJ_ODREDISNE_PRIMKE   INTEGER DEFAULT 0,
    DATUM                   TEXT,
    RBR_TK                  INTEGER DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE)
);
-- The transfer that made a receiving note in the target warehouse, and the
-- transfers of one day between two warehouses (merging a day's transfers).
CREATE INDEX MEDUSKLADISNICE_OdredisnaPrimka
    ON MEDUSKLADISNICE (ODREDISNO_SKLADISTE, GODINA, BROJ_ODREDISNE_PRIMKE);
CREATE INDEX MEDUSKLADISNICE_OdredisteDatum
    ON MEDUSKLADISNICE (SKLADISTE, ODREDISNO_SKLADISTE, GODINA, DATUM);
CREATE INDEX MEDUSKLADISNICE_RBR_TK ON MEDUSKLADISNICE (SKLADISTE, GODINA, RBR_TK);

-- A line of a posted transfer: one article taken from one stock lot. A
-- transfer holds each article and lot once.
CREATE TABLE STAVKE_MEDUSKLADISNICA (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_MEDUSKLADISNICE    INTEGER NOT NULL,
    SIFRA_ARTIKLA           INTEGER NOT NULL,
    BROJ_PRIMKE             INTEGER NOT NULL,
    KOLICINA                REAL DEFAULT 0,
    NABAVNA_CIJENA          REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST      REAL DEFAULT 0,
    CIJENA                  REAL DEFAULT 0,
    VRIJEDNOST              REAL DEFAULT 0,
    ODREDISNA_CIJENA        REAL DEFAULT 0,
    ODREDISNA_VRIJEDNOST    REAL DEFAULT 0,
    MALOPRODAJNA_MARZA      REAL DEFAULT 0,
    RBR_STAVKE              INTEGER,
    GRUPA_POREZA            TEXT,
    "POREZ_%"               REAL,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, SIFRA_ARTIKLA, BROJ_PRIMKE),
    FOREIGN KEY (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE)
        REFERENCES MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE)
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
-- The lines taken from one lot; with the number, so that the planner
-- prefers it to the key also where each line's header is looked up.
CREATE INDEX STAVKE_MEDUSKLADISNICA_Lot
    ON STAVKE_MEDUSKLADISNICA (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, BROJ_MEDUSKLADISNICE);

-- A line of a transfer being entered (also of the automatic transfer of an
-- invoice or a till receipt). Each article and lot once per owner and
-- transfer number; no tax group until posted.
CREATE TABLE STAVKE_MEDUSKLADISNICA_PRIVREMENO (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_MEDUSKLADISNICE    INTEGER NOT NULL,
    SIFRA_ARTIKLA           INTEGER NOT NULL,
    BROJ_PRIMKE             INTEGER NOT NULL,
    KOLICINA                REAL DEFAULT 0,
    NABAVNA_CIJENA          REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST      REAL DEFAULT 0,
    CIJENA                  REAL DEFAULT 0,
    VRIJEDNOST              REAL DEFAULT 0,
    ODREDISNA_CIJENA        REAL DEFAULT 0,
    ODREDISNA_VRIJEDNOST    REAL DEFAULT 0,
    MALOPRODAJNA_MARZA      REAL DEFAULT 0,
    RBR_STAVKE              INTEGER,
    Multiuser_sifra         INTEGER NOT NULL,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, SIFRA_ARTIKLA, BROJ_PRIMKE, Multiuser_sifra)
);
CREATE INDEX STAVKE_MEDUSKLADISNICA_PRIVREMENO_Multiuser_sifra
    ON STAVKE_MEDUSKLADISNICA_PRIVREMENO (Multiuser_sifra);

-------------------------------------------------------------------------------
-- Retail transfers
-------------------------------------------------------------------------------

-- A retail transfer note.
CREATE TABLE MALOPRODAJNE_MEDUSKLADISNICE (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_MEDUSKLADISNICE    INTEGER NOT NULL,
    RBR_TK                  INTEGER DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE)
);
CREATE INDEX MALOPRODAJNE_MEDUSKLADISNICE_RBR_TK
    ON MALOPRODAJNE_MEDUSKLADISNICE (SKLADISTE, GODINA, RBR_TK);

-- A line of a retail transfer note: one article from one stock lot.
CREATE TABLE STAVKE_MALOPRODAJNE_MEDUSKLADISNICE (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_MEDUSKLADISNICE    INTEGER NOT NULL,
    SIFRA_ARTIKLA           INTEGER DEFAULT 0,
    BROJ_PRIMKE             INTEGER DEFAULT 0,
    KOLICINA                REAL DEFAULT 0,
    NABAVNA_CIJENA          REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST      REAL DEFAULT 0,
    CIJENA                  REAL DEFAULT 0,
    VRIJEDNOST              REAL DEFAULT 0,
    GRUPA_POREZA            TEXT,
    "POREZ_%"               REAL
);
CREATE INDEX STAVKE_MALOPRODAJNE_MEDUSKLADISNICE_Stavka
    ON STAVKE_MALOPRODAJNE_MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, SIFRA_ARTIKLA, BROJ_PRIMKE);
-- The lines taken from one lot, which follow a change of its prices; with
-- the number, so that the planner prefers it also where the transfer's
-- header is looked up for each line.
CREATE INDEX STAVKE_MALOPRODAJNE_MEDUSKLADISNICE_Lot
    ON STAVKE_MALOPRODAJNE_MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, BROJ_MEDUSKLADISNICE);

-- A line of a retail transfer note being entered.
CREATE TABLE STAVKE_MALOPRODAJNE_MEDUSKLADISNICE_PRIVREMENO (
    SKLADISTE               INTEGER DEFAULT 0,
    GODINA                  INTEGER DEFAULT 0,
    BROJ_MEDUSKLADISNICE    INTEGER DEFAULT 0,
    SIFRA_ARTIKLA           INTEGER DEFAULT 0,
    BROJ_PRIMKE             INTEGER DEFAULT 0,
    KOLICINA                REAL DEFAULT 0,
    NABAVNA_CIJENA          REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST      REAL DEFAULT 0,
    CIJENA                  REAL DEFAULT 0,
    VRIJEDNOST              REAL DEFAULT 0,
    Multiuser_sifra         INTEGER
);
CREATE INDEX STAVKE_MALOPRODAJNE_MEDUSKLADISNICE_PRIVREMENO_Multiuser_sifra
    ON STAVKE_MALOPRODAJNE_MEDUSKLADISNICE_PRIVREMENO (Multiuser_sifra);

-------------------------------------------------------------------------------
-- Stock-takings
-------------------------------------------------------------------------------

-- A posted stock-taking.
CREATE TABLE INVENTURE (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_INVENTURE          INTEGER NOT NULL,
    DATUM                   TEXT,
    RBR_TK                  INTEGER DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_INVENTURE)
);
CREATE INDEX INVENTURE_RBR_TK ON INVENTURE (SKLADISTE, GODINA, RBR_TK);

-- A counted stock lot of a posted stock-taking: book and counted quantity.
CREATE TABLE STAVKE_INVENTURA (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_INVENTURE          INTEGER NOT NULL,
    BROJ_PRIMKE             INTEGER DEFAULT 0,
    SIFRA_ARTIKLA           INTEGER DEFAULT 0,
    N_CIJENA                REAL DEFAULT 0,
    V_CIJENA                REAL DEFAULT 0,
    KNJIZNO_KOLICINA        REAL DEFAULT 0,
    KNJIZNO_VRIJEDNOST      REAL DEFAULT 0,
    STVARNO_KOLICINA        REAL DEFAULT 0,
    STVARNO_VRIJEDNOST      REAL DEFAULT 0,
    GRUPA_POREZA            TEXT,
    "POREZ_%"               REAL,
    FOREIGN KEY (SKLADISTE, GODINA, BROJ_INVENTURE)
        REFERENCES INVENTURE (SKLADISTE, GODINA, BROJ_INVENTURE)
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
CREATE INDEX STAVKE_INVENTURA_Stavka
    ON STAVKE_INVENTURA (SKLADISTE, GODINA, BROJ_INVENTURE, BROJ_PRIMKE, SIFRA_ARTIKLA);
-- The latest stock-taking of a lot (guards of deletions and cancellations).
CREATE INDEX STAVKE_INVENTURA_Lot
    ON STAVKE_INVENTURA (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, BROJ_INVENTURE);

-- The stock-taking being counted under a multiuser code: every lot of its
-- warehouse and year that was there when it began. The counted quantity of
-- a lot not counted yet is POSTAVLJENA_KOLICINA, or the lot's own when that
-- is null. The two values are the count's totals of counted quantities at
-- purchase and at wholesale prices, kept as lots are counted.
CREATE TABLE INVENTURE_PRIVREMENO (
    Multiuser_sifra         INTEGER NOT NULL,
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_INVENTURE          INTEGER NOT NULL,
    POSTAVLJENA_KOLICINA    REAL,
    NABAVNA_VRIJEDNOST      REAL DEFAULT 0,
    PRODAJNA_VRIJEDNOST     REAL DEFAULT 0,
    PRIMARY KEY (Multiuser_sifra)
);
-- A new lot finds the counts of its warehouse and year.
CREATE INDEX INVENTURE_PRIVREMENO_Skladiste ON INVENTURE_PRIVREMENO (SKLADISTE, GODINA);

-- A counted lot of a count being made, with the lot's quantity and prices
-- as it was first counted (the book). A row numbered 0 is a lot that came
-- after the count began, and so is no part of it. The columns are in the
-- order of the posted lines.
CREATE TABLE STAVKE_INVENTURA_PRIVREMENO (
    SKLADISTE               INTEGER DEFAULT 0,
    GODINA                  INTEGER DEFAULT 0,
    BROJ_INVENTURE          INTEGER DEFAULT 0,
    BROJ_PRIMKE             INTEGER DEFAULT 0,
    SIFRA_ARTIKLA           INTEGER DEFAULT 0,
    N_CIJENA                REAL DEFAULT 0,
    V_CIJENA                REAL DEFAULT 0,
    KNJIZNO_KOLICINA        REAL DEFAULT 0,
    KNJIZNO_VRIJEDNOST      REAL DEFAULT 0,
    STVARNO_KOLICINA        REAL DEFAULT 0,
    STVARNO_VRIJEDNOST      REAL DEFAULT 0,
    Multiuser_sifra         INTEGER
);
CREATE INDEX STAVKE_INVENTURA_PRIVREMENO_Multiuser_sifra
    ON STAVKE_INVENTURA_PRIVREMENO (Multiuser_sifra);
-- A lot of its owner's count, counted or come after it began: the line
-- dialog finds it, the count's lines join it to the lot.
CREATE INDEX STAVKE_INVENTURA_PRIVREMENO_Lot
    ON STAVKE_INVENTURA_PRIVREMENO (Multiuser_sifra, SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA);

-------------------------------------------------------------------------------
-- Write-offs
-------------------------------------------------------------------------------

-- A posted write-off; SITUACIJA 0 when it belongs to no situation.
CREATE TABLE RASHODI (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_RASHODA            INTEGER NOT NULL,
    DATUM                   TEXT,
    OPIS                    TEXT,
    SITUACIJA               INTEGER DEFAULT 0,
    RBR_TK                  INTEGER DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_RASHODA)
);
CREATE INDEX RASHODI_RBR_TK ON RASHODI (SKLADISTE, GODINA, RBR_TK);
CREATE INDEX RASHODI_SITUACIJA ON RASHODI (SKLADISTE, GODINA, SITUACIJA);

-- A line of a posted write-off: goods taken from one lot. The same lot may
-- stand on several lines.
CREATE TABLE STAVKE_RASHODA (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_RASHODA            INTEGER NOT NULL,
    SIFRA_ARTIKLA           INTEGER DEFAULT 0,
    BROJ_PRIMKE             INTEGER DEFAULT 0,
    KOLICINA                REAL DEFAULT 0,
    NABAVNA_CIJENA          REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST      REAL DEFAULT 0,
    CIJENA                  REAL DEFAULT 0,
    VRIJEDNOST              REAL DEFAULT 0,
    GRUPA_POREZA            TEXT,
    "POREZ_%"               REAL,
    FOREIGN KEY (SKLADISTE, GODINA, BROJ_RASHODA)
        REFERENCES RASHODI (SKLADISTE, GODINA, BROJ_RASHODA)
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
CREATE INDEX STAVKE_RASHODA_Dokument ON STAVKE_RASHODA (SKLADISTE, GODINA, BROJ_RASHODA);
CREATE INDEX STAVKE_RASHODA_Lot ON STAVKE_RASHODA (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA);

-- A line of a write-off being entered.
CREATE TABLE STAVKE_RASHODA_PRIVREMENO (
    SKLADISTE               INTEGER DEFAULT 0,
    GODINA                  INTEGER DEFAULT 0,
    BROJ_RASHODA            INTEGER DEFAULT 0,
    SIFRA_ARTIKLA           INTEGER DEFAULT 0,
    BROJ_PRIMKE             INTEGER DEFAULT 0,
    KOLICINA                REAL DEFAULT 0,
    NABAVNA_CIJENA          REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST      REAL DEFAULT 0,
    CIJENA                  REAL DEFAULT 0,
    VRIJEDNOST              REAL DEFAULT 0,
    Multiuser_sifra         INTEGER
);
CREATE INDEX STAVKE_RASHODA_PRIVREMENO_Multiuser_sifra
    ON STAVKE_RASHODA_PRIVREMENO (Multiuser_sifra);

-------------------------------------------------------------------------------
-- Stock removals (consignment warehouses)
-------------------------------------------------------------------------------

-- A posted stock removal.
CREATE TABLE ODJAVE (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_ODJAVE             INTEGER NOT NULL,
    DATUM                   TEXT,
    OPIS                    TEXT,
    RBR_TK                  INTEGER DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_ODJAVE)
);
CREATE INDEX ODJAVE_RBR_TK ON ODJAVE (SKLADISTE, GODINA, RBR_TK);

-- A line of a posted stock removal: goods taken from one lot.
CREATE TABLE STAVKE_ODJAVA (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_ODJAVE             INTEGER NOT NULL,
    SIFRA_ARTIKLA           INTEGER DEFAULT 0,
    BROJ_PRIMKE             INTEGER DEFAULT 0,
    KOLICINA                REAL DEFAULT 0,
    NABAVNA_CIJENA          REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST      REAL DEFAULT 0,
    CIJENA                  REAL DEFAULT 0,
    VRIJEDNOST              REAL DEFAULT 0,
    GRUPA_POREZA            TEXT,
    "POREZ_%"               REAL,
    FOREIGN KEY (SKLADISTE, GODINA, BROJ_ODJAVE)
        REFERENCES ODJAVE (SKLADISTE, GODINA, BROJ_ODJAVE)
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
CREATE INDEX STAVKE_ODJAVA_Dokument ON STAVKE_ODJAVA (SKLADISTE, GODINA, BROJ_ODJAVE);
CREATE INDEX STAVKE_ODJAVA_Lot ON STAVKE_ODJAVA (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA);

-- A line of a stock removal being entered.
CREATE TABLE STAVKE_ODJAVA_PRIVREMENO (
    SKLADISTE               INTEGER DEFAULT 0,
    GODINA                  INTEGER DEFAULT 0,
    BROJ_ODJAVE             INTEGER DEFAULT 0,
    SIFRA_ARTIKLA           INTEGER DEFAULT 0,
    BROJ_PRIMKE             INTEGER DEFAULT 0,
    KOLICINA                REAL DEFAULT 0,
    NABAVNA_CIJENA          REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST      REAL DEFAULT 0,
    CIJENA                  REAL DEFAULT 0,
    VRIJEDNOST              REAL DEFAULT 0,
    Multiuser_sifra         INTEGER
);
CREATE INDEX STAVKE_ODJAVA_PRIVREMENO_Multiuser_sifra
    ON STAVKE_ODJAVA_PRIVREMENO (Multiuser_sifra);

-------------------------------------------------------------------------------
-- Issue notes and return notes
-------------------------------------------------------------------------------

-- A posted issue note: goods out of stock lots without a sale.
CREATE TABLE IZDATNICE (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ                    INTEGER NOT NULL,
    DATUM                   TEXT,
    OPIS                    TEXT,
    SITUACIJA               INTEGER DEFAULT 0,
    RBR_TK                  INTEGER DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ)
);
CREATE INDEX IZDATNICE_RBR_TK ON IZDATNICE (SKLADISTE, GODINA, RBR_TK);
CREATE INDEX IZDATNICE_SITUACIJA ON IZDATNICE (SKLADISTE, GODINA, SITUACIJA);

-- A line of a posted issue note: goods taken from one lot.
CREATE TABLE STAVKE_IZDATNICA (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ                    INTEGER NOT NULL,
    SIFRA_ARTIKLA           INTEGER DEFAULT 0,
    BROJ_PRIMKE             INTEGER DEFAULT 0,
    KOLICINA                REAL DEFAULT 0,
    NABAVNA_CIJENA          REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST      REAL DEFAULT 0,
    CIJENA                  REAL DEFAULT 0,
    VRIJEDNOST              REAL DEFAULT 0,
    GRUPA_POREZA            TEXT,
    "POREZ_%"               REAL,
    FOREIGN KEY (SKLADISTE, GODINA, BROJ)
        REFERENCES IZDATNICE (SKLADISTE, GODINA, BROJ)
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
CREATE INDEX STAVKE_IZDATNICA_Dokument ON STAVKE_IZDATNICA (SKLADISTE, GODINA, BROJ);
CREATE INDEX STAVKE_IZDATNICA_Lot ON STAVKE_IZDATNICA (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA);

-- A line of an issue note being entered.
CREATE TABLE STAVKE_IZDATNICA_PRIVREMENO (
    SKLADISTE               INTEGER DEFAULT 0,
    GODINA                  INTEGER DEFAULT 0,
    BROJ                    INTEGER DEFAULT 0,
    SIFRA_ARTIKLA           INTEGER DEFAULT 0,
    BROJ_PRIMKE             INTEGER DEFAULT 0,
    KOLICINA                REAL DEFAULT 0,
    NABAVNA_CIJENA          REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST      REAL DEFAULT 0,
    CIJENA                  REAL DEFAULT 0,
    VRIJEDNOST              REAL DEFAULT 0,
    Multiuser_sifra         INTEGER
);
CREATE INDEX STAVKE_IZDATNICA_PRIVREMENO_Multiuser_sifra
    ON STAVKE_IZDATNICA_PRIVREMENO (Multiuser_sifra);

-- A posted return note: goods back into the lots they came from.
CREATE TABLE POVRATNICE (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ                    INTEGER NOT NULL,
    DATUM                   TEXT,
    OPIS                    TEXT,
    SITUACIJA               INTEGER DEFAULT 0,
    RBR_TK                  INTEGER DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ)
);
CREATE INDEX POVRATNICE_RBR_TK ON POVRATNICE (SKLADISTE, GODINA, RBR_TK);
CREATE INDEX POVRATNICE_SITUACIJA ON POVRATNICE (SKLADISTE, GODINA, SITUACIJA);

-- A line of a posted return note; a negative quantity takes goods out.
CREATE TABLE STAVKE_POVRATNICA (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ                    INTEGER NOT NULL,
    SIFRA_ARTIKLA           INTEGER DEFAULT 0,
    BROJ_PRIMKE             INTEGER DEFAULT 0,
    KOLICINA                REAL DEFAULT 0,
    NABAVNA_CIJENA          REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST      REAL DEFAULT 0,
    CIJENA                  REAL DEFAULT 0,
    VRIJEDNOST              REAL DEFAULT 0,
    GRUPA_POREZA            TEXT,
    "POREZ_%"               REAL,
    FOREIGN KEY (SKLADISTE, GODINA, BROJ)
        REFERENCES POVRATNICE (SKLADISTE, GODINA, BROJ)
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
CREATE INDEX STAVKE_POVRATNICA_Dokument ON STAVKE_POVRATNICA (SKLADISTE, GODINA, BROJ);
CREATE INDEX STAVKE_POVRATNICA_Lot ON STAVKE_POVRATNICA (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA);

-- A line of a return note being entered.
CREATE TABLE STAVKE_POVRATNICA_PRIVREMENO (
    SKLADISTE               INTEGER DEFAULT 0,
    GODINA                  INTEGER DEFAULT 0,
    BROJ                    INTEGER DEFAULT 0,
    SIFRA_ARTIKLA           INTEGER DEFAULT 0,
    BROJ_PRIMKE             INTEGER DEFAULT 0,
    KOLICINA                REAL DEFAULT 0,
    NABAVNA_CIJENA          REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST      REAL DEFAULT 0,
    CIJENA                  REAL DEFAULT 0,
    VRIJEDNOST              REAL DEFAULT 0,
    Multiuser_sifra         INTEGER
);
CREATE INDEX STAVKE_POVRATNICA_PRIVREMENO_Multiuser_sifra
    ON STAVKE_POVRATNICA_PRIVREMENO (Multiuser_sifra);

-------------------------------------------------------------------------------
-- Purchase orders (no stock effect)
-------------------------------------------------------------------------------

-- A posted purchase order to a supplier.
CREATE TABLE NARUDZBENICE (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_NARUDZBENICE       INTEGER NOT NULL,
    DATUM                   TEXT,
    SIFRA_PARTNERA          INTEGER DEFAULT 0,
    NACIN_PLACANJA          TEXT,
    UPOTREBA                TEXT,
    DODATNI_TEKST           TEXT,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_NARUDZBENICE)
);

-- A line of a posted order: an article and its quantity, each article once.
-- A copied order's lines come into the temporary lines column for column,
-- so the two tables keep these five columns in this order.
CREATE TABLE STAVKE_NARUDZBENICE (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_NARUDZBENICE       INTEGER NOT NULL,
    SIFRA_ARTIKLA           INTEGER NOT NULL,
    KOLICINA                REAL DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_NARUDZBENICE, SIFRA_ARTIKLA),
    FOREIGN KEY (SKLADISTE, GODINA, BROJ_NARUDZBENICE)
        REFERENCES NARUDZBENICE (SKLADISTE, GODINA, BROJ_NARUDZBENICE)
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);

-- A line of an order being written. An article stands once among the lines
-- of one owner, whatever number the line carries (lines copied from a posted
-- order keep its number until the posting renumbers them).
CREATE TABLE STAVKE_NARUDZBENICE_PRIVREMENO (
    SKLADISTE               INTEGER DEFAULT 0,
    GODINA                  INTEGER DEFAULT 0,
    BROJ_NARUDZBENICE       INTEGER DEFAULT 0,
    SIFRA_ARTIKLA           INTEGER DEFAULT 0,
    KOLICINA                REAL DEFAULT 0,
    Multiuser_sifra         INTEGER
);
CREATE UNIQUE INDEX STAVKE_NARUDZBENICE_PRIVREMENO_Artikal
    ON STAVKE_NARUDZBENICE_PRIVREMENO (Multiuser_sifra, SKLADISTE, GODINA, SIFRA_ARTIKLA);
CREATE INDEX STAVKE_NARUDZBENICE_PRIVREMENO_Multiuser_sifra
    ON STAVKE_NARUDZBENICE_PRIVREMENO (Multiuser_sifra);

-------------------------------------------------------------------------------
-- Returns to suppliers
-------------------------------------------------------------------------------

-- A posted return of goods to a supplier.
CREATE TABLE POVRATNICE_DOBAVLJACIMA (
    SKLADISTE                   INTEGER NOT NULL,
    GODINA                      INTEGER NOT NULL,
    BROJ_POVRATNICE_DOBAVLJACU  INTEGER NOT NULL,
    DATUM                       TEXT,
    SIFRA_DOBAVLJACA            INTEGER DEFAULT 0,
    OPIS                        TEXT,
    RBR_TK                      INTEGER DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_POVRATNICE_DOBAVLJACU)
);
CREATE INDEX POVRATNICE_DOBAVLJACIMA_RBR_TK ON POVRATNICE_DOBAVLJACIMA (SKLADISTE, GODINA, RBR_TK);

-- A lot returned to the supplier. The same lot may stand on several lines.
CREATE TABLE STAVKE_POVRATNICA_DOBAVLJACIMA (
    SKLADISTE                   INTEGER NOT NULL,
    GODINA                      INTEGER NOT NULL,
    BROJ_POVRATNICE_DOBAVLJACU  INTEGER NOT NULL,
    SIFRA_ARTIKLA               INTEGER DEFAULT 0,
    BROJ_PRIMKE                 INTEGER DEFAULT 0,
    KOLICINA                    REAL DEFAULT 0,
    NABAVNA_CIJENA              REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST          REAL DEFAULT 0,
    CIJENA                      REAL DEFAULT 0,
    VRIJEDNOST                  REAL DEFAULT 0,
    GRUPA_POREZA                TEXT,
    "POREZ_%"                   REAL,
    FOREIGN KEY (SKLADISTE, GODINA, BROJ_POVRATNICE_DOBAVLJACU)
        REFERENCES POVRATNICE_DOBAVLJACIMA (SKLADISTE, GODINA, BROJ_POVRATNICE_DOBAVLJACU)
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
CREATE INDEX STAVKE_POVRATNICA_DOBAVLJACIMA_Dokument
    ON STAVKE_POVRATNICA_DOBAVLJACIMA (SKLADISTE, GODINA, BROJ_POVRATNICE_DOBAVLJACU);
CREATE INDEX STAVKE_POVRATNICA_DOBAVLJACIMA_Lot
    ON STAVKE_POVRATNICA_DOBAVLJACIMA (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA);

-- A line of a return to a supplier being written; every acceptance adds a
-- line, also for a lot that is already on the return.
CREATE TABLE STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO (
    SKLADISTE                   INTEGER DEFAULT 0,
    GODINA                      INTEGER DEFAULT 0,
    BROJ_POVRATNICE_DOBAVLJACU  INTEGER DEFAULT 0,
    SIFRA_ARTIKLA               INTEGER DEFAULT 0,
    BROJ_PRIMKE                 INTEGER DEFAULT 0,
    KOLICINA                    REAL DEFAULT 0,
    NABAVNA_CIJENA              REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST          REAL DEFAULT 0,
    CIJENA                      REAL DEFAULT 0,
    VRIJEDNOST                  REAL DEFAULT 0,
    Multiuser_sifra             INTEGER
);
CREATE INDEX STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO_Multiuser_sifra
    ON STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO (Multiuser_sifra);
