-- The workstation's device and program settings.

CREATE TABLE Konfiguracija (
    Naziv       TEXT NOT NULL,
    Vrijednost  TEXT
);
CREATE UNIQUE INDEX Konfiguracija_PrimaryKey ON Konfiguracija (Naziv);
