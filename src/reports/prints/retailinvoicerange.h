#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace velto::db {
class Database;
}

// Reprinting a range of retail invoices of the current warehouse, one after
// the other and without a preview: on the POS printer as receipts when the
// workstation has one, else as invoice reports on the printer.
namespace velto::reports {

// The receipt print of one posted invoice of book 1: warehouse, year and
// number, the ordinary (not the detailed) tables, the cash drawer left shut.
// It tells the user of its own failures.
using PosInvoicePrint = std::function<void(int skladiste, int godina, int broj)>;

class ReportLimitsDialog;

// The limits dialog filled with the first and the last retail invoice of
// the warehouse in the year being posted and the year's default period.
void fillRetailInvoiceRange(ReportLimitsDialog &dialog);

// Each number from od up to doBroja, ascending; none when od is larger.
void forEachNumber(int od, int doBroja, const std::function<void(int)> &print);

// The numbers of the range that have an invoice of the warehouse, book
// and year, ascending (read by the invoices' key, not number by number).
// Throws db::DbError.
QList<int> invoiceNumbers(db::Database &db, int skladiste, int ira, int godina, int od, int doBroja);

// The numbers of the range that the invoices' numbers leave out, as the
// user reads them: runs of three or more joined by a dash ("3, 5-9, 12"),
// and how many they are.
struct MissingNumbers
{
    QString text;
    qint64 count = 0;
};
MissingNumbers missingNumbers(const QList<int> &numbers, int od, int doBroja);

// Prints every invoice of the range that the warehouse, book and year
// hold, one after the other, and tells once at the end which numbers of
// the range it passed over for having no invoice.
void printInvoiceRange(QWidget *parent, int skladiste, int ira, int godina, int od, int doBroja,
                       const std::function<void(int broj)> &print);

// Asks the range in the limits dialog, prefilled with the first and the
// last retail invoice of the warehouse in the year being posted, then
// prints every invoice of it from book 1, whatever the invoice's terms of
// sale; numbers without an invoice are told once at the end.
// Cancelling the dialog prints nothing.
void IspisMaloprodajnihRacunaOdDo(const PosInvoicePrint &posPrint, QWidget *parent = nullptr);

} // namespace velto::reports
