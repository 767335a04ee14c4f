-- Program-wide tables of a company: its settings, users, company data, the
-- multiuser codes of the running program instances, the code lists of the
-- settings windows, letters, Word documents, the planner, and the work
-- tables that the report builders fill before they print.

-- Company settings: one row per key, the value always as text. Yes/no keys
-- hold "DA" or "NE", numbers their decimal digits. The company settings
-- reader needs the stock method row; the new-company command and the
-- year-end transfer update the year and "Baza sa više godina" rows and add
-- neither, so the template holds every key with its starting value.
CREATE TABLE Konfiguracija (
    Naziv       TEXT NOT NULL PRIMARY KEY,
    Vrijednost  TEXT
);

INSERT INTO Konfiguracija (Naziv, Vrijednost) VALUES
    ('Vođenje skladišta', 'FIFO'),
    ('Godina koja se knjiži', substr(CAST(CURRENT_DATE AS TEXT), 1, 4)),
    ('Fiksni dodatni tekst', ''),
    ('Prodaja vozila', 'NE'),
    ('Artikli dodatni podaci', 'NE'),
    ('Djelatnici i trajanje usluga', 'NE'),
    ('Skraćena kalkulacija', 'NE'),
    ('Prethodni podaci artikla u kalkulaciji', 'NE'),
    ('Automatski radni nalozi', 'NE'),
    ('Naknadno skidanje artikala POS', 'NE'),
    ('Sumiranje maloprodajnih računa', 'NE'),
    ('Sumiranje međuskladišnica i primki', 'NE'),
    ('Vanjski izvor artikala', 'NE'),
    ('Vanjski izvor artikala - putanja baze', ''),
    ('Vanjski izvor artikala - šifra skladišta', '0'),
    ('Prikaz cijena u valuti', 'NE'),
    ('Zatvaranje prozora nakon upisa stavke', 'DA'),
    ('Word dokumenti', 'NE'),
    ('Dodatni zavisni troškovi', 'NE'),
    ('Ispis vremena na POS računu', 'NE'),
    ('Ambalaža', 'NE'),
    ('Specifikacije usluga', 'NE'),
    ('Izbor primke u POS kasi', 'NE'),
    ('Baza sa više godina', 'NE');

-- Users: one row per user with the password (a salted hash, never the
-- clear text) and one yes/no column per right. The log-on finds the name
-- without regard to letter case and then compares it exactly, so the name
-- is unique on its Croatian key (see 030-articles.sql): a second user whose
-- name differs only in case, "Đuro" beside "đuro", is refused.
CREATE TABLE KORISNICI (
    Username                        TEXT NOT NULL PRIMARY KEY,
    Password                        TEXT,
    Sifarnici                       INTEGER NOT NULL DEFAULT 0,
    Knjizenje                       INTEGER NOT NULL DEFAULT 0,
    Primka                          INTEGER NOT NULL DEFAULT 0,
    Racun                           INTEGER NOT NULL DEFAULT 0,
    POS                             INTEGER NOT NULL DEFAULT 0,
    Otpremnica                      INTEGER NOT NULL DEFAULT 0,
    "Izmjena cijena"                INTEGER NOT NULL DEFAULT 0,
    Meduskladisnica                 INTEGER NOT NULL DEFAULT 0,
    "Povratnica dobavljacu"         INTEGER NOT NULL DEFAULT 0,
    "Radni nalog"                   INTEGER NOT NULL DEFAULT 0,
    "Radni nalog dorada"            INTEGER NOT NULL DEFAULT 0,
    Specifikacija                   INTEGER NOT NULL DEFAULT 0,
    Rashod                          INTEGER NOT NULL DEFAULT 0,
    Odjava                          INTEGER NOT NULL DEFAULT 0,
    Ponuda                          INTEGER NOT NULL DEFAULT 0,
    Predracun                       INTEGER NOT NULL DEFAULT 0,
    Narudzbenica                    INTEGER NOT NULL DEFAULT 0,
    Rezervacija                     INTEGER NOT NULL DEFAULT 0,
    Inventura                       INTEGER NOT NULL DEFAULT 0,
    Dopis                           INTEGER NOT NULL DEFAULT 0,
    Prijenos                        INTEGER NOT NULL DEFAULT 0,
    Promjene                        INTEGER NOT NULL DEFAULT 0,
    "URA IRA"                       INTEGER NOT NULL DEFAULT 0,
    Obrt                            INTEGER NOT NULL DEFAULT 0,
    "Knjiga popisa"                 INTEGER NOT NULL DEFAULT 0,
    Rekapitulacije                  INTEGER NOT NULL DEFAULT 0,
    "Blagajnicki izvjestaj"         INTEGER NOT NULL DEFAULT 0,
    "Kartice artikala"              INTEGER NOT NULL DEFAULT 0,
    Prodaja                         INTEGER NOT NULL DEFAULT 0,
    "Dodatni ispisi"                INTEGER NOT NULL DEFAULT 0,
    "Saldakonti kupaca"             INTEGER NOT NULL DEFAULT 0,
    "Saldakonti dobavljaca"         INTEGER NOT NULL DEFAULT 0,
    Grafikoni                       INTEGER NOT NULL DEFAULT 0,
    Cjenici                         INTEGER NOT NULL DEFAULT 0,
    "Stanje na skladistu"           INTEGER NOT NULL DEFAULT 0,
    "Vidljive nabavne cijene"       INTEGER NOT NULL DEFAULT 0,
    "Dozvoljena promjena cijene"    INTEGER NOT NULL DEFAULT 0,
    "Dozvoljen Z kase"              INTEGER NOT NULL DEFAULT 0,
    "Brisanje racuna"               INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX KORISNICI_Username ON KORISNICI (CROATIAN_KEY(Username));

-- The administrator a new company logs on with, every right given; the
-- road that makes a company gives it the password the user types.
INSERT INTO KORISNICI (
    Username, Password,
    Sifarnici, Knjizenje, Primka, Racun, POS, Otpremnica, "Izmjena cijena",
    Meduskladisnica, "Povratnica dobavljacu", "Radni nalog", "Radni nalog dorada",
    Specifikacija, Rashod, Odjava, Ponuda, Predracun, Narudzbenica, Rezervacija,
    Inventura, Dopis, Prijenos, Promjene, "URA IRA", Obrt, "Knjiga popisa",
    Rekapitulacije, "Blagajnicki izvjestaj", "Kartice artikala", Prodaja,
    "Dodatni ispisi", "Saldakonti kupaca", "Saldakonti dobavljaca", Grafikoni,
    Cjenici, "Stanje na skladistu", "Vidljive nabavne cijene",
    "Dozvoljena promjena cijene", "Dozvoljen Z kase", "Brisanje racuna")
VALUES (
    'admin', 'pbkdf2-sha256$100000$dmVsdG8tdGVtcGxhdGUtMQ==$PM50/LdxAcUdwxQw3QM3HJdO07GfJraCzOAI0U5uKgU=',
    -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1,
    -1, -1, -1, -1,
    -1, -1, -1,
    -1, -1, -1);

-- The company's own data and print settings: always exactly one row, which
-- the company data window fills for a new company.
CREATE TABLE PODACI_FIRME (
    NAZIV                   TEXT,
    ADRESA                  TEXT,
    MJESTO                  TEXT,
    TELEFON                 TEXT,
    TELEFAX                 TEXT,
    EMAIL                   TEXT,
    URL                     TEXT,
    ZIRO_RACUN              TEXT,
    DJELATNOST              TEXT,
    OIB                     TEXT,
    "MB/JMBG"               TEXT,
    "TEKST O REGISTRACIJI"  TEXT,
    OZNAKA_NA_RACUNU        TEXT,
    DIREKTOR                TEXT,
    ARTIKLI                 TEXT,
    AutoBackup              INTEGER NOT NULL DEFAULT 0,
    FormatBroj              TEXT,
    "REPORT VRACUNA"        TEXT,
    "REPORT MRACUNA"        TEXT,
    "REPORT RACUNA VOZILA"  TEXT,
    "POS PORT"              TEXT,
    Logo                    BLOB,
    AktualnaGodina          INTEGER
);

INSERT INTO PODACI_FIRME (
    NAZIV, ADRESA, MJESTO, TELEFON, TELEFAX, EMAIL, URL, ZIRO_RACUN, DJELATNOST,
    OIB, "MB/JMBG", "TEKST O REGISTRACIJI", OZNAKA_NA_RACUNU, DIREKTOR, ARTIKLI,
    AutoBackup, FormatBroj, "REPORT VRACUNA", "REPORT MRACUNA",
    "REPORT RACUNA VOZILA", "POS PORT", AktualnaGodina)
VALUES (
    '', '', '', '', '', '', '', '', '',
    '', '', '', 'R-1', '', 'po nazivu',
    -1, '#,##0.00', 'racun.rpt', 'racun_m.rpt',
    'racun_vozila.rpt', 'DefaultPrinter', CAST(substr(CAST(CURRENT_DATE AS TEXT), 1, 4) AS INTEGER));

-- One row per multiuser code in use; a row is added empty and only its
-- number is read. Codes never come back, not even after the newest row is
-- deleted, so two program instances never share one.
CREATE TABLE Multiuser (
    SIFRA       INTEGER PRIMARY KEY AUTOINCREMENT
);

-- Where the linked tables of the company find their database; a company
-- without a row here uses the detail database beside its own file.
CREATE TABLE VEZANE_TABLICE (
    NAZIV       TEXT NOT NULL PRIMARY KEY,
    BAZA        TEXT NOT NULL
);

-- The statement text printed by reports and by circular letters: one row.
CREATE TABLE IZJAVA (
    TEKST_IZJAVE    TEXT
);

INSERT INTO IZJAVA (TEKST_IZJAVE) VALUES ('');

-- The company's further bank accounts, offered to warehouses and sales
-- documents; an account number stands once.
CREATE TABLE ZIRO_RACUNI (
    ZIRO_RACUN  TEXT NOT NULL PRIMARY KEY
);

-- Additional texts offered for a sales document's additional text.
CREATE TABLE DODATNI_TEKSTOVI_ZA_RACUNE (
    TEKST       TEXT
);
CREATE INDEX DODATNI_TEKSTOVI_ZA_RACUNE_TEKST ON DODATNI_TEKSTOVI_ZA_RACUNE (TEKST);

-- Employees who perform services; service lines name them by SIFRA. Names
-- may repeat.
CREATE TABLE DJELATNICI (
    SIFRA       INTEGER PRIMARY KEY AUTOINCREMENT,
    IME         TEXT
);
CREATE INDEX DJELATNICI_IME ON DJELATNICI (IME);

-- Saved letters to partners, numbered per warehouse and year.
CREATE TABLE DOPISI (
    SKLADISTE       INTEGER NOT NULL,
    GODINA          INTEGER NOT NULL,
    BROJ_DOPISA     INTEGER NOT NULL,
    DATUM           TEXT,
    SIFRA_PARTNERA  INTEGER DEFAULT 0,
    TEKST           TEXT,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ_DOPISA)
);

-- Word document types, each naming its template file. The type code may be
-- typed in the grid editor; when it is left empty the next free one is
-- taken.
CREATE TABLE WORD_TIPOVI_DOKUMENATA (
    SIFRA           INTEGER PRIMARY KEY,
    NAZIV           TEXT,
    TEMPLATE_FILE   TEXT
);
CREATE INDEX WORD_TIPOVI_DOKUMENATA_NAZIV ON WORD_TIPOVI_DOKUMENATA (NAZIV);

-- Register of the Word documents made, numbered per warehouse, year and
-- type. Two users may draw the same number, so the four columns that
-- identify a document are indexed but not unique.
CREATE TABLE WordDokumenti (
    SKLADISTE       INTEGER DEFAULT 0,
    GODINA          INTEGER DEFAULT 0,
    TIP_DOKUMENTA   INTEGER DEFAULT 0,
    BROJ            INTEGER DEFAULT 0,
    PARTNER         INTEGER DEFAULT 0,
    FILE            TEXT
);
CREATE INDEX WordDokumenti_Dokument ON WordDokumenti (SKLADISTE, GODINA, TIP_DOKUMENTA, BROJ);

-- Planner entries of the whole company: a day, optional times as typed and
-- a description.
CREATE TABLE PLANER (
    Datum           TEXT,
    "Vrijeme od"    TEXT,
    "Vrijeme do"    TEXT,
    Opis            TEXT
);
CREATE INDEX PLANER_Datum ON PLANER (Datum);

-- The design's views as the company has them made: each view's name and
-- a stamp of the design's text of it. Opening a company makes a view
-- again when its stamp is missing or the design's text has changed, and
-- reads no view's columns otherwise. The triggers of the kept sums by tax
-- group have their stamp under DOKUMENTI_PO_GRUPAMA_POREZA.
CREATE TABLE OTISCI_POGLEDA (
    POGLED  TEXT NOT NULL PRIMARY KEY,
    OTISAK  TEXT NOT NULL
);

-- Partners chosen for the next debt report or circular letter; emptied and
-- refilled by every choice, and a code may stand twice.
CREATE TABLE Izabrani_partneri (
    "Šifra"     INTEGER DEFAULT 0
);

-- What one print chose in the pickers, read by its report: the codes of
-- PARTNERI, ARTIKLI or USLUGE (TABLICA), or of the partners a debt report
-- lists (TABLICA 'Izabrani_partneri'), under the multiuser code of that
-- print. Each print keeps its own rows, so that no instance waits while
-- another builds its report; they go when the report is made, and with
-- the code of an instance that is gone. A code may stand twice.
CREATE TABLE OZNAKE_ISPISA (
    Multiuser_sifra INTEGER NOT NULL,
    TABLICA         TEXT NOT NULL,
    SIFRA           INTEGER NOT NULL
);
-- By the print's code alone: every reader and every delete names it, and
-- one that also held the table's name and the code marked cost a print of
-- "all articles" (100 000 rows) two to four times as much to write.
CREATE INDEX OZNAKE_ISPISA_Ispis ON OZNAKE_ISPISA (Multiuser_sifra);

-- Print table of the cash book: the paged lines of a build, with the carry
-- rows between pages (whose RBR and DATUM stay empty). A page reads back as
-- its opening row, its entries by RBR and its closing row. A build and its
-- report's reading share one transaction, which is rolled back.
CREATE TABLE BLAGAJNICKI_IZVJESTAJ (
    SKLADISTE       INTEGER DEFAULT 0,
    BROJ_STRANICE   INTEGER,
    RBR             INTEGER,
    DATUM           TEXT,
    OPIS            TEXT,
    PRIMITAK        REAL DEFAULT 0,
    IZDATAK         REAL DEFAULT 0,
    SALDO           REAL DEFAULT 0
);

-- Print table of the inventory book of a build, with carry rows, read as
-- the cash book's; the declarations window finds an entry's RBR by its
-- ISPRAVA text in the transaction that built it. It looks up receiving
-- notes and price changes only, so their index leaves out the invoices,
-- most of a year's entries, which each build would otherwise write into
-- it as well.
CREATE TABLE KNJIGA_POPISA (
    BROJ_STRANICE   INTEGER,
    RBR             INTEGER,
    DATUM           TEXT,
    ISPRAVA         TEXT,
    "ZADUŽENJE"     REAL DEFAULT 0,
    "RAZDUŽENJE"    REAL DEFAULT 0
);
CREATE INDEX KNJIGA_POPISA_Veze ON KNJIGA_POPISA (ISPRAVA) WHERE RBR IS NOT NULL AND ISPRAVA NOT LIKE 'RAČUN %';

-- Print table of the book of receipts and expenditures of a build: nine
-- entries a page between carry rows, which leave the entry's number, date
-- and voucher empty and carry the running sums; read as the cash book's.
CREATE TABLE KNJIGA_PRIMITAKA_I_IZDATAKA (
    BROJ_STRANICE               INTEGER,
    REDNI_BROJ                  INTEGER,
    NADNEVAK_PRIMITKA_IZDATKA   TEXT,
    BROJ_TEMELJNICE             TEXT,
    OPIS_ISPRAVA                TEXT,
    PRIMICI_U_GOTOVINI          REAL DEFAULT 0,
    PRIMICI_NA_ZIRO_RACUN       REAL DEFAULT 0,
    PRIMICI_U_NARAVI            REAL DEFAULT 0,
    PDV_U_PRIMICIMA             REAL DEFAULT 0,
    UKUPNI_PRIMICI              REAL DEFAULT 0,
    IZDACI_U_GOTOVINI           REAL DEFAULT 0,
    IZDACI_PUTEM_ZIRO_RACUNA    REAL DEFAULT 0,
    IZDACI_U_NARAVI             REAL DEFAULT 0,
    PDV_U_IZDACIMA              REAL DEFAULT 0,
    IZDACI_IZ_CL_19             REAL DEFAULT 0,
    UKUPNO_DOPUSTENI_IZDACI     REAL DEFAULT 0
);
