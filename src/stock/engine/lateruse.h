#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

namespace velto::db {
class Database;
}

// Whether a later posted document used the goods or prices of a lot: the
// guard of every deletion of a document whose goods came into, or whose
// prices were set on, that lot. Deleting such a document while a later one
// still holds a line of its lot would leave that line pointing at goods or
// a price that are no longer there.
namespace velto::stock {

// The kinds of posted document whose lines name a lot (BROJ_PRIMKE) and
// an article, and the receiving notes whose lines took goods off one.
enum class LotUser {
    Racun, // article lines of invoices and retail receipts
    Inventura,
    Meduskladisnica,
    RadniNalog,
    IzmjenaCijena,
    Specifikacija,
    PovratnicaDobavljacu,
    Rashod,
    Odjava,
    Otpremnica,
    Izdatnica,
    Povratnica,
    RadniNalogDorade,
    MaloprodajnaMeduskladisnica,
    // Article lines of receiving notes that took goods off the lot: a
    // single lot's negative lines, the storno notes of a FIFO note's lot.
    Primka,
};

// Which lines count as a use.
struct LotUseSearch
{
    int skladiste = 0;
    int godina = 0;
    int brojPrimke = 0; // the lot: a FIFO note's number, 0 for the single lot
    std::optional<int> sifraArtikla{}; // empty: any article of the lot
    // Only lines of documents whose trade-book row comes after this one;
    // empty: whenever they were posted.
    std::optional<int> nakonRbrTk{};
    // Only lines that took the goods at this selling price (the kind's own
    // price column; a price change's old price), compared to 10 decimals.
    std::optional<double> cijena{};
    // A price change of this number never counts (the one a receiving
    // note made itself); 0: none excluded.
    int osimIzmjeneCijena = 0;
    // Price changes count only when a receiving note made them.
    bool samoIzmjenePrimki = false;
    // Nonzero: each article of this posted receiving note's article lines
    // is searched on its own, in place of sifraArtikla.
    int artikliPrimke = 0;
};

// The first kind of `kinds`, in their order, that holds a line the search
// finds; nothing when none does. Over a note's articles the first article
// (by code) that any kind uses decides, and the first kind that uses it;
// one statement a kind serves the whole note. Each look-up walks the line
// table's lot index and, where the order or the maker counts, the
// header's key.
std::optional<LotUser> laterUseOfLots(db::Database &db, const LotUseSearch &search, const QList<LotUser> &kinds);

// The statements the search runs for each kind, with sample values, for
// the check that each walks an index.
struct LotUseStatement
{
    QString sql;
    QVariantList values;
};
QList<LotUseStatement> laterUseStatements();

} // namespace velto::stock
