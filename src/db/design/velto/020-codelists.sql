-- Code lists of a company: partners and their contacts, delivery and
-- payment methods, card types, tax groups, sales conditions, warehouses,
-- currencies with their daily rates, and the books of outgoing and
-- incoming invoices.
--
-- Codes written as AutoNumber are INTEGER PRIMARY KEY AUTOINCREMENT: the
-- database gives a new row the next code, and the year-end transfer may
-- still write rows with their own codes.

-- One row per partner; customers and suppliers share the table and are
-- told apart by Kupac and Dobavljac. Other tables hold a partner by its
-- SIFRA. The name is unique without regard to letter case (its index is on
-- the Croatian key, see 030-articles.sql); a tax number (OIB) is unique
-- when given, compared the same way.
CREATE TABLE PARTNERI (
    SIFRA           INTEGER PRIMARY KEY AUTOINCREMENT,
    NAZIV           TEXT,
    ADRESA          TEXT,
    MJESTO          TEXT,
    TELEFON         TEXT,
    OIB             TEXT,
    "MB/JMBG"       TEXT,
    ZIRO_RACUN      TEXT,
    OSTALO          TEXT,
    RABAT           REAL DEFAULT 0,
    ODGODA          INTEGER DEFAULT 0,
    Kupac           INTEGER NOT NULL DEFAULT 0,
    Dobavljac       INTEGER NOT NULL DEFAULT 0,
    -- usual delivery method and price list; Null when none is chosen, so a
    -- method that a partner names cannot be deleted (price lists are made
    -- after this table, and the program guards them)
    NacinIsporuke   INTEGER REFERENCES NACINI_ISPORUKE (SIFRA)
                        ON DELETE RESTRICT DEFERRABLE INITIALLY DEFERRED,
    Cjenik          INTEGER,
    -- selection mark of the envelope print and the customer pickers
    IZABRAN         INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX PARTNERI_NAZIV ON PARTNERI (CROATIAN_KEY(NAZIV));
CREATE UNIQUE INDEX PARTNERI_OIB ON PARTNERI (CROATIAN_KEY(OIB)) WHERE OIB IS NOT NULL AND OIB <> '';

-- One row per dated contact with a partner. SIFRA gives each contact the
-- identity by which the contacts grid changes and deletes it.
CREATE TABLE KONTAKTI (
    SIFRA           INTEGER PRIMARY KEY AUTOINCREMENT,
    PARTNER         INTEGER DEFAULT 0,
    DATUM           TEXT,
    NAPOMENA        TEXT,
    -- type 1 unless another is chosen; a type in use cannot be deleted
    TIP_KONTAKTA    INTEGER DEFAULT 1 REFERENCES KONTAKTI_TIPOVI_UPISA (SIFRA)
                        ON DELETE RESTRICT DEFERRABLE INITIALLY DEFERRED
);
CREATE INDEX KONTAKTI_PARTNER ON KONTAKTI (PARTNER, DATUM);

-- One row per contact type; type 1 is built in and the type of every new
-- contact.
CREATE TABLE KONTAKTI_TIPOVI_UPISA (
    SIFRA           INTEGER PRIMARY KEY AUTOINCREMENT,
    NAZIV           TEXT
);
CREATE INDEX KONTAKTI_TIPOVI_UPISA_NAZIV ON KONTAKTI_TIPOVI_UPISA (NAZIV);

INSERT INTO KONTAKTI_TIPOVI_UPISA (SIFRA, NAZIV) VALUES (1, 'Općenito');

-- One row per delivery method; documents copy the name, partners hold the
-- code.
CREATE TABLE NACINI_ISPORUKE (
    SIFRA           INTEGER PRIMARY KEY AUTOINCREMENT,
    NAZIV           TEXT
);
CREATE INDEX NACINI_ISPORUKE_NAZIV ON NACINI_ISPORUKE (NAZIV);

-- The two built-in partners: the customer of retail receipts and the
-- supplier of the opening receiving notes of a new year. They are written
-- after the delivery methods, which a partner's row may name.
INSERT INTO PARTNERI (SIFRA, NAZIV, ADRESA, MJESTO, TELEFON, OIB, "MB/JMBG", ZIRO_RACUN, OSTALO,
                      RABAT, ODGODA, Kupac, Dobavljac, IZABRAN)
VALUES (1, 'Kupac u maloprodaji', ' ', ' ', '', '', '', '', '', 0, 0, -1, 0, 0),
       (2, 'Prijenos iz prošle godine', ' ', ' ', '', '', '', '', '', 0, 0, 0, -1, 0);

-- One row per payment method offered in the header of a sales document;
-- documents keep the chosen name as text.
CREATE TABLE NACINI_PLACANJA (
    NAZIV           TEXT
);
CREATE INDEX NACINI_PLACANJA_NAZIV ON NACINI_PLACANJA (NAZIV);

INSERT INTO NACINI_PLACANJA (NAZIV) VALUES ('gotovinom'), ('virmanom');

-- One row per kind of payment card; card payments hold its code.
CREATE TABLE TIPOVI_KARTICA (
    SIFRA           INTEGER PRIMARY KEY AUTOINCREMENT,
    NAZIV           TEXT
);
CREATE INDEX TIPOVI_KARTICA_NAZIV ON TIPOVI_KARTICA (NAZIV);
-- A card type handed over by name is found without regard to letter case.
CREATE INDEX TIPOVI_KARTICA_KLJUC ON TIPOVI_KARTICA (CROATIAN_KEY(NAZIV));

-- The cards a Croatian shop takes.
INSERT INTO TIPOVI_KARTICA (SIFRA, NAZIV)
VALUES (1, 'Maestro'), (2, 'Mastercard'), (3, 'Visa'), (4, 'Diners'), (5, 'American Express');

-- One row per tax group: a VAT rate in percent under a name. Articles and
-- services hold the code; document lines copy the name and the rate.
CREATE TABLE GRUPE_POREZA (
    SIFRA           INTEGER PRIMARY KEY AUTOINCREMENT,
    NAZIV           TEXT,
    STOPA           REAL DEFAULT 0
);
CREATE INDEX GRUPE_POREZA_NAZIV ON GRUPE_POREZA (NAZIV);

-- "Neoporezivo" is the untaxed group of a used-vehicle line; "PDV" is the
-- general rate, the group of new articles and services and, under its
-- fixed code, the group of the built-in tax-base service 1. The reduced
-- rates and the zero rate are named by their rate, so that typing "PDV 13"
-- in a tax-group list finds the 13 % group.
INSERT INTO GRUPE_POREZA (SIFRA, NAZIV, STOPA)
VALUES (1, 'Neoporezivo', 0), (880458552, 'PDV', 25), (880458553, 'PDV 13%', 13), (880458554, 'PDV 5%', 5),
       (880458555, 'PDV 0%', 0);

-- One row per sales condition: the tax treatment copied onto the lines of
-- its documents (7, 8, 9, 10, 12, 13 or 14) and how its invoices are
-- numbered. Code 1 is retail; codes 1 to 7 are built in.
CREATE TABLE UVJETI_PRODAJE (
    SIFRA                   INTEGER PRIMARY KEY AUTOINCREMENT,
    NAZIV                   TEXT,
    TIP_OPOREZIVANJA        INTEGER DEFAULT 0,
    SAMOSTALNA_NUMERACIJA   INTEGER NOT NULL DEFAULT 0,
    POCETNI_BR_RACUNA       INTEGER DEFAULT 0
);
CREATE INDEX UVJETI_PRODAJE_NAZIV ON UVJETI_PRODAJE (NAZIV);

-- One built-in condition per tax treatment; "Neoporezivo" is the one the
-- line dialogs choose for a line whose tax rate is 0.
INSERT INTO UVJETI_PRODAJE (SIFRA, NAZIV, TIP_OPOREZIVANJA, SAMOSTALNA_NUMERACIJA, POCETNI_BR_RACUNA)
VALUES (1, 'Maloprodaja', 12, 0, 1),
       (2, 'Veleprodaja', 10, 0, 1),
       (3, 'Izvoz', 8, 0, 1),
       (4, 'Oslobođeno poreza', 9, 0, 1),
       (5, 'Nulta stopa', 13, 0, 1),
       (6, 'Neoporezivo', 7, 0, 1),
       (7, 'Oslobođeno poreza - tuzemstvo', 14, 0, 1);

-- One row per warehouse; its code is the SKLADISTE of every document,
-- stock lot and book row. A new warehouse sells its own stock
-- (SKLADISTE_ZALIHA = its own SIFRA); SKLADISTE_AUTOM_RN 0 means no
-- automatic work orders. An empty ZIRO_RACUN means the company's account.
CREATE TABLE SKLADISTA (
    SIFRA                   INTEGER PRIMARY KEY AUTOINCREMENT,
    NAZIV                   TEXT,
    ADRESA                  TEXT,
    TELEFON                 TEXT,
    MALOPRODAJA             INTEGER NOT NULL DEFAULT 0,
    DOZVOLJENI_SVI_RACUNI   INTEGER NOT NULL DEFAULT 0,
    KOMISIJSKO_SKLADISTE    INTEGER NOT NULL DEFAULT 0,
    CijeneValuta            INTEGER NOT NULL DEFAULT 0,
    SKLADISTE_ZALIHA        INTEGER NOT NULL DEFAULT 0,
    SKLADISTE_AUTOM_RN      INTEGER NOT NULL DEFAULT 0,
    ZIRO_RACUN              TEXT
);
CREATE INDEX SKLADISTA_NAZIV ON SKLADISTA (NAZIV);

-- One row per currency; code 1 is the domestic currency, whose rate is
-- always 1 and whose name the receipts print after their totals and the
-- amounts in words follow. Croatia pays in euro.
CREATE TABLE VALUTE (
    SIFRA           INTEGER PRIMARY KEY AUTOINCREMENT,
    NAZIV           TEXT
);
CREATE INDEX VALUTE_NAZIV ON VALUTE (NAZIV);
-- A currency copied in from another company is found by its name as names
-- compare.
CREATE INDEX VALUTE_NAZIV_HR ON VALUTE (CROATIAN_KEY(NAZIV));

INSERT INTO VALUTE (SIFRA, NAZIV) VALUES (1, 'EUR');

-- One exchange rate per currency and day: the domestic value of one unit.
-- Readers look for exactly the document's day.
CREATE TABLE VALUTE_TECAJ (
    SIFRA           INTEGER NOT NULL,
    DATUM           TEXT NOT NULL,
    TECAJ           REAL DEFAULT 0,
    PRIMARY KEY (SIFRA, DATUM)
);

-- One row per book of outgoing invoices; documents hold the code as IRA.
-- Books 1 to 3 are built in; book 1 takes the till's receipts.
CREATE TABLE KNJIGE_IRA (
    SIFRA           INTEGER PRIMARY KEY AUTOINCREMENT,
    NAZIV           TEXT,
    -- text printed on the invoices of the book
    TekstIspis      TEXT,
    -- invoices of the book take the articles off stock
    SKIDA           INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX KNJIGE_IRA_NAZIV ON KNJIGE_IRA (NAZIV);

INSERT INTO KNJIGE_IRA (SIFRA, NAZIV, TekstIspis, SKIDA)
VALUES (1, 'Računi', 'Račun', -1),
       (2, 'Računi za usluge', 'Račun', 0),
       (3, 'Računi za predujam', 'Račun za predujam', 0);

-- One row per book of incoming invoices; entries and payments hold the
-- code as URA. Books 1 to 5 are built in: book 1 takes the entries after
-- receiving notes, the VAT return reads book 4 as imports and book 5 as
-- foreign services. The book marked "Vlastita potrošnja" keeps the invoices
-- of the firm's own consumption, which are paid apart (ULAZNI_RACUNI_VP).
CREATE TABLE KNJIGE_URA (
    SIFRA               INTEGER PRIMARY KEY AUTOINCREMENT,
    NAZIV               TEXT,
    "Vlastita potrošnja" INTEGER DEFAULT 0
);
CREATE INDEX KNJIGE_URA_NAZIV ON KNJIGE_URA (NAZIV);

INSERT INTO KNJIGE_URA (SIFRA, NAZIV)
VALUES (1, 'Ulazni računi - roba'),
       (2, 'Ulazni računi - usluge'),
       (3, 'Ulazni računi - ostalo'),
       (4, 'Uvoz'),
       (5, 'Inozemne usluge');
INSERT INTO KNJIGE_URA (SIFRA, NAZIV, "Vlastita potrošnja")
VALUES (6, 'Ulazni računi za vlastitu potrošnju', 1);
