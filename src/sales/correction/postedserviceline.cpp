/*
 * Writes a service entry as one more line of a posted document, with its stock check made before
 * the commit.
 */
#include "sales/correction/postedserviceline.h"

#include "db/transaction.h"
#include "stock/engine/stockcheck.h"

namespace velto::sales {

void UpisiUsluguNaDokument(db::Database &db, core::SalesDocument kind, const stock::DocumentLines &document,
    const ServiceEntry &entry, bool debugMode)
{
    db::Transaction transaction(db);
    stock::SalesLine line = serviceSalesLine(entry);
    // The number is set here, inside the transaction that inserts the line, because
    // serviceSalesLine is given no document to count in.
    line.rbr = stock::sljedeciRbrStavke(db, kind, document);
    stock::upisiStavkuDokumenta(db, kind, document, line);
    if (core::isInvoice(kind))
        stock::upisiDjelatnikeRacuna(db, document, entry.usluga, entry.djelatnici);
    if (core::isInvoice(kind) || kind == core::SalesDocument::Otpremnica)
        stock::ProvjeriSkladisteIKartice(db, debugMode);
    transaction.commit();
}

} // namespace velto::sales
