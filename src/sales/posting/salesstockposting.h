#pragma once

#include "core/salesdocument.h"

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

// The stock side of posting an invoice or a delivery note: what its
// article lines do to the stock lots and the wholesale trade book. It runs
// inside the posting's transaction and begins none; a failed step throws
// core::PostingError carrying the step's text and the refusal's own (a
// shortage, a vanished lot, a lot repriced since entry), and the caller's
// rollback leaves the database as it was.
namespace velto::sales {

// What the posting reads of the sales-document window and the settings.
struct SalesStockPosting
{
    core::SalesDocument vrsta = core::SalesDocument::Racun; // an invoice or a delivery note
    int skladiste = 0;       // the document's warehouse
    int godina = 0;
    int skladisteZaliha = 0; // the warehouse's stock warehouse; its own code when it keeps its own stock
    int multiuser = 0;       // the window's code of its temporary lines
    int ira = 0;             // the invoice's book of outgoing invoices; not used for a delivery note
    int broj = 0;            // the number the document is posted under
    QDate datum;
    QString kupac;           // the customer's name as the window shows it
    QString skladisnaMetoda; // "FIFO", "Prosječna cijena" or "Zadnja cijena"
    // A delivery note brought in from a package: a failed price change
    // names "otpremnicu", where every other sale names "račun".
    bool izmjenaUzOtpremnicu = false;
};

// What the document's header records of the stock side.
struct SalesStockDocuments
{
    int brojIzmjeneCijena = 0;         // IZMJENA_CIJENA: the price change of the sale, 0 for none
    int brojPrimkeMeduskladisnice = 0; // the automatic transfer's receiving note here, 0 for none
    int rbrTk = 0;                     // RBR_TK: the document's own trade-book row
};

// Posts, in this order: the automatic transfer from the stock warehouse
// (a warehouse that sells from another one), the price change of the lines
// sold at a price other than their lot's, the document's trade-book row,
// and its lines, each article line taken whole out of the lot it names.
// An invoice whose book takes nothing off stock gets only its row and its
// lines. A date of a year no company holds, or none, is refused first, as
// the header's step, whoever hands the document over. The window's temporary lines, employees and extra data are gone
// afterwards. The caller writes the header inside the same transaction,
// with the returned values; the lines name it and the database checks
// that at the commit.
SalesStockDocuments postSalesStock(db::Database &db, const SalesStockPosting &posting);

} // namespace velto::sales
