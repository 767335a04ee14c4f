#pragma once

#include <QString>

namespace velto::reports {

struct InvoiceBookLimits;

// The payment order of one payment of an incoming invoice, straight to
// the printer: there is no preview. It tells the user of its own failure
// and returns normally, so the payment its caller stored stays stored.
// Sifra: the key of the payment in PLACANJA.
void IspisVirmana(int sifra);

// The same for a payment of an invoice for own consumption, by its key in
// PLACANJA_VP.
void IspisVirmanaZaVlastituPotrosnju(int sifra);

// "Ispis virmana za ulazne račune": in a new preview, the payment orders
// of the payments of the limits' book whose entry numbers and payment
// dates lie within the limits, one order to each payment. A failure is
// told as the other prints tell it.
void IspisVirmanaOdDo(const InvoiceBookLimits &limits);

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

// "Virmani": ira_virman.rpt, one payment order per invoice of the book,
// in a preview.
void IspisVirmanaIzlaznihRacuna(const IzlazniRacuniZaNalog &racuni);

// "Uplatnice": ira_uplatnica.rpt, one payment slip per invoice (of every
// book: the slips are asked without one), in a preview.
void IspisUplatnicaIzlaznihRacuna(const IzlazniRacuniZaNalog &racuni);

} // namespace velto::reports
