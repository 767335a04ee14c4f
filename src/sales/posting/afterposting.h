#pragma once

#include "sales/posting/salesheader.h"

class QWidget;

// What follows a committed posting of a sales document, outside its
// transaction: the payment of an invoice and the prints the user chose.
// Each step tells of its own failure and never undoes the posting.
namespace velto::sales {

struct IzboriIspisa
{
    bool dokument = false; // an offer, pro-forma or delivery note (" Ispis ponude" and its kin)
    bool racun = false;
    bool racunOtpremnica = false;
    bool otpremnica = false;
    bool devizniRacun = false; // the currency is asked for every copy
    int kopija = 1; // copies of each invoice print
};

// An invoice is paid at once under sales condition 1, or when something
// was already paid in a retail warehouse: the payment dialog opens with
// the amount already paid as cash and as the amount tendered.
void naplatiRacun(QWidget *parent, const ProdajniDokument &d, int broj, double ukupnoDokumenta, double vecPlaceno,
    bool maloprodajnoSkladiste);

// Prints the posted document straight to the printer: an invoice's
// choices once per copy, in the order invoice, invoice-delivery note,
// delivery note, foreign-currency invoice; the other kinds once.
void ispisiDokument(QWidget *parent, const ProdajniDokument &d, int broj, const IzboriIspisa &izbori);

} // namespace velto::sales
