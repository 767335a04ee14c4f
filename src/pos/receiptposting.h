#pragma once

#include "pos/tillreceipt.h"
#include "stock/stocklots.h"

#include <QDate>
#include <QList>
#include <QString>

#include <algorithm>

namespace velto::db {
class Database;
}

// Posting a till receipt: the lines the till collected under its own code
// become a posted receipt, its trade-book row and the goods taken off the
// lots they were sold from. The routines run inside the caller's
// transaction and begin none; a failed step throws core::PostingError.
namespace velto::pos {

// What one posting reads of the till and of the company's settings.
struct ReceiptPosting
{
    int skladiste = 0;       // the current warehouse (SifraSkladista)
    int godina = 0;          // the posting year
    int skladisteZaliha = 0; // the warehouse whose lots the till sells from
    int multiuser = 0;       // the till's receipt code
    int multiuserProizvodnje = 0; // the instance's second code (MultiuserSifraProizvodnje)
    int skladisteRadnihNaloga = 0; // whose lots give the parts of automatic work orders, 0 for none
    int multiuserRadniNalog = 0;   // the till's code of its automatic work order and products' note
    int brojRacuna = 0;      // the number the till shows
    QDate datum;
    int kupac = 0;           // PARTNERI.SIFRA
    int uvjetProdaje = 1;    // the accepted terms of sale
    QString korisnik;        // the seller written into the header
    QString skladisnaMetoda; // "FIFO", "Prosječna cijena" or "Zadnja cijena"
    bool naknadnoSkidanje = false; // "Naknadno skidanje artikala POS"
    bool sumiranje = false;        // "Sumiranje maloprodajnih računa"
    bool debugMode = false;        // the stock check after the posting

    // The receipt's own part: its warehouses, year, code, number, date,
    // customer and accepted terms. The settings stay to be filled.
    static ReceiptPosting of(const TillReceipt &receipt);
};

// A line the automatic work order made: it sells from the products' lot,
// which the work order's note brought into the current warehouse.
struct ProducedLine
{
    int sifra = 0;
    int brojPrimke = 0;
    double kolicina = 0;
};

// What the automatic documents posted with one receipt leave to the steps
// after them. Each posting starts from nothing: a receipt never names the
// documents of the one before.
struct AutomaticDocuments
{
    QList<ProducedLine> proizvedeno;   // the lines the work order made, already where they are sold
    int brojIzmjeneCijena = 0;         // the price change posted with the receipt
    int brojPrimkeMeduskladisnice = 0; // the automatic transfer's receiving note here

    // The lot of the current warehouse into which the transfer's note
    // brought the goods: the note's own under "FIFO", the article's single
    // lot 0 under the other methods.
    int lotPrijenosa(const QString &skladisnaMetoda) const
    {
        return skladisnaMetoda == stock::metodaFifo ? brojPrimkeMeduskladisnice : 0;
    }

    // Whether the till's article line of this article and lot is one the
    // work order made.
    bool proizveden(int sifra, int brojPrimke) const
    {
        return std::any_of(proizvedeno.begin(), proizvedeno.end(),
            [&](const ProducedLine &l) { return l.sifra == sifra && l.brojPrimke == brojPrimke; });
    }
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
