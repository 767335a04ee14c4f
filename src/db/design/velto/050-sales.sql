-- Sales documents of a company: outgoing invoices and till receipts, offers,
-- pro-forma invoices, delivery notes, reservations, specifikacije and
-- situations.
--
-- Invoices, offers and pro-formas are keyed by warehouse, book of outgoing
-- invoices (IRA), year and number; delivery notes, reservations,
-- specifikacije and situations by warehouse, year and number. The headers
-- write the number "BROJ RACUNA" with a blank, their lines BROJ_RACUNA with
-- an underscore. Deleting a posted header takes its lines with it: numbers
-- are handed out again (highest + 1), so no line may outlive its header.
--
-- Invoice, offer, pro-forma and delivery-note lines share one layout of 25
-- columns, in the order in which the postings copy them from the temporary
-- lines (STAVKE_RACUNA_PRIVREMENO) and back; a delivery note has no IRA and
-- holds its number in BROJ_OTPREMNICE. A document holds an article from one
-- stock lot once (an invoice made from delivery notes once per tax rate and
-- sales condition), and a packaging kind once per direction; a service may
-- stand on it several times (the till and the correction of a posted
-- document add it again as a new line, and a service under another tax
-- group is another line). The built-in tax-base service 1 of the used-
-- vehicle margin scheme counts once per document, like an article.
--
-- The detailed till receipts (RACUNI_DETALJNO and its lines and payments)
-- live in the detail database, see det/010-detail.sql.

-------------------------------------------------------------------------------
-- Outgoing invoices and till receipts
-------------------------------------------------------------------------------

-- A posted invoice or till receipt. The posting writes the columns up to
-- DATUM_I_VRIJEME_KNJIZENJA; the retail flags, the cancellation and the
-- order numbers of the book of outgoing invoices are set later by the
-- summing run, the cancellation and the book's order routine.
CREATE TABLE RACUNI (
    SKLADISTE                       INTEGER NOT NULL,
    IRA                             INTEGER NOT NULL,
    GODINA                          INTEGER NOT NULL,
    "BROJ RACUNA"                   INTEGER NOT NULL,
    SKIDA                           INTEGER NOT NULL DEFAULT 0,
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
    -- delivery-note reference: the notes invoiced ("12,15,16") or the
    -- receipt's own number
    OTPREMNICA                      TEXT,
    "ROK PLACANJA"                  INTEGER DEFAULT 0,
    "DOSPIJECE RACUNA"              TEXT,
    "NACIN PLACANJA"                TEXT,
    "POZIV NA BROJ"                 TEXT,
    "VEC PLACENO"                   REAL DEFAULT 0,
    "DODATNI TEKST"                 TEXT,
    ZIRO_RACUN                      TEXT,
    -- price change posted together with the invoice, 0 when none
    IZMJENA_CIJENA                  INTEGER DEFAULT 0,
    MALOPRODAJNA_MEDUSKLADISNICA    INTEGER DEFAULT 0,
    MALOPRODAJNA_PRIMKA             INTEGER DEFAULT 0,
    -- situation (SITUACIJE.BROJ) of the invoice, 0 when none
    SITUACIJA                       INTEGER DEFAULT 0,
    -- row of the wholesale trade book
    RBR_TK                          INTEGER DEFAULT 0,
    KORISNIK                        TEXT,
    DATUM_I_VRIJEME_KNJIZENJA       TEXT,
    -- goods still to be taken off stock (deferred deduction at the till)
    NAKNADNO_SKIDANJE               INTEGER NOT NULL DEFAULT 0,
    -- a summary receipt made from detailed till receipts
    SUMARNI                         INTEGER NOT NULL DEFAULT 0,
    STORNO                          INTEGER NOT NULL DEFAULT 0,
    DATUM_STORNA                    TEXT,
    STORNO_RBR_TK                   INTEGER DEFAULT 0,
    -- ordinal of the cancellation, one series with the cancelled
    -- specifikacije and price changes of the warehouse and year
    RBR_STORNO_DOKUMENTA            INTEGER DEFAULT 0,
    -- order numbers in the book of outgoing invoices of the invoice's own
    -- entry and of its cancellation entry
    RBR_IRA                         INTEGER DEFAULT 0,
    RBR_IRA_STORNO                  INTEGER DEFAULT 0,
    PRIMARY KEY (SKLADISTE, IRA, GODINA, "BROJ RACUNA")
);
-- Invoices of a customer (open invoices, payments, customer cards).
CREATE INDEX RACUNI_Partner ON RACUNI ("SIFRA PARTNERA", GODINA);
-- Invoices of a book of outgoing invoices (the register of their payments).
CREATE INDEX RACUNI_Knjiga ON RACUNI (IRA, GODINA, SKLADISTE, "BROJ RACUNA");
-- Receipts of a day (control tape, takings) and the book in date order.
CREATE INDEX RACUNI_Datum ON RACUNI (SKLADISTE, GODINA, DATUM);
-- The invoices of a book of outgoing invoices in date order, in the order
-- the book's sums group them, so that a period's invoices are summed as
-- they are read rather than sorted first.
CREATE INDEX RACUNI_KnjigaDatum ON RACUNI (SKLADISTE, IRA, GODINA, DATUM, "BROJ RACUNA", DATUM_STORNA);
-- The invoices of a book of outgoing invoices in the book's order, with
-- the number and date a print of it selects on, so that the book is read
-- in its order and each invoice tested before it is read.
CREATE INDEX RACUNI_KnjigaRbr ON RACUNI (SKLADISTE, IRA, GODINA, RBR_IRA, "BROJ RACUNA", DATUM);
-- Cancellations in their order.
CREATE INDEX RACUNI_Storno ON RACUNI (SKLADISTE, GODINA, RBR_STORNO_DOKUMENTA);
-- Cancellations of a period, whatever year their invoices are of (the
-- counter-entries of the books and reports of sales, the VAT return).
CREATE INDEX RACUNI_DatumStorna ON RACUNI (SKLADISTE, DATUM_STORNA);
-- Documents of a situation.
CREATE INDEX RACUNI_Situacija ON RACUNI (SKLADISTE, GODINA, SITUACIJA);
-- The invoice of a row of the wholesale trade book, and whether it was a
-- retail sale (the inventory book sums a day's retail invoices into one row).
CREATE INDEX RACUNI_RBR_TK ON RACUNI (SKLADISTE, GODINA, RBR_TK, "UVJET PRODAJE");
-- Till receipts whose goods leave stock at the end of the day.
CREATE INDEX RACUNI_NaknadnoSkidanje ON RACUNI (SKLADISTE, GODINA) WHERE NAKNADNO_SKIDANJE <> 0;

-- A line of a posted invoice or till receipt: an article from one stock lot
-- ("ART"), a service ("USL"), packaging issued ("AMB") or taken back
-- ("AMP", negative quantity). RBR_STAVKE is its place in the invoice, one
-- series over every kind.
CREATE TABLE STAVKE_RACUNA (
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
    RBR_STAVKE              INTEGER,
    FOREIGN KEY (SKLADISTE, IRA, GODINA, BROJ_RACUNA)
        REFERENCES RACUNI (SKLADISTE, IRA, GODINA, "BROJ RACUNA")
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
-- One line per article and lot at each place of the invoice, per packaging
-- kind and direction, and for the tax-base service 1; other services may
-- repeat (see the top). An invoice made from delivery notes holds an
-- article of one lot once for each tax rate and sales condition the notes
-- held it under, each at its own place; the window's lines of every other
-- invoice already hold it once. It replaces STAVKE_RACUNA_PrimaryKey, one
-- line per article and lot whatever its place, which a company made
-- before loses when it is opened.
CREATE UNIQUE INDEX STAVKE_RACUNA_Stavka
    ON STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE,
        (CASE WHEN TIP_STAVKE = 'ART' THEN COALESCE(RBR_STAVKE, 0) ELSE 0 END))
    WHERE TIP_STAVKE <> 'USL' OR SIFRA = 1;
CREATE INDEX STAVKE_RACUNA_Dokument ON STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, RBR_STAVKE);
-- Sales of an article or service, and of a stock lot.
CREATE INDEX STAVKE_RACUNA_Sifra ON STAVKE_RACUNA (TIP_STAVKE, SIFRA);
CREATE INDEX STAVKE_RACUNA_Lot ON STAVKE_RACUNA (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA);

-- The article lines of each receiving note (STAVKE 'STAVKE_PRIMKI', KNJIGA
-- 0) and invoice (STAVKE 'STAVKE_RACUNA', KNJIGA its IRA) summed by the tax
-- group of their articles, kept by the triggers of the lines and of
-- ARTIKLI (db/documenttaxsums.h): their number and their quantities at
-- purchase and at selling price.
CREATE TABLE DOKUMENTI_PO_GRUPAMA_POREZA (
    STAVKE                  TEXT NOT NULL,
    SKLADISTE               INTEGER NOT NULL,
    KNJIGA                  INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ                    INTEGER NOT NULL,
    GRUPA_P                 INTEGER NOT NULL,
    STAVKI                  INTEGER NOT NULL,
    NABAVNA                 REAL NOT NULL,
    PRODAJNA                REAL NOT NULL,
    PRIMARY KEY (STAVKE, SKLADISTE, KNJIGA, GODINA, BROJ, GRUPA_P)
);

-- A line of a sales document being entered (invoice, offer, pro-forma,
-- delivery note or till receipt), tagged with the multiuser code of the
-- window that holds it. Its first 25 columns are those of the posted lines.
CREATE TABLE STAVKE_RACUNA_PRIVREMENO (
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
    RBR_STAVKE              INTEGER,
    Multiuser_sifra         INTEGER NOT NULL
);
-- The key of the posted lines plus the window's code: a second line of the
-- same article and lot (or packaging kind, or tax-base service) in one
-- window is refused, whatever its tax group or line number.
CREATE UNIQUE INDEX STAVKE_RACUNA_PRIVREMENO_PrimaryKey
    ON STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, Multiuser_sifra)
    WHERE TIP_STAVKE <> 'USL' OR SIFRA = 1;
CREATE INDEX STAVKE_RACUNA_PRIVREMENO_Multiuser_sifra
    ON STAVKE_RACUNA_PRIVREMENO (Multiuser_sifra, SKLADISTE, GODINA, RBR_STAVKE);

-- An employee who performed a service of a posted invoice. The row names
-- the document and the service, not one line: several employees, and the
-- same employee again, may stand for one service. Detailed receipts keep
-- their employees here too, so a row need not have a header in RACUNI.
CREATE TABLE STAVKE_RACUNA_DJELATNICI (
    SKLADISTE       INTEGER NOT NULL,
    IRA             INTEGER NOT NULL,
    GODINA          INTEGER NOT NULL,
    BROJ_RACUNA     INTEGER NOT NULL,
    TIP_STAVKE      TEXT NOT NULL,
    SIFRA           INTEGER NOT NULL,
    BROJ_PRIMKE     INTEGER NOT NULL,
    DJELATNIK       INTEGER NOT NULL
);
CREATE INDEX STAVKE_RACUNA_DJELATNICI_Stavka
    ON STAVKE_RACUNA_DJELATNICI (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE);
CREATE INDEX STAVKE_RACUNA_DJELATNICI_Djelatnik ON STAVKE_RACUNA_DJELATNICI (DJELATNIK);

-- An employee of a service line being entered, under the window's code.
CREATE TABLE STAVKE_RACUNA_DJELATNICI_PRIVREMENO (
    SKLADISTE       INTEGER NOT NULL,
    IRA             INTEGER NOT NULL,
    GODINA          INTEGER NOT NULL,
    BROJ_RACUNA     INTEGER NOT NULL,
    TIP_STAVKE      TEXT NOT NULL,
    SIFRA           INTEGER NOT NULL,
    BROJ_PRIMKE     INTEGER NOT NULL,
    DJELATNIK       INTEGER NOT NULL,
    Multiuser_sifra INTEGER NOT NULL
);
CREATE INDEX STAVKE_RACUNA_DJELATNICI_PRIVREMENO_Multiuser_sifra
    ON STAVKE_RACUNA_DJELATNICI_PRIVREMENO (Multiuser_sifra);

-- One answer to an additional data item (a serial number and the like) of
-- one unit of a posted article line; RBR orders the answers within the
-- line. The posting copies the first ten columns of the temporary rows by
-- position, as they were entered, so a row need not match a posted line.
CREATE TABLE STAVKE_RACUNA_DODATNI_PODACI (
    SKLADISTE       INTEGER NOT NULL,
    IRA             INTEGER NOT NULL,
    GODINA          INTEGER NOT NULL,
    BROJ_RACUNA     INTEGER NOT NULL,
    TIP_STAVKE      TEXT NOT NULL,
    SIFRA           INTEGER NOT NULL,
    BROJ_PRIMKE     INTEGER NOT NULL,
    RBR             INTEGER DEFAULT 0,
    NAZIV           TEXT,
    VRIJEDNOST      TEXT
);
CREATE INDEX STAVKE_RACUNA_DODATNI_PODACI_Stavka
    ON STAVKE_RACUNA_DODATNI_PODACI (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, RBR);
-- Invoices that hold a given answer.
CREATE INDEX STAVKE_RACUNA_DODATNI_PODACI_Vrijednost ON STAVKE_RACUNA_DODATNI_PODACI (VRIJEDNOST);

-- An answer to an additional data item of an article line being entered,
-- under the window's code; the same ten columns, then the code.
CREATE TABLE STAVKE_RACUNA_DODATNI_PODACI_PRIVREMENO (
    SKLADISTE       INTEGER NOT NULL,
    IRA             INTEGER NOT NULL,
    GODINA          INTEGER NOT NULL,
    BROJ_RACUNA     INTEGER NOT NULL,
    TIP_STAVKE      TEXT NOT NULL,
    SIFRA           INTEGER NOT NULL,
    BROJ_PRIMKE     INTEGER NOT NULL,
    RBR             INTEGER DEFAULT 0,
    NAZIV           TEXT,
    VRIJEDNOST      TEXT,
    Multiuser_sifra INTEGER NOT NULL
);
CREATE INDEX STAVKE_RACUNA_DODATNI_PODACI_PRIVREMENO_Multiuser_sifra
    ON STAVKE_RACUNA_DODATNI_PODACI_PRIVREMENO (Multiuser_sifra, SKLADISTE, IRA, GODINA, BROJ_RACUNA, SIFRA, BROJ_PRIMKE);

-------------------------------------------------------------------------------
-- Offers and pro-forma invoices
-------------------------------------------------------------------------------

-- A posted offer. STORNO marks an offer as realised (turned into an
-- invoice).
CREATE TABLE PONUDE (
    SKLADISTE                       INTEGER NOT NULL,
    IRA                             INTEGER NOT NULL,
    GODINA                          INTEGER NOT NULL,
    "BROJ RACUNA"                   INTEGER NOT NULL,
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
    -- the offer is valid until this day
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
    STORNO                          INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (SKLADISTE, IRA, GODINA, "BROJ RACUNA")
);
CREATE INDEX PONUDE_Partner ON PONUDE ("SIFRA PARTNERA", GODINA);

-- A line of a posted offer: the 25 line columns.
CREATE TABLE STAVKE_PONUDA (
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
    RBR_STAVKE              INTEGER,
    FOREIGN KEY (SKLADISTE, IRA, GODINA, BROJ_RACUNA)
        REFERENCES PONUDE (SKLADISTE, IRA, GODINA, "BROJ RACUNA")
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
CREATE UNIQUE INDEX STAVKE_PONUDA_PrimaryKey
    ON STAVKE_PONUDA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE)
    WHERE TIP_STAVKE <> 'USL' OR SIFRA = 1;
CREATE INDEX STAVKE_PONUDA_Dokument ON STAVKE_PONUDA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, RBR_STAVKE);

-- A posted pro-forma invoice: the same columns as an offer.
CREATE TABLE PREDRACUNI (
    SKLADISTE                       INTEGER NOT NULL,
    IRA                             INTEGER NOT NULL,
    GODINA                          INTEGER NOT NULL,
    "BROJ RACUNA"                   INTEGER NOT NULL,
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
    -- the pro-forma is valid until this day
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
    STORNO                          INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (SKLADISTE, IRA, GODINA, "BROJ RACUNA")
);
CREATE INDEX PREDRACUNI_Partner ON PREDRACUNI ("SIFRA PARTNERA", GODINA);

-- A line of a posted pro-forma invoice: the 25 line columns.
CREATE TABLE STAVKE_PREDRACUNA (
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
    RBR_STAVKE              INTEGER,
    FOREIGN KEY (SKLADISTE, IRA, GODINA, BROJ_RACUNA)
        REFERENCES PREDRACUNI (SKLADISTE, IRA, GODINA, "BROJ RACUNA")
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
CREATE UNIQUE INDEX STAVKE_PREDRACUNA_PrimaryKey
    ON STAVKE_PREDRACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE)
    WHERE TIP_STAVKE <> 'USL' OR SIFRA = 1;
CREATE INDEX STAVKE_PREDRACUNA_Dokument ON STAVKE_PREDRACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, RBR_STAVKE);

-------------------------------------------------------------------------------
-- Delivery notes
-------------------------------------------------------------------------------

-- A posted delivery note. It belongs to no book. The four *_RACUNA columns
-- name the invoice made from the note and stay empty (Null) while the note
-- is not invoiced; deleting that invoice empties them again.
CREATE TABLE OTPREMNICE (
    SKLADISTE                       INTEGER NOT NULL,
    GODINA                          INTEGER NOT NULL,
    BROJ_OTPREMNICE                 INTEGER NOT NULL,
    DATUM                           TEXT,
    -- the customer, under this table's own spelling; Null when none
    SIFRA_PARTNERA                  INTEGER,
    "UVJET PRODAJE"                 INTEGER DEFAULT 0,
    "ISPORUKA NAZIV"                TEXT,
    "ISPORUKA ADRESA"               TEXT,
    "ISPORUKA MJESTO"               TEXT,
    "NACIN ISPORUKE"                TEXT,
    "ROBU PREUZEO"                  TEXT,
    NARUDZBENICA                    TEXT,
    "DODATNI TEKST"                 TEXT,
    IZMJENA_CIJENA                  INTEGER DEFAULT 0,
    MALOPRODAJNA_MEDUSKLADISNICA    INTEGER DEFAULT 0,
    MALOPRODAJNA_PRIMKA             INTEGER DEFAULT 0,
    SITUACIJA                       INTEGER DEFAULT 0,
    RBR_TK                          INTEGER DEFAULT 0,
    SKLADISTE_RACUNA                INTEGER,
    IRA_RACUNA                      INTEGER,
    GODINA_RACUNA                   INTEGER,
    BROJ_RACUNA                     INTEGER,
    OPIS                            TEXT,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_OTPREMNICE)
);
-- The notes invoiced into an invoice.
CREATE INDEX OTPREMNICE_Racun ON OTPREMNICE (SKLADISTE_RACUNA, IRA_RACUNA, GODINA_RACUNA, BROJ_RACUNA);
CREATE INDEX OTPREMNICE_Partner ON OTPREMNICE (SIFRA_PARTNERA, GODINA);
CREATE INDEX OTPREMNICE_Situacija ON OTPREMNICE (SKLADISTE, GODINA, SITUACIJA);
-- The note whose levelling a price change is: a lot's changes by hand are
-- told from the notes' ones, however many notes the year holds.
CREATE INDEX OTPREMNICE_IzmjenaCijena ON OTPREMNICE (SKLADISTE, GODINA, IZMJENA_CIJENA);

-- A line of a posted delivery note: the 25 line columns without IRA, the
-- number in BROJ_OTPREMNICE. The tax group and rate of a line without one
-- are filled from its article (Null until then).
CREATE TABLE STAVKE_OTPREMNICA (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_OTPREMNICE         INTEGER NOT NULL,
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
    "POREZ_%"               REAL,
    POREZ_IZNOS             REAL DEFAULT 0,
    UKUPNO_                 REAL DEFAULT 0,
    TIP_OPOREZIVANJA        INTEGER DEFAULT 0,
    OPIS                    TEXT,
    RBR_STAVKE              INTEGER,
    FOREIGN KEY (SKLADISTE, GODINA, BROJ_OTPREMNICE)
        REFERENCES OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE)
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
CREATE UNIQUE INDEX STAVKE_OTPREMNICA_PrimaryKey
    ON STAVKE_OTPREMNICA (SKLADISTE, GODINA, BROJ_OTPREMNICE, TIP_STAVKE, SIFRA, BROJ_PRIMKE)
    WHERE TIP_STAVKE <> 'USL' OR SIFRA = 1;
CREATE INDEX STAVKE_OTPREMNICA_Dokument ON STAVKE_OTPREMNICA (SKLADISTE, GODINA, BROJ_OTPREMNICE, RBR_STAVKE);
CREATE INDEX STAVKE_OTPREMNICA_Sifra ON STAVKE_OTPREMNICA (TIP_STAVKE, SIFRA);
CREATE INDEX STAVKE_OTPREMNICA_Lot ON STAVKE_OTPREMNICA (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA);

-- The delivery notes chosen for one run of "invoice from delivery notes"
-- (table IzabraneOtpremnice, column Broj) are not part of the template:
-- the run makes them a temporary table of its own connection and drops it
-- at the end, so that two runs never share it.

-------------------------------------------------------------------------------
-- Reservations
-------------------------------------------------------------------------------

-- A posted reservation: goods held for a customer. It moves no stock.
CREATE TABLE REZERVACIJE (
    SKLADISTE           INTEGER NOT NULL,
    GODINA              INTEGER NOT NULL,
    "BROJ REZERVACIJE"  INTEGER NOT NULL,
    DATUM               TEXT,
    "SIFRA PARTNERA"    INTEGER DEFAULT 0,
    "UVJET PRODAJE"     INTEGER DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, "BROJ REZERVACIJE")
);

-- A line of a posted reservation: one article. The columns are in the
-- order in which the posting copies the temporary lines.
CREATE TABLE STAVKE_REZERVACIJA (
    SKLADISTE           INTEGER NOT NULL,
    GODINA              INTEGER NOT NULL,
    BROJ_REZERVACIJE    INTEGER NOT NULL,
    SIFRA_ARTIKLA       INTEGER NOT NULL,
    KOLICINA            REAL DEFAULT 0,
    TIP_OPOREZIVANJA    INTEGER DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_REZERVACIJE, SIFRA_ARTIKLA),
    FOREIGN KEY (SKLADISTE, GODINA, BROJ_REZERVACIJE)
        REFERENCES REZERVACIJE (SKLADISTE, GODINA, "BROJ REZERVACIJE")
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
-- The reserved quantity of an article.
CREATE INDEX STAVKE_REZERVACIJA_Artikal ON STAVKE_REZERVACIJA (SIFRA_ARTIKLA);

-- A line of a reservation being entered, under the program instance's code.
-- BROJ_REZERVACIJE is the number shown when the line was entered; the
-- posting overwrites it, so the key leaves it out: one line per article in
-- an instance's reservation.
CREATE TABLE STAVKE_REZERVACIJA_PRIVREMENO (
    SKLADISTE           INTEGER NOT NULL,
    GODINA              INTEGER NOT NULL,
    BROJ_REZERVACIJE    INTEGER NOT NULL,
    SIFRA_ARTIKLA       INTEGER NOT NULL,
    KOLICINA            REAL DEFAULT 0,
    TIP_OPOREZIVANJA    INTEGER DEFAULT 0,
    Multiuser_sifra     INTEGER NOT NULL
);
CREATE UNIQUE INDEX STAVKE_REZERVACIJA_PRIVREMENO_PrimaryKey
    ON STAVKE_REZERVACIJA_PRIVREMENO (Multiuser_sifra, SKLADISTE, GODINA, SIFRA_ARTIKLA);

-------------------------------------------------------------------------------
-- Specifikacije
-------------------------------------------------------------------------------

-- A posted specifikacija: articles taken from stock lots against one
-- outgoing invoice of the same warehouse (IRA, GODINA_RACUNA, BROJ_RACUNA).
CREATE TABLE SPECIFIKACIJE (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_SPECIFIKACIJE      INTEGER NOT NULL,
    DATUM                   TEXT,
    IRA                     INTEGER DEFAULT 0,
    GODINA_RACUNA           INTEGER DEFAULT 0,
    BROJ_RACUNA             INTEGER DEFAULT 0,
    SITUACIJA               INTEGER DEFAULT 0,
    RBR_TK                  INTEGER DEFAULT 0,
    -- price change of the hand posting, 0 when none
    IZMJENA_CIJENA          INTEGER DEFAULT 0,
    STORNO                  INTEGER NOT NULL DEFAULT 0,
    STORNO_RBR_TK           INTEGER DEFAULT 0,
    DATUM_STORNA            TEXT,
    RBR_STORNO_DOKUMENTA    INTEGER DEFAULT 0,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE)
);
-- The specifikacije tied to an invoice.
CREATE INDEX SPECIFIKACIJE_Racun ON SPECIFIKACIJE (SKLADISTE, IRA, GODINA_RACUNA, BROJ_RACUNA);
CREATE INDEX SPECIFIKACIJE_Storno ON SPECIFIKACIJE (SKLADISTE, GODINA, RBR_STORNO_DOKUMENTA);
CREATE INDEX SPECIFIKACIJE_Situacija ON SPECIFIKACIJE (SKLADISTE, GODINA, SITUACIJA);

-- A line of a posted specifikacija: one article from one stock lot. The
-- tax group and rate stay empty (Null) until the tax fill.
CREATE TABLE STAVKE_SPECIFIKACIJA (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_SPECIFIKACIJE      INTEGER NOT NULL,
    SIFRA_ARTIKLA           INTEGER NOT NULL,
    BROJ_PRIMKE             INTEGER NOT NULL,
    KOLICINA                REAL DEFAULT 0,
    NABAVNA_CIJENA          REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST      REAL DEFAULT 0,
    CIJENA                  REAL DEFAULT 0,
    VRIJEDNOST              REAL DEFAULT 0,
    GRUPA_POREZA            TEXT,
    "POREZ_%"               REAL,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, SIFRA_ARTIKLA, BROJ_PRIMKE),
    FOREIGN KEY (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE)
        REFERENCES SPECIFIKACIJE (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE)
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
-- The lines taken from one lot; with the number, so that the planner
-- prefers it to the key also where each line's header is looked up.
CREATE INDEX STAVKE_SPECIFIKACIJA_Lot
    ON STAVKE_SPECIFIKACIJA (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, BROJ_SPECIFIKACIJE);

-- A line of a specifikacija being entered (by hand, or automatically for
-- the services of an invoice), under the writer's code: the first ten
-- columns of the posted lines. The same article and lot may be entered
-- twice; the posted key refuses it at posting.
CREATE TABLE STAVKE_SPECIFIKACIJA_PRIVREMENO (
    SKLADISTE               INTEGER NOT NULL,
    GODINA                  INTEGER NOT NULL,
    BROJ_SPECIFIKACIJE      INTEGER NOT NULL,
    SIFRA_ARTIKLA           INTEGER NOT NULL,
    BROJ_PRIMKE             INTEGER NOT NULL,
    KOLICINA                REAL DEFAULT 0,
    NABAVNA_CIJENA          REAL DEFAULT 0,
    NABAVNA_VRIJEDNOST      REAL DEFAULT 0,
    CIJENA                  REAL DEFAULT 0,
    VRIJEDNOST              REAL DEFAULT 0,
    Multiuser_sifra         INTEGER NOT NULL
);
CREATE INDEX STAVKE_SPECIFIKACIJA_PRIVREMENO_Multiuser_sifra
    ON STAVKE_SPECIFIKACIJA_PRIVREMENO (Multiuser_sifra);

-------------------------------------------------------------------------------
-- Situations
-------------------------------------------------------------------------------

-- A situation: documents of one partner grouped under one number of a
-- warehouse and year (their SITUACIJA column). Deleting a situation leaves
-- the documents as they are.
CREATE TABLE SITUACIJE (
    SKLADISTE   INTEGER NOT NULL,
    GODINA      INTEGER NOT NULL,
    BROJ        INTEGER NOT NULL,
    DATUM       TEXT,
    PARTNER     INTEGER,
    OPIS        TEXT,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ)
);
