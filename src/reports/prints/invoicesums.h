#pragma once

#include <QString>

namespace velto::db {
class Database;
}

// What the prints of a posted invoice read of its header and lines.
namespace velto::reports {

// The selection of an invoice's lines, for its report and subreports.
QString invoiceLineSelection(int skladiste, int ira, int godina, int broj);

struct InvoiceSums
{
    int uvjetProdaje = 0;
    // The lines' total less what is already paid; no lines count as 0.
    double amountToPay = 0;
    // Some line has a discount amount above 0.
    bool discount = false;
};

// Throws velto::Error when the invoice is not in RACUNI.
InvoiceSums readInvoiceSums(db::Database &db, int skladiste, int ira, int godina, int broj);

} // namespace velto::reports
