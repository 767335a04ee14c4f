#pragma once

#include "stock/engine/salesline.h"

#include <QDate>
#include <QString>

// What the till's rules read of one till and of the company: the receipt
// being built (its lines live in STAVKE_RACUNA_PRIVREMENO under the till's
// own multiuser code) and the settings that steer the entry of articles.
namespace velto::pos {

// The lot argument that lets the entry take the article's lots in order.
inline constexpr int anyLot = 2147483647;

// The book of outgoing invoices of every till receipt.
inline constexpr int tillBook = 1;

// While the company sums its retail receipts, only retail ones (terms 1)
// are summed, for the summing takes only those. Any other receipt is
// posted, numbered and printed as with summing off, and takes its goods
// off the lots at once: the day's end then sums and runs no deferred
// deduction that could take them later.
inline bool sumiraSe(bool sumiranje, int uvjetProdaje)
{
    return sumiranje && uvjetProdaje == 1;
}

// Whether a receipt's goods wait for the day's deferred deduction
// ("Naknadno skidanje artikala POS"), or for the summing of a summed one.
inline bool skidaSeNaknadno(bool naknadnoSkidanje, bool sumiranje, int uvjetProdaje)
{
    return naknadnoSkidanje && (!sumiranje || sumiraSe(sumiranje, uvjetProdaje));
}

// The receipt being built at one till.
struct TillReceipt
{
    int skladiste = 0;       // the current warehouse: SKLADISTE of the lines and of the numbering
    int godina = 0;          // the business year: GODINA of the lines and of the lots
    int skladisteZaliha = 0; // the warehouse whose lots the till sells from
    int multiuser = 0;       // the till's receipt code (Multiuser_sifra of its lines)
    int brojRacuna = 0;      // the number in the header
    QDate datum;             // the receipt's date, the date of every price look-up
    int kupac = 0;           // the customer chosen in the header (PARTNERI.SIFRA)
    int uvjetProdajeIzbor = 1; // the terms shown in the header: handed to the price look-up
    int uvjetProdaje = 1;    // the accepted terms of sale: the tax treatment of new lines

    // Its temporary lines, as the writers of lines name them.
    stock::DocumentLines lines() const { return { skladiste, tillBook, godina, brojRacuna, multiuser }; }
};

// The company's settings that steer the till.
struct TillSettings
{
    QString skladisnaMetoda;            // "FIFO", "Prosječna cijena" or "Zadnja cijena"
    bool izborPrimke = false;           // "Izbor primke u POS kasi"
    bool automatskiRadniNalozi = false; // "Automatski radni nalozi"
    bool naknadnoSkidanje = false;      // "Naknadno skidanje artikala POS"
    bool cijeneIzArtikala = false;      // the warehouse prices from the articles' currency prices
    int skladisteRadnihNaloga = 0;      // the warehouse of automatic work orders, 0 for none

    // The cashier chooses the lot: FIFO, "Izbor primke u POS kasi" and no
    // automatic work orders.
    bool lotChoice() const
    {
        return skladisnaMetoda == QLatin1String("FIFO") && izborPrimke && !automatskiRadniNalozi;
    }
    // A quantity beyond the stock is written as a line without stock rather
    // than refused, so the entry fields do not cap it.
    bool sellsBeyondStock() const { return automatskiRadniNalozi || naknadnoSkidanje; }
};

} // namespace velto::pos
