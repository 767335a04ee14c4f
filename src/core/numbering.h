#pragma once

namespace velto::db {
class Database;
}

// The next number of every kind of document: the highest number of the
// warehouse and year plus one, the first number when there is none. Gaps
// are never filled. Where several series share one key (the invoices of a
// book, the receiving notes of a warehouse), a series' next number that
// another series already took is passed over to the first free one after
// it. The numbers are only proposals: nothing is reserved,
// and a posting asks again inside its transaction when its number was
// taken meanwhile (inside it, the rows the posting wrote count).
namespace velto::core {

// Documents counted per warehouse and year alone.
enum class Dokument {
    IzmjenaCijena,
    Meduskladisnica,
    MaloprodajnaMeduskladisnica,
    Narudzbenica,
    Inventura,
    RadniNalog,
    Dopis,
    Situacija,
    Specifikacija,
    Rezervacija,
    PovratnicaDobavljacu,
    Rashod,
    Izdatnica,
    Povratnica,
    Otpremnica,
    Odjava,
};

int NoviBroj(db::Database &db, Dokument document, int skladiste, int godina);

// Receiving notes count per type, each type in a range of 100000 numbers
// of its own: 1 entered by hand from 1, 2 made by other postings from
// 100001, 3 finished products from 200001. The next number follows the
// highest of the range, whatever the type of the note that holds it. No
// other type has a series: it throws velto::Error.
int NoviBrojPrimke(db::Database &db, int skladiste, int godina, int tipPrimke);

// Pro-forma invoices count per book of outgoing invoices.
int NoviBrojPredracuna(db::Database &db, int skladiste, int godina, int knjiga);

// Offers count per book of outgoing invoices, from 1.
int NoviBrojPonude(db::Database &db, int skladiste, int godina, int knjiga);

// Rework orders count per warehouse and year, from 1.
int NoviBrojRadnogNalogaDorada(db::Database &db, int skladiste, int godina);

// Office documents count per document type.
int NoviBrojWordDokumenta(db::Database &db, int skladiste, int godina, int tip);

// Invoices count per book. Terms of sale with numbering of their own count
// from their starting number; all other invoices that are not retail share
// one sequence. `detaljno` counts in the detailed retail tables. A number
// the retail receipts or another series of the book took is passed over.
int NoviBrojRacuna(db::Database &db, int skladiste, int godina, int knjiga, int uvjetProdaje, bool detaljno = false);

// Retail invoices (terms 1) count apart, from the starting number of terms
// 1, passing over the numbers the book's other invoices took.
int NoviBrojMaloprodajnogRacuna(db::Database &db, int skladiste, int godina, int knjiga, bool detaljno = false);

// Whether the warehouse is a retail one; throws velto::Error when there is
// no such warehouse.
bool JeMaloprodajnoSkladiste(db::Database &db, int skladiste);

// The ordinal of cancellations, one sequence over invoices, SPECIFIKACIJE
// and price changes.
int NoviRbrStornoDokumenta(db::Database &db, int skladiste, int godina);

} // namespace velto::core
