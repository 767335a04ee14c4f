#pragma once

#include "pos/receiptposting.h"
#include "state/companysettings.h"

#include <QString>
#include <QStringList>

namespace velto::db {
class Database;
}

// The deferred stock deduction of the till's receipts. A till set to
// "Naknadno skidanje artikala POS" posts its receipts without touching the
// lots; at the end of the day their article lines are added up per article
// and each article's net quantity leaves its one lot (lot 0 of the average
// and last-price methods), the lines get the lot's purchase price, and the
// receipts are marked as deducted. With automatic work orders an article
// its lot cannot cover is first made from its bill of materials. The run
// is all or nothing: any article sold at another price than its lot's, not
// covered, or netting to nothing at a value, goes on a problem list and
// nothing is deducted at all, so that the shop can put it right and run it
// again.
namespace velto::pos {

inline const QString naknadnoSkidanjeProblemi
    = QStringLiteral("Greška kod naknadnog skidanja artikala. Pogledajte priloženi opis greške.");

struct DeferredDeduction
{
    // The till's warehouse, year, stock method, work-order warehouse and
    // codes, and whether the stock check runs.
    ReceiptPosting posting;
    bool automatskiRadniNalozi = false;
    QString domacaValuta; // names the values on the problem list
};

// Whether receipts of the warehouse and year with article lines wait for
// the deduction.
bool cekajuNaknadnoSkidanje(db::Database &db, int skladiste, int godina);

// The whole run in one transaction of its own, which holds the company's
// write lock from the first read to the commit: no till posts a receipt in
// between, so the receipts marked are exactly those deducted. Returns the
// problem list, one entry per line; when it is not empty the run was rolled
// back and nothing changed. Any other failure throws (core::PostingError,
// velto::Error) after the rollback.
QStringList NaknadnoSkidanje(db::Database &db, const DeferredDeduction &run);

// Writes the problem list to pos.txt of the folder, one entry per line
// ended by CR LF, in the desktop's own encoding (UTF-8) so that its text
// editor shows the Croatian letters; an empty list empties the file.
// Returns the file's path; throws velto::Error when it cannot be written.
QString writeProblemList(const QString &folder, const QStringList &problems);

// The deduction itself, inside the caller's transaction: returns the
// problem list and leaves the rollback to the caller when it is not empty.
QStringList NaknadnoSkidanjeRacuna(db::Database &db, const DeferredDeduction &run);

// The statement that gives every deferred line of `artikala` articles
// (cancelled receipts included) the purchase price of the article's lot,
// as read from it, and the margin it leaves; a purchase value of 0 leaves
// a margin of 0 rather than a division by it. Values: each article and its
// lot's purchase price, then warehouse and year.
QString upitCijeneStavki(int artikala);

} // namespace velto::pos
