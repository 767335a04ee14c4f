-- Books and payments: the book of incoming invoices with the payments made
-- to suppliers, customer payments and the closings of outgoing invoices,
-- opening balances of customers and suppliers, the cash book, the book of
-- receipts and expenditures (KPI), the fixed assets and the saved VAT
-- returns.

-- One entry of a book of incoming invoices: one supplier invoice, numbered
-- per book and year. Columns in the order in which the entry window writes
-- them. Every amount column reads as a number: what a save does not write
-- stays 0, so that bases and taxes can be added up.
CREATE TABLE KNJIGE_ULAZNIH_RACUNA (
    URA                         INTEGER NOT NULL,
    GODINA                      INTEGER NOT NULL,
    "Redni broj"                INTEGER NOT NULL,
    "Račun broj"                TEXT,
    "Račun datum"               TEXT,
    "Šifra dobavljača"          INTEGER DEFAULT 0,
    "Tip računa"                TEXT,
    Osnovica0                   REAL DEFAULT 0,
    Osnovica10                  REAL DEFAULT 0,
    PretporezUkupno10           REAL DEFAULT 0,
    PretporezOdbiti10           REAL DEFAULT 0,
    PretporezNeOdbiti10         REAL DEFAULT 0,
    Osnovica22                  REAL DEFAULT 0,
    PretporezUkupno22           REAL DEFAULT 0,
    PretporezOdbiti22           REAL DEFAULT 0,
    PretporezNeOdbiti22         REAL DEFAULT 0,
    Osnovica23                  REAL DEFAULT 0,
    PretporezUkupno23           REAL DEFAULT 0,
    PretporezOdbiti23           REAL DEFAULT 0,
    PretporezNeOdbiti23         REAL DEFAULT 0,
    Osnovica25                  REAL DEFAULT 0,
    PretporezUkupno25           REAL DEFAULT 0,
    PretporezOdbiti25           REAL DEFAULT 0,
    PretporezNeOdbiti25         REAL DEFAULT 0,
    "Iznos računa sa porezom"   REAL DEFAULT 0,
    "Dospijeće"                 TEXT,
    -- The rates of 2013 onwards, added after the older ones and kept
    -- last, so that a company brought into line has them where a new one
    -- does.
    Osnovica5                   REAL DEFAULT 0,
    PretporezUkupno5            REAL DEFAULT 0,
    PretporezOdbiti5            REAL DEFAULT 0,
    PretporezNeOdbiti5          REAL DEFAULT 0,
    Osnovica13                  REAL DEFAULT 0,
    PretporezUkupno13           REAL DEFAULT 0,
    PretporezOdbiti13           REAL DEFAULT 0,
    PretporezNeOdbiti13         REAL DEFAULT 0,
    PRIMARY KEY (URA, GODINA, "Redni broj")
);
-- Open invoices of a supplier.
CREATE INDEX KNJIGE_ULAZNIH_RACUNA_Dobavljac ON KNJIGE_ULAZNIH_RACUNA ("Šifra dobavljača");

-- Money paid to a supplier: one row per sum paid, applied to book entries
-- through PLACANJA or to none.
CREATE TABLE UPLATE_URA (
    Sifra       INTEGER PRIMARY KEY AUTOINCREMENT,
    Godina      INTEGER,
    Partner     INTEGER DEFAULT 0,
    Tip         TEXT,
    Datum       TEXT,
    Opis        TEXT,
    Iznos       REAL DEFAULT 0
);
CREATE INDEX UPLATE_URA_Partner ON UPLATE_URA (Partner);
CREATE INDEX UPLATE_URA_Godina ON UPLATE_URA (Godina, Datum);
-- The payments of a period, whatever their year.
CREATE INDEX UPLATE_URA_Datum ON UPLATE_URA (Datum);

-- The part of a supplier payment applied to one entry of a book of incoming
-- invoices. The entry is named by book, year and entry number, the money by
-- "Sifra uplate URA".
CREATE TABLE PLACANJA (
    Sifra                       INTEGER PRIMARY KEY AUTOINCREMENT,
    URA                         INTEGER DEFAULT 0,
    GODINA                      INTEGER,
    "Redni broj knjige UFA"     INTEGER,
    Tip                         TEXT,
    Datum                       TEXT,
    "Opis dokumenta"            TEXT,
    Iznos                       REAL DEFAULT 0,
    "Svrha doznake"             TEXT,
    "Sifra uplate URA"          INTEGER
);
CREATE INDEX PLACANJA_Ulazni_racun ON PLACANJA (URA, GODINA, "Redni broj knjige UFA");
CREATE INDEX PLACANJA_Uplata ON PLACANJA ("Sifra uplate URA");
CREATE INDEX PLACANJA_Datum ON PLACANJA (Datum);

-- A payment of an incoming invoice booked for own consumption; tied to the
-- invoice by its entry number alone.
CREATE TABLE PLACANJA_VP (
    Sifra                       INTEGER PRIMARY KEY AUTOINCREMENT,
    "Redni broj knjige UFA VP"  INTEGER,
    Tip                         TEXT,
    Datum                       TEXT,
    "Opis dokumenta"            TEXT,
    Iznos                       REAL DEFAULT 0,
    "Svrha doznake"             TEXT
);
CREATE INDEX PLACANJA_VP_Racun ON PLACANJA_VP ("Redni broj knjige UFA VP");

-- An incoming invoice booked for the firm's own consumption: an entry of
-- the book kept for it (KNJIGE_URA."Vlastita potrošnja"), written with the
-- entry and following it. Numbered once over every year, so that the entry
-- number of a payment in PLACANJA_VP names one invoice.
CREATE TABLE ULAZNI_RACUNI_VP (
    Rbr                     INTEGER NOT NULL,
    Broj                    TEXT,
    Datum                   TEXT,
    "Šifra dobavljača"      INTEGER DEFAULT 0,
    Iznos                   REAL DEFAULT 0,
    URA                     INTEGER,
    GODINA                  INTEGER,
    "Redni broj knjige UFA" INTEGER,
    PRIMARY KEY (Rbr)
);
CREATE UNIQUE INDEX ULAZNI_RACUNI_VP_Knjiga ON ULAZNI_RACUNI_VP (URA, GODINA, "Redni broj knjige UFA");

-- An opening-balance entry of a supplier for a year (no warehouse). Rows of
-- one supplier and year may repeat.
CREATE TABLE "DOBAVLJACI POCETNO STANJE" (
    Partner         INTEGER DEFAULT 0,
    GODINA          INTEGER,
    Datum           TEXT,
    Opis            TEXT,
    Duguje          REAL DEFAULT 0,
    "Potražuje"     REAL DEFAULT 0
);
CREATE INDEX "DOBAVLJACI POCETNO STANJE_Godina" ON "DOBAVLJACI POCETNO STANJE" (GODINA, Partner);
-- A supplier's card and totals read its opening balances by the supplier.
CREATE INDEX "DOBAVLJACI POCETNO STANJE_Partner" ON "DOBAVLJACI POCETNO STANJE" (Partner);

-- A payment received from a customer. "Tip kartice" stays empty unless the
-- payment is by card.
CREATE TABLE UPLATE (
    Sifra           INTEGER PRIMARY KEY AUTOINCREMENT,
    Skladiste       INTEGER DEFAULT 0,
    Godina          INTEGER,
    Partner         INTEGER DEFAULT 0,
    Tip             TEXT,
    Datum           TEXT,
    Opis            TEXT,
    Iznos           REAL DEFAULT 0,
    "Tip kartice"   INTEGER
);
CREATE INDEX UPLATE_Partner ON UPLATE (Partner, Datum);
CREATE INDEX UPLATE_Godina ON UPLATE (Godina, Datum);
-- The payments of a period, whatever their year.
CREATE INDEX UPLATE_Datum ON UPLATE (Datum);
-- Whether a card type is still used, before it is deleted.
CREATE INDEX UPLATE_TipKartice ON UPLATE ("Tip kartice");

-- The part of one customer payment applied to one outgoing invoice (a
-- closing). The first four columns are the invoice's key. A closing goes
-- with its payment: deleting the payment deletes its closings.
CREATE TABLE NAPLATA (
    "Skladište"         INTEGER DEFAULT 0,
    IRA                 INTEGER DEFAULT 0,
    Godina              INTEGER,
    "Broj računa"       INTEGER,
    Tip                 TEXT,
    Datum               TEXT,
    "Opis dokumenta"    TEXT,
    Iznos               REAL DEFAULT 0,
    "Tip kartice"       INTEGER,
    "Sifra uplate"      INTEGER,
    FOREIGN KEY ("Sifra uplate") REFERENCES UPLATE (Sifra)
        ON DELETE CASCADE ON UPDATE CASCADE DEFERRABLE INITIALLY DEFERRED
);
CREATE INDEX NAPLATA_Racun ON NAPLATA ("Skladište", IRA, Godina, "Broj računa");
CREATE INDEX NAPLATA_Uplata ON NAPLATA ("Sifra uplate");
CREATE INDEX NAPLATA_Datum ON NAPLATA (Datum);
CREATE INDEX NAPLATA_TipKartice ON NAPLATA ("Tip kartice");

-- An opening-balance entry of a customer in a warehouse and year. Exactly
-- one of Duguje and Potražuje carries the amount.
CREATE TABLE "PARTNERI POCETNO STANJE" (
    Skladiste       INTEGER DEFAULT 0,
    GODINA          INTEGER,
    Partner         INTEGER DEFAULT 0,
    Datum           TEXT,
    Opis            TEXT,
    Duguje          REAL DEFAULT 0,
    "Potražuje"     REAL DEFAULT 0
);
CREATE INDEX "PARTNERI POCETNO STANJE_Godina" ON "PARTNERI POCETNO STANJE" (GODINA, Partner);
-- A customer's card and totals read its opening balances by the customer.
CREATE INDEX "PARTNERI POCETNO STANJE_Partner" ON "PARTNERI POCETNO STANJE" (Partner, Skladiste);

-- Cash receipt voucher of a warehouse and year; receipts and payouts are
-- numbered apart.
CREATE TABLE BLAGAJNA_UPLATNICE (
    SKLADISTE   INTEGER NOT NULL,
    GODINA      INTEGER NOT NULL,
    BROJ        INTEGER NOT NULL,
    Datum       TEXT,
    "Od koga"   TEXT,
    Za          TEXT,
    Iznos       REAL DEFAULT 0,
    Slovima     TEXT,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ)
);

-- Cash payout voucher of a warehouse and year.
CREATE TABLE BLAGAJNA_ISPLATNICE (
    SKLADISTE   INTEGER NOT NULL,
    GODINA      INTEGER NOT NULL,
    BROJ        INTEGER NOT NULL,
    Datum       TEXT,
    Kome        TEXT,
    Za          TEXT,
    Iznos       REAL DEFAULT 0,
    Slovima     TEXT,
    PRIMARY KEY (SKLADISTE, GODINA, BROJ)
);

-- Entry types of the book of receipts and expenditures. Type 1 is built in:
-- the daily takings rows carry it and it cannot be deleted.
CREATE TABLE KPI_TIPOVI_UPISA (
    SIFRA       INTEGER PRIMARY KEY AUTOINCREMENT,
    NAZIV       TEXT
);
CREATE INDEX KPI_TIPOVI_UPISA_NAZIV ON KPI_TIPOVI_UPISA (NAZIV);
INSERT INTO KPI_TIPOVI_UPISA (SIFRA, NAZIV) VALUES (1, 'Općenito');

-- One entry of the book of receipts and expenditures; one book per company
-- and year. The seventeen columns and their order are part of the format:
-- the book window shows them by position.
CREATE TABLE KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (
    GODINA                          INTEGER NOT NULL,
    "REDNI BROJ"                    INTEGER NOT NULL,
    "NADNEVAK PRIMITKA / IZDATKA"   TEXT,
    "BROJ TEMELJNICE"               TEXT,
    "OPIS ISPRAVA"                  TEXT,
    "PRIMICI U GOTOVINI"            REAL DEFAULT 0,
    "PRIMICI NA ZIRO RACUN"         REAL DEFAULT 0,
    "PRIMICI U NARAVI"              REAL DEFAULT 0,
    "PDV U PRIMICIMA"               REAL DEFAULT 0,
    "UKUPNI PRIMICI"                REAL DEFAULT 0,
    "IZDACI U GOTOVINI"             REAL DEFAULT 0,
    "IZDACI PUTEM ZIRO RACUNA"      REAL DEFAULT 0,
    "IZDACI U NARAVI"               REAL DEFAULT 0,
    "PDV U IZDACIMA"                REAL DEFAULT 0,
    "IZDACI IZ CL 19"               REAL DEFAULT 0,
    "UKUPNO DOPUSTENI IZDACI"       REAL DEFAULT 0,
    -- a row written without a type gets the built-in type 1, as the entry
    -- window starts with it
    TIP_UPISA                       INTEGER DEFAULT 1 REFERENCES KPI_TIPOVI_UPISA (SIFRA)
                                        ON DELETE RESTRICT DEFERRABLE INITIALLY DEFERRED,
    PRIMARY KEY (GODINA, "REDNI BROJ")
);
-- The daily takings row of a date is found by year and date.
CREATE INDEX KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS_Nadnevak
    ON KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, "NADNEVAK PRIMITKA / IZDATKA");

-- A fixed asset of a business year with that year's write-off.
CREATE TABLE POPIS_DUGOTRAJNE_IMOVINE_REV1 (
    Godina                                          INTEGER NOT NULL,
    "Redni broj"                                    INTEGER NOT NULL,
    "Naziv stvari"                                  TEXT,
    "Isprava broj/nadnevak"                         TEXT,
    "Nabavna vrijednost"                            REAL DEFAULT 0,
    "Knjigovodstvena vrijednost"                    REAL DEFAULT 0,
    Skupina                                         TEXT,
    "Stopa otpisa"                                  REAL DEFAULT 0,
    "Svota otpisa"                                  REAL DEFAULT 0,
    "Knjigovodstvena vrijednost na kraju godine"    REAL DEFAULT 0,
    PRIMARY KEY (Godina, "Redni broj")
);

-- The earlier list of fixed assets: nothing writes it any more, but it is
-- shown instead of the current list when it holds rows of the year.
CREATE TABLE POPIS_DUGOTRAJNE_IMOVINE (
    GODINA          INTEGER NOT NULL,
    "REDNI BROJ"    INTEGER NOT NULL,
    PRIMARY KEY (GODINA, "REDNI BROJ")
);

-- A saved VAT return on the form valid before 1 March 2012, numbered per
-- year. Amounts in the order of the form, each base before its tax.
CREATE TABLE PDVObrasciOd2006 (
    GODINA                              INTEGER NOT NULL,
    Rbr                                 INTEGER NOT NULL,
    PorezniObveznik                     TEXT,
    PoreznaIspostava                    TEXT,
    SifraDjelatnosti                    TEXT,
    "MB/JMBG"                           TEXT,
    DatumOd                             TEXT,
    DatumDo                             TEXT,
    "I+II_UkupnoNeoporezivoIOporezivo"  REAL DEFAULT 0,
    I_UkupnoNeoporezivo                 REAL DEFAULT 0,
    I_1_NePodlijezeUkupno               REAL DEFAULT 0,
    I_2_OslobodenjeUkupno               REAL DEFAULT 0,
    I_2_1_Izvoz                         REAL DEFAULT 0,
    I_2_1_a_MedunarodniPrijevoz         REAL DEFAULT 0,
    I_2_2_Tuzemstvo                     REAL DEFAULT 0,
    I_2_3_Ostalo                        REAL DEFAULT 0,
    I_3_Stopa0                          REAL DEFAULT 0,
    II_UkupnoOporezivoOsnovica          REAL DEFAULT 0,
    II_UkupnoOporezivoPorez             REAL DEFAULT 0,
    II_1_IzdaniRacuniOsnovica10         REAL DEFAULT 0,
    II_1_IzdaniRacuniPorez10            REAL DEFAULT 0,
    II_2_IzdaniRacuniOsnovica22         REAL DEFAULT 0,
    II_2_IzdaniRacuniPorez22            REAL DEFAULT 0,
    II_2a_IzdaniRacuniOsnovica23        REAL DEFAULT 0,
    II_2a_IzdaniRacuniPorez23           REAL DEFAULT 0,
    II_3_NenaplaceniIzvozOsnovica       REAL DEFAULT 0,
    II_3_NenaplaceniIzvozPorez          REAL DEFAULT 0,
    II_4_NaknadnoOslobodenjeOsnovica    REAL DEFAULT 0,
    II_4_NaknadnoOslobodenjePorez       REAL DEFAULT 0,
    III_UkupnoPretporezOsnovica         REAL DEFAULT 0,
    III_UkupnoPretporezPorez            REAL DEFAULT 0,
    III_1_PrimljeniRacuniOsnovica10     REAL DEFAULT 0,
    III_1_PrimljeniRacuniPorez10        REAL DEFAULT 0,
    III_2_PrimljeniRacuniOsnovica22     REAL DEFAULT 0,
    III_2_PrimljeniRacuniPorez22        REAL DEFAULT 0,
    III_2a_PrimljeniRacuniOsnovica23    REAL DEFAULT 0,
    III_2a_PrimljeniRacuniPorez23       REAL DEFAULT 0,
    III_3_UvozOsnovica                  REAL DEFAULT 0,
    III_3_UvozPorez                     REAL DEFAULT 0,
    III_4_InozemneUslugeOsnovica10      REAL DEFAULT 0,
    III_4_InozemneUslugePorez10         REAL DEFAULT 0,
    III_5_InozemneUslugeOsnovica22      REAL DEFAULT 0,
    III_5_InozemneUslugePorez22         REAL DEFAULT 0,
    III_5a_InozemneUslugeOsnovica23     REAL DEFAULT 0,
    III_5a_InozemneUslugePorez23        REAL DEFAULT 0,
    III_6_IspravciPretporeza            REAL DEFAULT 0,
    IV_PoreznaObveza                    REAL DEFAULT 0,
    V_PrethodniObracun                  REAL DEFAULT 0,
    VI_Razlika                          REAL DEFAULT 0,
    PRIMARY KEY (GODINA, Rbr)
);

-- A saved VAT return on the form valid from 1 March 2012.
CREATE TABLE PDVObrasciOd_01_03_2012 (
    GODINA                              INTEGER NOT NULL,
    Rbr                                 INTEGER NOT NULL,
    PorezniObveznik                     TEXT,
    PoreznaIspostava                    TEXT,
    SifraDjelatnosti                    TEXT,
    "MB/JMBG"                           TEXT,
    DatumOd                             TEXT,
    DatumDo                             TEXT,
    "I+II_UkupnoNeoporezivoIOporezivo"  REAL DEFAULT 0,
    I_UkupnoNeoporezivo                 REAL DEFAULT 0,
    I_1_NePodlijezeUkupno               REAL DEFAULT 0,
    I_2_OslobodenjeUkupno               REAL DEFAULT 0,
    I_2_1_Izvoz                         REAL DEFAULT 0,
    I_2_2_cl11b                         REAL DEFAULT 0,
    I_2_3_Tuzemstvo                     REAL DEFAULT 0,
    I_2_4_Ostalo                        REAL DEFAULT 0,
    I_3_Stopa0                          REAL DEFAULT 0,
    II_UkupnoOporezivoOsnovica          REAL DEFAULT 0,
    II_UkupnoOporezivoPorez             REAL DEFAULT 0,
    II_1_IzdaniRacuniOsnovica10         REAL DEFAULT 0,
    II_1_IzdaniRacuniPorez10            REAL DEFAULT 0,
    II_2_IzdaniRacuniOsnovica22_23      REAL DEFAULT 0,
    II_2_IzdaniRacuniPorez22_23         REAL DEFAULT 0,
    II_3_IzdaniRacuniOsnovica25         REAL DEFAULT 0,
    II_3_IzdaniRacuniPorez25            REAL DEFAULT 0,
    II_4_NaknadnoOslobodenjeOsnovica    REAL DEFAULT 0,
    II_4_NaknadnoOslobodenjePorez       REAL DEFAULT 0,
    III_UkupnoPretporezOsnovica         REAL DEFAULT 0,
    III_UkupnoPretporezPorez            REAL DEFAULT 0,
    III_1_PrimljeniRacuniOsnovica10     REAL DEFAULT 0,
    III_1_PrimljeniRacuniPorez10        REAL DEFAULT 0,
    III_2_PrimljeniRacuniOsnovica22_23  REAL DEFAULT 0,
    III_2_PrimljeniRacuniPorez22_23     REAL DEFAULT 0,
    III_3_PrimljeniRacuniOsnovica25     REAL DEFAULT 0,
    III_3_PrimljeniRacuniPorez25        REAL DEFAULT 0,
    III_4_UvozOsnovica                  REAL DEFAULT 0,
    III_4_UvozPorez                     REAL DEFAULT 0,
    III_5_InozemneUslugeOsnovica10      REAL DEFAULT 0,
    III_5_InozemneUslugePorez10         REAL DEFAULT 0,
    III_6_InozemneUslugeOsnovica22_23   REAL DEFAULT 0,
    III_6_InozemneUslugePorez22_23      REAL DEFAULT 0,
    III_7_InozemneUslugeOsnovica25      REAL DEFAULT 0,
    III_7_InozemneUslugePorez25         REAL DEFAULT 0,
    III_8_IspravciPretporeza            REAL DEFAULT 0,
    IV_PoreznaObveza                    REAL DEFAULT 0,
    V_PrethodniObracun                  REAL DEFAULT 0,
    VI_Razlika                          REAL DEFAULT 0,
    PRIMARY KEY (GODINA, Rbr)
);

-- A saved VAT return on the form valid from 1 January 2014 (rates 5, 13
-- and 25 %), laid out as the form of 1 March 2012.
CREATE TABLE PDVObrasciOd_01_01_2014 (
    GODINA                              INTEGER NOT NULL,
    Rbr                                 INTEGER NOT NULL,
    PorezniObveznik                     TEXT,
    PoreznaIspostava                    TEXT,
    SifraDjelatnosti                    TEXT,
    "MB/JMBG"                           TEXT,
    DatumOd                             TEXT,
    DatumDo                             TEXT,
    "I+II_UkupnoNeoporezivoIOporezivo"  REAL DEFAULT 0,
    I_UkupnoNeoporezivo                 REAL DEFAULT 0,
    I_1_NePodlijezeUkupno               REAL DEFAULT 0,
    I_2_OslobodenjeUkupno               REAL DEFAULT 0,
    I_2_1_Izvoz                         REAL DEFAULT 0,
    I_2_2_cl11b                         REAL DEFAULT 0,
    I_2_3_Tuzemstvo                     REAL DEFAULT 0,
    I_2_4_Ostalo                        REAL DEFAULT 0,
    I_3_Stopa0                          REAL DEFAULT 0,
    II_UkupnoOporezivoOsnovica          REAL DEFAULT 0,
    II_UkupnoOporezivoPorez             REAL DEFAULT 0,
    II_1_IzdaniRacuniOsnovica5          REAL DEFAULT 0,
    II_1_IzdaniRacuniPorez5             REAL DEFAULT 0,
    II_2_IzdaniRacuniOsnovica13         REAL DEFAULT 0,
    II_2_IzdaniRacuniPorez13            REAL DEFAULT 0,
    II_3_IzdaniRacuniOsnovica25         REAL DEFAULT 0,
    II_3_IzdaniRacuniPorez25            REAL DEFAULT 0,
    II_4_NaknadnoOslobodenjeOsnovica    REAL DEFAULT 0,
    II_4_NaknadnoOslobodenjePorez       REAL DEFAULT 0,
    III_UkupnoPretporezOsnovica         REAL DEFAULT 0,
    III_UkupnoPretporezPorez            REAL DEFAULT 0,
    III_1_PrimljeniRacuniOsnovica5      REAL DEFAULT 0,
    III_1_PrimljeniRacuniPorez5         REAL DEFAULT 0,
    III_2_PrimljeniRacuniOsnovica13     REAL DEFAULT 0,
    III_2_PrimljeniRacuniPorez13        REAL DEFAULT 0,
    III_3_PrimljeniRacuniOsnovica25     REAL DEFAULT 0,
    III_3_PrimljeniRacuniPorez25        REAL DEFAULT 0,
    III_4_UvozOsnovica                  REAL DEFAULT 0,
    III_4_UvozPorez                     REAL DEFAULT 0,
    III_5_InozemneUslugeOsnovica5       REAL DEFAULT 0,
    III_5_InozemneUslugePorez5          REAL DEFAULT 0,
    III_6_InozemneUslugeOsnovica13      REAL DEFAULT 0,
    III_6_InozemneUslugePorez13         REAL DEFAULT 0,
    III_7_InozemneUslugeOsnovica25      REAL DEFAULT 0,
    III_7_InozemneUslugePorez25         REAL DEFAULT 0,
    III_8_IspravciPretporeza            REAL DEFAULT 0,
    IV_PoreznaObveza                    REAL DEFAULT 0,
    V_PrethodniObracun                  REAL DEFAULT 0,
    VI_Razlika                          REAL DEFAULT 0,
    PRIMARY KEY (GODINA, Rbr)
);
