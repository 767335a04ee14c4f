#pragma once

#include "pos/tillreceipt.h"

#include <QString>

namespace velto::db {
class Database;
}

// Putting an article on the receipt: the quantity is taken from the stock
// warehouse's lots in order (or from the lot the cashier chose), one line
// per lot, added to the line the receipt already holds for that lot; each
// new line is priced for the receipt's customer, terms and date, with its
// discount, tax, purchase value and margin; the article's returnable
// packaging follows as packaging lines. The lots' free quantity
// (NABAVE.KOLICINA_PRIVREMENO) falls by what the lines take of them. One
// entry is one transaction: it is taken whole or not at all.
namespace velto::pos {

enum class EntryOutcome {
    Added,
    ArticleMissing,  // "Artikal sa ovom šifrom nije upisan."
    NotEnoughStock,  // "Nedovoljna količina artikla."
    Duplicate,       // "Ova stavka je već upisana."
};

struct EntryResult
{
    EntryOutcome outcome = EntryOutcome::Added;
    QString message;        // the refusal to show; empty when added
    QString naziv;          // the article's name, when it was found
    // The customer display's two lines after an entry was added.
    QString displayLine1;
    QString displayLine2;
};

// Adds the article to the receipt. The discount is the entry's percent (0
// without one); a negative quantity takes goods back. Any other failure
// throws velto::Error (core::PostingError for a failed step) after the
// transaction was rolled back.
EntryResult UpisiStavkuRacuna(db::Database &db, const TillReceipt &receipt, const TillSettings &settings,
    int artikal, int lot, double kolicina, double rabat);

} // namespace velto::pos
