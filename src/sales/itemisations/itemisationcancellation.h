#pragma once

#include "db/error.h"

#include <QDate>
#include <QList>
#include <QString>

namespace velto::db {
class Database;
}

// Cancelling a posted specifikacija: its goods go back onto the lots they
// left, the price change posted with it is cancelled with it (the lots get
// their old prices back), the trade-book rows of both get negating rows
// and both headers are marked cancelled. The invoice cancellation cancels
// the specifikacije tied to its invoice with it; the list of specifikacije
// cancels one on its own. Its deletion (itemisationdeletion.h) gives the
// goods back through the same guards.
namespace velto::sales {

struct PostedItemisationHeader;

// A cancellation the document's state or later history forbids: the
// message says why; the caller's rollback leaves nothing changed.
class RefusedCancellation : public Error
{
public:
    using Error::Error;
};

inline const QString itemisationCancellationStep = QStringLiteral("Greška kod storniranja vezane specifikacije");

struct ItemisationCancellation
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0;
    QDate datumStorna;
    // The first RBR of a negating row and the first cancellation ordinal
    // it takes: its price change takes this pair and it the next one;
    // without a price change it takes this pair.
    int rbrTk = 0;
    int rbrStornoDokumenta = 0;
};

struct CancelledItemisation
{
    // False when it was cancelled before: nothing was done and the numbers
    // it was handed are free.
    bool stornirana = false;
    int brojeva = 0; // the pairs of numbers taken: 1, or 2 with its price change
    // Articles whose lot's purchase price is no longer the line's, for the
    // caller to recost once its own goods are back.
    QList<int> zaPreracun;
};

// Runs inside the caller's transaction. Refused when a stock-taking after
// the specifikacija counted one of its lots, when a lot's selling price is
// no longer the one the goods left at, or when the lot its goods left is
// gone. Every failure leaves as a core::PostingError of
// itemisationCancellationStep, its cause the refusal's message.
CancelledItemisation StornirajVezanuSpecifikaciju(db::Database &db, const ItemisationCancellation &c);

// Whose words a refusal speaks.
enum class ItemisationReversal {
    VezaniStorno, // with the invoice it is tied to
    Storno, // from the list, on its own
    Brisanje,
};

// The goods of every line back onto their lots, inside the caller's
// transaction, once no stock-taking after the specifikacija counted one of
// its lots; each line's lot must still be there (a line of nothing
// excepted) and still at the selling price the goods left at, the
// levelled price of its price change's row where it has one. Refusals
// throw RefusedItemisationChange in the words of `kind`. Returns the
// articles whose lot's purchase price moved since, each once.
QList<int> vratiRobuSpecifikacije(db::Database &db, const PostedItemisationHeader &h, ItemisationReversal kind);

// "Storno" of the list of specifikacije.
struct ItemisationToCancel
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0;
    QDate datumStorna;
    bool debugMode = false;
};

// Cancels one specifikacija in a transaction of its own: the next RBR and
// cancellation ordinal of the warehouse and year, the articles whose
// purchase price moved recosted, the stock check of the debug mode.
// Refused with RefusedItemisationChange when there is no such
// specifikacija, it is cancelled already, the date is before its own, or
// vratiRobuSpecifikacije refuses; other failures leave as velto::Error.
// Nothing is changed by either.
void StornirajSpecifikaciju(db::Database &db, const ItemisationToCancel &s);

} // namespace velto::sales
