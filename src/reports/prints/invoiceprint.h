#pragma once

#include <QString>

namespace velto::db {
class Database;
}

// The print of a posted outgoing invoice, wholesale or retail, of any book
// of outgoing invoices, on the printer or in a new preview window.
namespace velto::reports {

// The company's invoice layouts (PODACI_FIRME) and the program folder's
// choice among them.
struct InvoiceLayouts
{
    QString maloprodajni; // terms of sale 1
    QString veleprodajni;
    QString zaVozilo;
};

// What an invoice's print is made of, read from the company database.
struct InvoicePrintPlan
{
    // By terms of sale, or the book's own file ("2_racun.rpt") when the
    // program folder holds it, or the vehicle layout.
    QString reportName;
    // The layout by terms of sale alone.
    QString termsReportName;
    // The first vehicle line's article, 0 for none.
    int vehicle = 0;
    bool discount = false;
    // The lines' total less what is already paid.
    double amountToPay = 0;
};

// Throws velto::Error when the invoice is not in RACUNI.
InvoicePrintPlan planInvoicePrint(db::Database &db, const InvoiceLayouts &layouts, int skladiste, int ira,
                                  int godina, int broj);

// The report file the print hands over: the plan's layout, with
// "BezRabata_" in front when no line has a discount. A preview that finds
// no such file in the program folder falls back to the "BezRabata_" layout
// of the terms of sale, which also changes the plan's report name.
QString invoiceReportFile(InvoicePrintPlan &plan, bool preview);

// Prints (Odrediste 1) or previews (0) invoice Broj of book IRA in the
// warehouse and year; tells the user of its own failure and returns.
void IspisRacuna(int skladiste, int ira, int godina, int broj, int odrediste);

} // namespace velto::reports
