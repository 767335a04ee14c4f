#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace velto::db {
class Database;
}

// The stock-taking: every lot of a warehouse and year is counted and the
// count posted, so that each lot holds what was found on the shelf. While
// it is counted the count lives under the multiuser code of the program
// instance that counts: its header (INVENTURE_PRIVREMENO) with its preset
// quantity and totals, and a row in STAVKE_INVENTURA_PRIVREMENO for each lot
// counted, with the lot's quantity and prices when it was first counted
// (the book). A lot not counted is read from the lots as it stands; a lot
// made after the count began has a row numbered 0 and is no part of it.
// Nothing of the lots is held meanwhile. The posting sets every lot of the
// count to its counted quantity and writes the value of the difference at
// the lots' wholesale prices into the wholesale trade book (row
// "INVENTURA"); the count becomes INVENTURE and STAVKE_INVENTURA. The book
// quantity and price kept on each counted row guard the posting against
// goods that moved since. Only quantities change, under every stock
// method. Deleting a posted stock-taking gives each lot back the counted
// difference, as though the count had never been posted.
namespace velto::stock {

// The count begins: the code's earlier count is deleted and every lot of
// the warehouse and year becomes a line of the count numbered `broj`, also
// lots that hold nothing or less. The counted quantity starts as the lot's
// own, or as `postavljenaKolicina` for every lot when one is given
// (counting then adds up from it). Returns the number of lines.
int PripremiInventuru(db::Database &db, int skladiste, int godina, int broj, int multiuser,
    std::optional<double> postavljenaKolicina);

// Whether the code's count has lots counted already, which a new count
// would throw away.
bool InventuraImaPrebrojano(db::Database &db, int multiuser);

// One lot of the count.
struct CountedLot
{
    int brojPrimke = 0;
    int sifraArtikla = 0;
};

// The counted quantity of the lot in the code's count now; fails as
// velto::Error with "Ovaj artikal ne može biti upisan jer nije bio
// zaprimljen nijednom primkom." when the lot is no part of the count (it
// came after the count began, or is gone).
double PrebrojanaKolicina(db::Database &db, int skladiste, int godina, int broj, int multiuser,
    const CountedLot &lot);

// Writes a counted quantity of the lot into the code's count: it replaces
// the count, or is added to it; the counted value follows at the lot's
// wholesale price, and the count's totals with it. Returns the lot's new
// count. Fails as PrebrojanaKolicina does.
enum class Brojanje { Zamijeni, Dodaj };
struct Prebrojano
{
    double kolicina = 0;
    double vrijednost = 0;
};
Prebrojano UpisiPrebrojanuKolicinu(db::Database &db, int skladiste, int godina, int broj, int multiuser,
    const CountedLot &lot, double kolicina, Brojanje brojanje);

// The quantity the line entry first proposes for a lot: its quantity on
// hand, 0 when it has none (or no longer exists).
double KolicinaLota(db::Database &db, int skladiste, int godina, const CountedLot &lot);

// Posts the code's count in one transaction of its own under the next free
// number of the warehouse and year, which it returns: the trade-book row,
// the header, each lot tested and set, the rows moved into the posted
// lines with their tax groups, the stock check (debug mode). A lot that is
// gone, holds another quantity than the count's book or sells at another
// price fails the posting with the article's name, and nothing stays.
// Fails as core::PostingError of "Greška kod knjiženja u trgovačku knjigu
// veleprodaje" or "Greška kod knjiženja inventure".
int ProknjiziInventuru(db::Database &db, int skladiste, int godina, int multiuser, const QDate &datum,
    bool debugMode);

// Deletes a posted stock-taking in one transaction of its own: each lot
// still there gets back the counted difference, the trade-book row and the
// header with its lines go, the book's running value is recomputed and
// the articles whose lots' purchase price moved since the count are
// recosted. Refused (velto::Error, nothing changed) when there is no such
// stock-taking, when a lot sells at another price than counted, or when a
// lot would fall below zero and `potvrdiIspodNule` (asked once) does not
// agree.
void IzbrisiInventuru(db::Database &db, int skladiste, int godina, int broj,
    const std::function<bool()> &potvrdiIspodNule, bool debugMode);

// The date of a posted stock-taking, written into its header alone.
void PromijeniDatumInventure(db::Database &db, int skladiste, int godina, int broj, const QDate &datum);

// The date of a posted stock-taking; null when there is none.
QDate DatumInventure(db::Database &db, int skladiste, int godina, int broj);

} // namespace velto::stock
