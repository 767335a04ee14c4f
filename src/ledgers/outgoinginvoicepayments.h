#pragma once

#include "ledgers/customerpayments.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace velto::db {
class Database;
}

namespace velto::kit {
struct PagedList;
}

// The register of outgoing invoice payments: the invoices of one book
// with their totals, the closings of one invoice, and the removal of a
// closing with or without its payment.
namespace velto::ledgers {

// The book's live invoices with lines, of every warehouse and year
// (SifraSkladista, Skladiste, Godina, Broj, Kupac, Datum, Dospijeće,
// Iznos): by year, warehouse code and number, or in the order
// `redoslijed` gives.
QSqlQuery racuniKnjigeSIznosima(db::Database &db, int ira, const QString &redoslijed = {});

// The same invoices in the same first order, a page at a time, walked
// along the book's index, only the invoices on the page summed. Throws
// db::DbError.
kit::PagedList racuniKnjige(int ira);

// The order a click on the header of the list's column asks (counted from
// 0, the hidden warehouse code being 0); empty for a column that orders
// nothing.
QString redoslijedRacuna(int stupac);

// The invoice's closings by date: the payment, the row's identity (both
// hidden), Datum, Iznos, "Vrsta plaćanja" and Dokument.
QSqlQuery zatvaranjaRacuna(db::Database &db, const KljucRacuna &racun);

// Removes the closing row of the invoice named by its identity and its
// payment (as the closings list gives them), and with
// `sUplatom` its payment when the payment was made for it alone
// (obrisiZatvaranje), in one transaction in which the day's takings of
// the closing's date are booked again (for an "R-2" firm). Throws
// velto::Error; nothing is removed then.
void ObrisiNaplatu(db::Database &db, const KljucRacuna &racun, const QVariant &red, const QVariant &sifraUplate,
    bool sUplatom, int godina, const QString &formatBrojeva);

} // namespace velto::ledgers
