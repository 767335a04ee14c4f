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
// the year given that took its goods off their lots itself (its book takes
// goods; not cancelled, not made from delivery notes, not a till receipt
// waiting for the day's deduction or a summary of receipts) and whose
// header names no price change that is still there gets the levelling no
// posting made: the header tied to the invoice, a row per article line
// that left its lot at a price the lot never held since the sale (the old
// price being the lot's at the sale) and the change's row in the wholesale
// trade book, and the invoice's header names the change. Every posting
// levels its own lines, so what it posted is passed over, and so is an
// invoice the walk levelled before: it may be run again. An invoice whose
// partner is gone is skipped, and told to `bezPartnera` after the commit.
// The walk is one transaction: before it commits, the lots must agree with
// the article cards and the trade book (stock::ProvjeriZaliheKarticeIKnjigu),
// or nothing of it stays and the check's error, naming what is apart, is
// thrown; so is a failing invoice's, as "Greška kod knjiženja izmijene
// cijena vezane za račun". Returns the invoices levelled. Tells `napredak`
// how many of the year's invoices it has been through.
QList<LevelledInvoice> NaknadneIzmjeneCijena(db::Database &db, int skladiste, int godina,
    const std::function<void(int ira, int brojRacuna)> &bezPartnera = {}, db::Progress &napredak = db::noProgress());

} // namespace velto::sales
