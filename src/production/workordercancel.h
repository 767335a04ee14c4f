#pragma once

#include "core/postingerror.h"
#include "production/orderkind.h"

namespace velto::db {
class Database;
}

namespace velto::production {

inline const QString stornoRadnogNaloga = QStringLiteral("Greška kod storniranja radnog naloga");

// A cancel the order's later history forbids: the message says why, and
// nothing was changed.
class RefusedWorkOrderCancel : public core::PostingError
{
public:
    explicit RefusedWorkOrderCancel(const QString &message)
        : core::PostingError(stornoRadnogNaloga, message)
    { }
};

// The products' receiving note is gone already: the message asks whether
// to cancel the rest.
class ProductsNoteGone : public RefusedWorkOrderCancel
{
public:
    using RefusedWorkOrderCancel::RefusedWorkOrderCancel;
};

struct PostedWorkOrderKey
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0;
    const OrderKind *kind = &radniNalog();
};

// Cancels a posted work order in one transaction, as if it had never been
// posted: its products' receiving note is deleted (see ObrisiPrimku), each
// material goes back onto the lot it left (on hand and free, as the
// posting took it), its trade-book row goes with the book's balances
// rewritten, its header goes with its material and cost lines, and the
// single lots whose purchase price moved since are re-costed over the
// year; the stock check runs before the commit. Refused, nothing changed,
// when no work order has the number, the products' note cannot be deleted,
// a stock-taking after the order counted a material's lot, a material's
// lot is gone or sells at another price than the order took it at. A note
// already gone is ProductsNoteGone unless `bezPrimke` says to go on
// without it. A rework order is refused besides when a price change after
// it touched a consumed lot. Other failures are core::PostingError or
// db::DbError. The messages name the key's kind.
void StornirajRadniNalog(db::Database &db, const PostedWorkOrderKey &key, bool bezPrimke, bool debugMode);

} // namespace velto::production
