#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The file through which an appointment book hands an invoice over: where
// it lies and what it says. The sender writes it and then announces it to
// the message server.
namespace velto::pos {

// One service performed, as the file gives it.
struct ObavljenaUsluga
{
    QString sifra; // the sender's code; it never reaches the database
    QString naziv; // the service's name from the sender's list of services
    double cijena = 0; // one performance, tax included
    double popustPosto = 0;
    QString napomena;
};

// The invoice of the hand-over file.
struct PredaniRacun
{
    QDate datum;
    QString prezimeIme;
    QString adresa;
    QString mjesto;
    QString telefon;
    QString nacinPlacanja; // "gotovina", "ček", "kartica" or the sender's own word
    QString tipKartice;
    QList<ObavljenaUsluga> usluge; // in the file's order, at least one
};

// Where the hand-over file is looked for: the workstation's setting, or
// velto_racun.xml in the program's data folder when it is empty.
QString datotekaPredanogRacuna(const QString &postavka);

// Reads the hand-over file. Racun and Zaglavlje are the first elements of
// those names anywhere; every value is the first element of its name
// beneath its container, its text without surrounding blanks. Prices and
// discounts are numbers in the Croatian format, the date is the XML
// date-time form whose time is dropped. A missing or unreadable file, text
// that is no XML, a missing element, a comment or loose text directly in
// Racun, a bad number or date, no performed service, or a performed
// service whose code the sender's list of services does not name, throws
// velto::Error saying what is wrong.
PredaniRacun procitajPredaniRacun(const QString &putanja);

} // namespace velto::pos
