#pragma once

#include <QDate>
#include <QString>

#include <optional>

class QSqlQuery;

namespace velto::db {
class Database;
}

// The price changes that other postings make on their own: the one that
// receiving goods makes under "Zadnja cijena" when the selling price of
// goods on hand changes, and the levelling of goods a receipt sells at a
// price other than their lot's. Each is a header in IZMJENE_CIJENA linked
// to the document that made it, one row per lot in STAVKE_IZMJENA_CIJENA
// and a row "IZMJENA CIJENA" in the wholesale trade book that carries the
// change of the stock's value. Errors reach the caller as velto::Error.
namespace velto::stock {

// Writes the header of price change N under the next number of the
// warehouse and year, for the receiving note that caused it; its RBR_TK is
// the number the warehouse's next trade-book row takes. Returns N.
int startAutomaticPriceChange(db::Database &db, int skladiste, int godina, int brojPrimke, const QDate &datum);

// The same for the levelling of a receipt of book 1: the header names the
// receipt (BROJ_RACUNA) instead of a receiving note. Returns N.
int startReceiptPriceChange(db::Database &db, int skladiste, int godina, int brojRacuna, const QDate &datum);

// The same for the levelling of a specifikacija posted by hand: the header
// names the specifikacija (BROJ_SPECIFIKACIJE). Returns N.
int startItemisationPriceChange(db::Database &db, int skladiste, int godina, int brojSpecifikacije, const QDate &datum);

// The same for a price change that a delivery note's correction makes: the
// note keeps its number in its own IZMJENA_CIJENA. Returns N.
int startDeliveryNotePriceChange(db::Database &db, int skladiste, int godina, const QDate &datum);

// The header of a price change typed by hand under the number given, tied
// to no document.
void startTypedPriceChange(db::Database &db, int skladiste, int godina, int broj, const QDate &datum);

// Sets the receiving note's IZMJENA_CIJENA; a note that does not exist is
// left alone.
void linkPriceChangeToNote(db::Database &db, int skladiste, int godina, int brojPrimke, int brojIzmjene);

// One lot whose selling price changed, with the quantity it held.
struct PriceChangeRow
{
    int skladiste = 0;
    int godina = 0;
    int brojIzmjene = 0;
    int brojPrimke = 0; // the lot's
    int artikal = 0;
    double kolicina = 0;
    double staraCijena = 0;
    double novaCijena = 0;

    // What the change adds to the stock's value at selling price.
    double value() const { return kolicina * (novaCijena - staraCijena); }
};

void appendPriceChangeRow(db::Database &db, const PriceChangeRow &row);

// The levelling row of a line read as (article, lot, quantity, the line's
// price, the lot's selling price) from the current row of `q`; none when
// the two prices are the same to 10 decimals.
std::optional<PriceChangeRow> levellingRow(int skladiste, int godina, const QSqlQuery &q);

// The change's row in the wholesale trade book, with the value of its rows
// as goods in; its text is `opis`, "IZMJENA CIJENA <N>" when empty.
// Returns its RBR.
int appendPriceChangeToBook(db::Database &db, int skladiste, int godina, int brojIzmjene, const QDate &datum,
    double value, const QString &opis = {});

// Adds a row's value to the trade-book row of a price change made earlier
// (and to the stock value of every later row). A change without a row in
// the book is left as it is.
void addToPriceChangeInBook(db::Database &db, int skladiste, int godina, int brojIzmjene, double value);

// Completes the tax group of every price-change row that has none, from
// its article's tax group.
void fillPriceChangeTaxGroups(db::Database &db);

} // namespace velto::stock
