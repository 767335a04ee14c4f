#pragma once

#include "db/error.h"

namespace velto::db {
class Database;
}

// Deleting a posted delivery note as if it had never been posted, in one
// transaction of its own that any failure rolls back whole: its goods go
// back onto their lots, its levelling price change gives the lots their
// old prices back and goes, its trade-book row, lines and header go, the
// book's running value is written again and articles whose lot's purchase
// price moved since the note are recosted.
//
// It is refused once an invoice was made from the note, and while a line's
// goods no longer match their lot (stock::provjeriIzlaznuStavku) or the
// lot they came from is gone, since the goods would have nowhere to go.
namespace velto::sales {

// A deletion the note's state or later history forbids: the message says
// why, and nothing was changed.
class RefusedDeliveryNoteDeletion : public Error
{
public:
    using Error::Error;
};

struct DeliveryNoteDeletion
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0;
    bool debugMode = false;
};

void ObrisiProknjizenuOtpremnicu(db::Database &db, const DeliveryNoteDeletion &deletion);

} // namespace velto::sales
