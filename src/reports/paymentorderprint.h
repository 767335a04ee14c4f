#pragma once

#include <QString>

// Payment orders: the one of a payment of an incoming invoice, straight to
// the printer (there is no preview), and those of a range of outgoing
// invoices, with the payment slips of retail ones, in a preview. Each
// tells the user of its own failure and returns normally, so the payment
// its caller stored stays stored.
namespace velto::reports {

// Sifra: the key of the payment in PLACANJA.
void IspisVirmana(int sifra);

// The outgoing invoices of the warehouse and year whose number and date
// lie in the ranges (the dates as the selection formulas write them,
// year,month,day), of the book when one is given (a book of 0 selects every
// book).
struct IzlazniRacuniZaNalog
{
    int skladiste = 0;
    int ira = 0;
    int godina = 0;
    int brojOd = 0;
    int brojDo = 0;
    QString datumOdCR;
    QString datumDoCR;
};

QString selekcijaNaloga(const IzlazniRacuniZaNalog &racuni);

// "Virmani": ira_virman.rpt, one payment order per invoice of the book.
void IspisVirmanaIzlaznihRacuna(const IzlazniRacuniZaNalog &racuni);

// "Uplatnice": ira_uplatnica.rpt, one payment slip per invoice (of every
// book: the slips are asked without one).
void IspisUplatnicaIzlaznihRacuna(const IzlazniRacuniZaNalog &racuni);

} // namespace velto::reports
