#pragma once

#include "db/error.h"
#include "sales/correction/postedarticleline.h"

#include <QString>

#include <functional>

namespace velto::db {
class Database;
}

// Deleting one line of a posted document open for correction, in one
// transaction of its own that a refusal or any failure rolls back whole,
// payment changes and takings included.
//
// On an invoice an article or service line first settles the payments:
// under a sales condition other than the cash one (1) a collected invoice
// loses no line; on a cash invoice the user agrees to lower its one
// closing by the article line's total or to delete its payments
// (invoiceclosings.h). An article line of an invoice that took its goods
// off stock, or of a delivery note, gives its goods back to its lot under
// stock::provjeriIzlaznuStavku (refused when the lot is gone), loses its
// row of the document's price change, and takes its value out of the
// document's trade-book row and the price change's; articles whose lot's
// purchase price moved since are recosted. The lines after the deleted one
// move up on invoices and delivery notes; an offer or a pro-forma keeps
// its numbers.
namespace velto::sales {

class RefusedLineDeletion : public Error
{
public:
    using Error::Error;
};

struct PostedLineDeletion
{
    CorrectedDocument document;
    QString tipStavke; // "ART", "USL", "AMB" or "AMP"
    int sifra = 0;
    int brojPrimke = 0;
    std::function<bool(const QString &question)> ask; // Yes/No, No the default
    QString formatBrojeva;
    bool debugMode = false;
};

void ObrisiStavkuIspravka(db::Database &db, const PostedLineDeletion &deletion);

} // namespace velto::sales
