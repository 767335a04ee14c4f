-- The workstation's device and program settings: one row per key, the value
-- always as text. Yes/no keys hold "True" or "False", numbers their decimal
-- digits. The program only changes values of these rows (the configuration
-- window); it never adds or deletes one, so every key ships here with its
-- starting value. A port value beginning with "COM" makes the reader open
-- that serial port, so none starts so here.
CREATE TABLE Konfiguracija (
    Naziv       TEXT NOT NULL PRIMARY KEY,
    Vrijednost  TEXT
);

INSERT INTO Konfiguracija (Naziv, Vrijednost) VALUES
    ('POS Printer', 'False'),
    ('POS Printer Port', 'DefaultPrinter'),
    ('POS Printer Settings', '9600,n,8,1'),
    ('POS Printer Initialization Hex Code', ''),
    ('POS Printer Line Pause', '0'),
    ('POS Printer Line Feed Number', '5'),
    ('POS Printer Paper Cut', 'False'),
    ('POS Printer Cash Drawer', 'False'),
    ('POS Multi Window', 'False'),
    ('Customer Display', 'False'),
    ('Customer Display Port', ''),
    ('Customer Display Settings', '9600,n,8,1'),
    ('Debug Mode', 'False'),
    ('Report Zoom', '100'),
    ('Otvaranje zadnje baze podataka', 'False'),
    ('POS Printer Paper Cut Hex Code', '5'),
    ('POS Printer Cash Drawer Hex Code', '5'),
    ('POS Code Page', '437'),
    ('Podnožje POS računa', ''),
    ('Ispis računa', 'True'),
    ('Ispis računa-otpremnice', 'False'),
    ('Ispis otpremnice', 'False'),
    -- warehouse names separated by ";" whose offers print on the layout below
    ('Skladišta posebne ponude', ''),
    ('Report posebne ponude', ''),
    -- empty: velto_racun.xml in the program's data folder
    ('Datoteka predanog računa', '');
