#pragma once

#include <functional>

class QWidget;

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

// Asks the range in the limits dialog, prefilled with the first and the
// last retail invoice of the warehouse in the year being posted, then
// prints every number of it from book 1, whatever the invoice's terms of
// sale. A number without an invoice is told by its print, and the range
// goes on. Cancelling the dialog prints nothing.
void IspisMaloprodajnihRacunaOdDo(const PosInvoicePrint &posPrint, QWidget *parent = nullptr);

} // namespace velto::reports
