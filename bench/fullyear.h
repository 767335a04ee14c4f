#pragma once

#include "company.h"

struct sqlite3;

// A busy year of warehouse 1 written beside a large company's stock, as
// the program's postings would have written it: 100 000 invoices of book 1
// with 300 000 taxable lines off the company's lots, 2 000 of them
// cancelled, each with its rows in the wholesale trade book (and the
// cancelled its negating row); 30 000 customers' payments closing invoices
// and 5 000
// payments to suppliers of the year's 10 000 incoming invoices; 20 000 rows
// of the book of receipts and expenditures, 5 000 cash vouchers and 500
// bills of materials. The invoices go to 2 000 customers of their own.
// A second shop of its own, warehouse 3, holds a year of 100 000 retail
// receipts of book 1 with two lines each off the main warehouse's lots,
// paid in cash, and their rows in its own trade book: apart from the shop,
// warehouse 2, whose benchmarks post receipts of their own numbers, and in
// the year before, so that the full year's company-wide work (the VAT
// return sums every warehouse's invoices) finds what it found.
namespace velto::bench {

struct FullYear
{
    static constexpr int year = 2026;
    static constexpr int ira = 1;
    static constexpr int ura = 1;
    static constexpr int invoices = 100000;
    static constexpr int linesPerInvoice = 3;
    // Every 50th invoice, the 25th of each fifty.
    static constexpr int cancelled = invoices / 50;
    static constexpr int incomingInvoices = 10000;
    static constexpr int customerPayments = invoices * 3 / 10;
    static constexpr int supplierPayments = 5000;
    static constexpr int kpiRows = 20000;
    static constexpr int cashVouchers = 5000;
    static constexpr int bills = 500;
    static constexpr int partsPerBill = 5;
    static constexpr int customers = 2000;
    static constexpr int firstCustomer = 20001;
    static constexpr int receiptShop = 3;
    static constexpr int receiptYear = year - 1;
    static constexpr int receipts = 100000;
    static constexpr int linesPerReceipt = 2;
    static bool isCancelled(int invoice) { return invoice % 50 == 25; }
    // The customers' payments close invoices ending in 1, 2 and 3.
    static bool isPaid(int invoice) { return invoice % 10 >= 1 && invoice % 10 <= 3; }
};

// Writes the year into the company open on `db`, inside its transaction.
void generateYear(sqlite3 *db, Size size);

} // namespace velto::bench
