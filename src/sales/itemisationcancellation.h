#pragma once

#include "db/error.h"

#include <QDate>
#include <QList>
#include <QString>

namespace velto::db {
class Database;
}

// Cancelling a posted specifikacija: its goods go back onto the lots they
// left, its trade-book row gets a negating row and the header is marked
// cancelled. The invoice cancellation cancels the specifikacije tied to its
// invoice with it; the list of specifikacije cancels one on its own.
namespace velto::sales {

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
    int rbrTk = 0; // the RBR its negating row takes
    int rbrStornoDokumenta = 0; // its cancellation ordinal
};

struct CancelledItemisation
{
    // False when it was cancelled before: nothing was done and the numbers
    // it was handed are free.
    bool stornirana = false;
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

} // namespace velto::sales
