#pragma once

#include "core/salesdocument.h"
#include "stock/engine/salesline.h"

#include <QDate>
#include <QList>
#include <QVariant>

namespace velto::db {
class Database;
}

// The closings of a posted invoice: the parts of customer payments
// (UPLATE) applied to it (NAPLATA; a detailed receipt's in
// NAPLATA_DETALJNO, which name no payment). Each routine runs inside the
// caller's transaction, and after each change of a closing the takings of
// its date in the book of receipts and expenditures are posted again
// (core::KnjiziGotovinskiPrometUKpi; a detailed receipt's are not).
namespace velto::sales {

struct InvoiceClosing
{
    QVariant sifraUplate; // null for a detailed receipt's
    QDate datum;
    double iznos = 0;
};

QList<InvoiceClosing> zatvaranjaRacuna(db::Database &db, core::SalesDocument kind, const stock::DocumentLines &racun);

// Every closing of the invoice goes. A payment that closes nothing else
// goes with its closing; one that also closes other invoices keeps their
// parts and is lowered by this one's. The invoice's "VEC PLACENO" is 0.
void obrisiNaplateRacuna(db::Database &db, core::SalesDocument kind, const stock::DocumentLines &racun,
    int godinaKnjizenja, const QString &formatBrojeva);

// The invoice's one closing, its payment and its "VEC PLACENO" are
// lowered by the amount.
void umanjiNaplatuRacuna(db::Database &db, core::SalesDocument kind, const stock::DocumentLines &racun,
    const InvoiceClosing &closing, double iznos, int godinaKnjizenja, const QString &formatBrojeva);

} // namespace velto::sales
