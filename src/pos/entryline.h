#pragma once

#include "pos/tillreceipt.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velto::db {
class Database;
}

// What the till's entry line shows of the article about to be sold: its
// name, its price with tax (and the deposit of its returnable packaging),
// the stock that may be sold and the discount the customer is offered.
// Reading it writes nothing.
namespace velto::pos {

// The stock the entry fields cap a quantity at: one lot's quantity on hand,
// or the article's whole stock in the stock warehouse and year.
struct StockLimit
{
    int artikal = 0;
    std::optional<int> lot; // the lot whose quantity it is; none for the whole stock
    double kolicina = 0;
};

struct EntryLine
{
    bool found = false; // false: no such article; the entry line stays as it was
    QString naziv;
    QString jedinicaMjere;
    double cijenaSPorezom = 0; // unit price with tax, before discount, in cents as charged
    double ambalaza = 0;       // deposit of the article's packaging per unit, untaxed
    // The customer's discount in percent; only when it was asked for.
    std::optional<double> predlozeniRabat;
    std::optional<int> lot;   // BROJ_PRIMKE of the lot found
    double kolicinaLota = 0;  // what that lot has on hand
    double zaliha = 0;        // the article's stock in the stock warehouse and year
    bool showsLot = false;    // "Izbor primke u POS kasi": the lot and the rest are shown apart
    // What the entry fields cap the quantity at.
    StockLimit stockLimit;
    // Messages to show the cashier, in order (a foreign-currency price, a
    // failed price look-up); the entry line is complete all the same.
    QStringList messages;

    // The price label: the price with tax plus the deposit and " (AMB)"
    // when the article has packaging, in the currency form.
    QString priceText() const;
    // The stock label: "3,00 + 12,00 kom", "15,00 kom" or "Nema na zalihi",
    // quantities in the company's number format.
    QString stockText(const QString &formatBrojeva) const;
};

// The entry line of the article for the receipt's header. The lot is the
// one the cashier chose (anyLot when the till does not let them choose);
// the discount is proposed only when asked.
EntryLine podaciArtikla(db::Database &db, const TillReceipt &receipt, const TillSettings &settings, int artikal,
    int lot, bool predloziRabat);

// The largest quantity the entry fields accept now: the limit less what the
// receipt's lines already take of it (of its lot, or of every lot of the
// stock warehouse), so that the line entry takes whatever the cap leaves.
double preostalaKolicina(db::Database &db, const TillReceipt &receipt, const StockLimit &limit);

} // namespace velto::pos
