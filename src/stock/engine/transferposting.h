#pragma once

#include "stock/engine/transferreceivingnote.h"

#include <QDate>
#include <QList>
#include <QString>

namespace velto::db {
class Database;
}

// The one writer of a posted inter-warehouse transfer, for the transfer
// window as for the automatic transfer of a sale: the goods leave lots of
// the source warehouse and come into the target warehouse on a receiving
// note of type 2, each warehouse with its row of the wholesale trade book.
namespace velto::stock {

// One line of the transfer: goods of one article out of one lot.
struct TransferLine
{
    int brojPrimke = 0; // the source lot's receiving note (0 under the single-lot methods)
    TransferredGoods goods;
    int rbrStavke = 0; // 0: the line has no number of its own
};

struct TransferDocument
{
    int skladiste = 0; // where the goods leave
    int godina = 0;
    int broj = 0;
    int odrediste = 0;       // where they arrive
    QString odredisteNaziv;  // ends both trade-book rows' text; may be empty
    QDate datum;
    QString skladisnaMetoda; // the company's stock method
};

// Writes the source warehouse's trade-book row (the goods out at the
// source's selling value), the transfer's header and lines, takes each
// line off its lot (tested against what the lines before it left there:
// "Napravljen je storno primke po kojoj je ušao artikal", "Nedovoljna
// količina artikla", "Promijenjena je cijena artikla", each with the
// article's name), and posts the receiving note in the target warehouse,
// one line per article at the lines' target prices, each as its lot there
// keeps it (core::cijenaZaLot). Only the lots' quantity on hand falls: the
// lines took their free quantity when they were entered. Returns the
// note's number.
//
// Runs inside the caller's transaction; fails as a core::PostingError of
// "Greška kod knjiženja međuskladišnice".
int KnjiziMeduskladisnicu(db::Database &db, const TransferDocument &document, const QList<TransferLine> &lines);

} // namespace velto::stock
