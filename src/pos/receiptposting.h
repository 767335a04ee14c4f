#pragma once

#include <QDate>
#include <QString>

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
    int brojRacuna = 0;      // the number the till shows
    QDate datum;
    int kupac = 0;           // PARTNERI.SIFRA
    int uvjetProdaje = 1;    // the accepted terms of sale
    QString korisnik;        // the seller written into the header
    QString skladisnaMetoda; // "FIFO", "Prosječna cijena" or "Zadnja cijena"
    bool naknadnoSkidanje = false; // "Naknadno skidanje artikala POS"
    bool sumiranje = false;        // "Sumiranje maloprodajnih računa"
    bool debugMode = false;        // the stock check after the posting
};

// What the automatic documents posted with one receipt leave to the steps
// after them. Each posting starts from nothing: a receipt never names the
// documents of the one before.
struct AutomaticDocuments
{
    int brojIzmjeneCijena = 0;         // the price change posted with the receipt
    int brojPrimkeMeduskladisnice = 0; // the automatic transfer's receiving note here
};

// Whether the till holds any line of any kind.
bool imaStavkiRacuna(db::Database &db, int multiuser);

// The posted number: the typed one while no posted receipt of the
// warehouse, book 1 and year bears it, else the next number of the
// receipt's terms (a colleague took the typed one meanwhile).
int slobodniBrojRacuna(db::Database &db, const ReceiptPosting &p);

// What the posting needs of the steps that are not available yet: the
// work order of composite articles sold without stock, the transfer from
// another stock warehouse, the specifikacija of the articles a service uses.
// Empty when none; otherwise the refusal to show.
QString nedostupniKoraciKnjizenja(db::Database &db, const ReceiptPosting &p);

// Posts the till's receipt and returns its number. Throws
// core::PostingError; the caller rolls its transaction back then.
int KnjiziRacunBlagajne(db::Database &db, const ReceiptPosting &p);

// The look-ups of the check above, for the check of the engine's plans.
// Values: the till's code.
QString upitStavkeZaProizvodnju();
QString upitUslugeSaSpecifikacijom(); // values: the till's code

} // namespace velto::pos
