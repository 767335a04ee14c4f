#pragma once

#include "pos/postextlayout.h"

#include <QString>
#include <QStringList>

namespace velto::db {
class Database;
}

// The till's X report: the retail turnover of the warehouse over a period
// as the POS printer prints it.
namespace velto::pos {

struct TurnoverReport
{
    // The till's receipts are still in the detailed tables (the company
    // sums its retail receipts later).
    bool saDetaljnima = false;
    // All sellers, or only the invoices of `korisnik`.
    bool sviProdavaci = true;
    QString korisnik;
};

// "Promet u maloprodaji": base, tax and total of the retail invoices of
// settings.skladiste by tax group, the sales by invoice date and the
// cancellations of the period negated beside them, the totals over all
// groups, the sellers' turnover (all sellers only) and the payments by kind
// and card type. The year plays no part.
QStringList tekstPrometaUMaloprodaji(
    db::Database &db, const PosReportSettings &settings, const PosPeriod &period, const TurnoverReport &report);

} // namespace velto::pos
