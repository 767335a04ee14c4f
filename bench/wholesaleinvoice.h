#pragma once

#include "db/database.h"
#include "sales/salesstockposting.h"

#include <QDate>

// The invoice the sales benchmarks post over the large company's lots:
// warehouse 1, year 2026, under "FIFO", through book 2, made to take goods
// off stock so that its numbers meet no till receipt's.
namespace velto::bench {

inline sales::SalesStockPosting wholesaleInvoice(db::Database &db, int multiuser)
{
    sales::SalesStockPosting posting;
    posting.vrsta = core::SalesDocument::Racun;
    posting.skladiste = 1;
    posting.godina = 2026;
    posting.skladisteZaliha = 1;
    posting.multiuser = multiuser;
    posting.ira = 2;
    posting.datum = QDate(2026, 3, 10);
    posting.kupac = QStringLiteral("Kupac d.o.o.");
    posting.skladisnaMetoda = QStringLiteral("FIFO");
    db.exec(QStringLiteral("UPDATE KNJIGE_IRA SET SKIDA = -1 WHERE SIFRA = 2"));
    return posting;
}

} // namespace velto::bench
