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

// Reads the hand-over file as it streams. Racun and Zaglavlje are the
// first elements of those names anywhere; every value is the first element
// of its name beneath its container, its text without surrounding blanks.
// Prices (0 to 1.000.000.000) and discounts (0 to 100 %) are numbers in
// the Croatian format, the date is the XML date-time form whose time is
// dropped. Throws velto::Error saying what is wrong, naming the file as
// `ime` (the path when empty) or the element, for: a missing or unreadable
// file, one that is no regular file (reports/engine/boundedfile.h), one over
// 10 MB or nested deeper than 64, a document type (entities
// are never declared, expanded nor fetched), text that is no XML, a
// missing element, a comment or loose text directly in Racun, a bad or
// negative number (also "-0") or one out of its range, a text over its
// length (255 characters, a note 1000), more than 10 000 performed
// services or entries of the list, a bad date, no performed service, or a
// performed service whose code the sender's list of services does not name.
PredaniRacun procitajPredaniRacun(const QString &putanja, const QString &ime = {});

} // namespace velto::pos
