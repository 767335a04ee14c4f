#pragma once

#include "db/error.h"
#include "stock/engine/salesline.h"

#include <QString>

#include <functional>

namespace velto::db {
class Database;
}

// Deleting a posted invoice (RACUNI; a detailed till receipt is not one),
// in one transaction of its own that any failure rolls back whole.
//
// A standing invoice gives its goods back to their lots (when its book
// took them off stock and no deferred deduction is still to take them),
// its price change gives the lots their old prices back and goes, and its
// trade-book row, lines, closings and payments go; the book's running
// value is written again, the takings of the invoice's day and of its
// closings' days are posted again and articles whose lot's purchase price
// moved since the sale are recosted. It is refused while a specifikacija
// is tied to it, a line's goods no longer match their lot
// (stock::provjeriIzlaznuStavku) or their lot is gone.
//
// A cancelled invoice gave its goods and prices back when it was
// cancelled: it goes with its price change and its specifikacije (each
// with the price change cancelled with it), each with the trade-book rows
// of its posting and of its cancellation, found by the rows' numbers the
// headers keep, and its closings and payments.
//
// Delivery notes invoiced by it are invoiced no more, once the user agreed.
namespace velto::sales {

// A deletion the invoice's state or later history forbids: the message
// says why, and nothing was changed.
class RefusedInvoiceDeletion : public Error
{
public:
    using Error::Error;
};

struct InvoiceDeletion
{
    stock::DocumentLines racun; // warehouse, book, year, number
    std::function<bool(const QString &question)> ask; // Yes/No, No the default
    QString formatBrojeva;
    bool debugMode = false;
};

// False when the user did not agree to unlink the delivery notes; nothing
// changed then.
bool ObrisiProknjizeniRacun(db::Database &db, const InvoiceDeletion &deletion);

} // namespace velto::sales
