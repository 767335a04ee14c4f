#pragma once

#include "db/progress.h"

#include <QList>

#include <functional>

namespace velto::db {
class Database;
}

namespace velto::sales {

// One invoice the levelling walk passed.
struct LevelledInvoice
{
    int ira = 0;
    int brojRacuna = 0;
    int brojIzmjene = 0; // the price change posted for it
};

// The later levelling of posted invoices: every invoice of the warehouse in
// the year given whose article lines left their lots at another price gets
// the price change its posting would have made (stock::KnjiziIzmjenuCijenaRacuna):
// the header tied to the invoice, a line per such invoice line and the
// change's row in the wholesale trade book, and the invoice's header names
// the change. An invoice whose header names a change that is still there
// (posting levels its invoices itself, and so did an earlier walk) is passed
// over, so the walk may be run again, and so is one
// whose lines all left at their lots' price, without a write. Each invoice
// to level is written in a transaction of its own, its lines compared
// under a multiuser code of the walk's own; an invoice whose partner is gone is
// told to `bezPartnera` and skipped. An error stops the walk at that
// invoice as "Greška kod knjiženja izmijene cijena vezane za račun";
// the invoices before it stay levelled. Returns the invoices levelled.
// Tells `napredak` how many of the year's invoices it has been through.
QList<LevelledInvoice> NaknadneIzmjeneCijena(db::Database &db, int skladiste, int godina,
    const std::function<void(int ira, int brojRacuna)> &bezPartnera = {}, db::Progress &napredak = db::noProgress());

} // namespace velto::sales
