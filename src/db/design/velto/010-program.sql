-- Program-wide tables of a company: its settings, users, company data and
-- the multiuser codes of the running program instances.

CREATE TABLE Konfiguracija (
    Naziv       TEXT NOT NULL,
    Vrijednost  TEXT
);
CREATE UNIQUE INDEX Konfiguracija_PrimaryKey ON Konfiguracija (Naziv);

CREATE TABLE KORISNICI (
    Username    TEXT NOT NULL PRIMARY KEY,
    Password    TEXT
);

CREATE TABLE PODACI_FIRME (
    NAZIV               TEXT,
    OZNAKA_NA_RACUNU    TEXT,
    FormatBroj          TEXT DEFAULT '#,##0.00',
    ARTIKLI             TEXT,
    AutoBackup          INTEGER NOT NULL DEFAULT 0
);

-- One row per multiuser code in use; a row is added empty and only its
-- number is read.
CREATE TABLE Multiuser (
    SIFRA       INTEGER PRIMARY KEY AUTOINCREMENT
);

-- Where the linked tables of the company find their database; a company
-- without a row here uses the detail database beside its own file.
CREATE TABLE VEZANE_TABLICE (
    NAZIV       TEXT NOT NULL PRIMARY KEY,
    BAZA        TEXT NOT NULL
);
