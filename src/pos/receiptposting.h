#pragma once

#include "pos/tillreceipt.h"
#include "production/automaticworkorder.h"
#include "stock/engine/salefromstock.h"

#include <QString>

namespace velto::db {
class Database;
}

// Posting a till receipt: the lines the till collected under its own code
// become a posted receipt, its trade-book row and the goods taken off the
// lots they were sold from. The routines run inside the caller's
// transaction and begin none; a failed step throws core::PostingError.
namespace velto::pos {

// What one posting reads of the till and of the company's settings: the
// sale (its warehouses, year, code, date, stock method) and where its
// automatic work order takes its parts from.
struct ReceiptPosting : production::AutomaticWorkOrder
{
    int multiuserProizvodnje = 0; // the instance's second code (MultiuserSifraProizvodnje)
    int brojRacuna = 0;      // the number the till shows
    int kupac = 0;           // PARTNERI.SIFRA
    int uvjetProdaje = 1;    // the accepted terms of sale
    QString korisnik;        // the seller written into the header
    bool naknadnoSkidanje = false; // "Naknadno skidanje artikala POS"
    bool sumiranje = false;        // "Sumiranje maloprodajnih računa"
    bool debugMode = false;        // the stock check after the posting

    // The receipt's own part: its warehouses, year, code, number, date,
    // customer and accepted terms. The settings stay to be filled.
    static ReceiptPosting of(const TillReceipt &receipt);

    // What the two settings make of this receipt, by its terms
    // (tillreceipt.h): it goes to the detailed tables for the summing; its
    // goods wait for the day's end.
    bool sumiraSe() const { return pos::sumiraSe(sumiranje, uvjetProdaje); }
    bool skidaNaknadno() const { return skidaSeNaknadno(naknadnoSkidanje, sumiranje, uvjetProdaje); }
};

// Whether the till holds any line of any kind.
bool imaStavkiRacuna(db::Database &db, int multiuser);

// The posted number: the typed one while no posted receipt of the
// warehouse, book 1 and year bears it, else the next number of the
// receipt's terms (a colleague took the typed one meanwhile).
int slobodniBrojRacuna(db::Database &db, const ReceiptPosting &p);

// Posts the till's receipt and returns its number. Throws
// core::PostingError; the caller rolls its transaction back then.
int KnjiziRacunBlagajne(db::Database &db, const ReceiptPosting &p);

} // namespace velto::pos
