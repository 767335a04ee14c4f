#pragma once

namespace velto::db {
class Database;
}

namespace velto::stock {
struct SalesLine;
}

namespace velto::sales {

struct CorrectedDocument;

// "Prihvati" of the article line dialog over a posted document open for
// correction, in one transaction: the line written into the document;
// then, on a delivery note and on an invoice whose goods leave stock
// (SKIDA), its quantity taken off its lot, the price change of a price
// other than the lot's and, with debug mode, the check of the lots
// against the article cards. An offer or a pro-forma takes the line alone.
// Any failure rolls everything back and leaves as the core::PostingError
// of its step; the window shows its message, then
// db::failedTransactionMessage. Returns the line's number.
int PrihvatiStavkuIspravka(
    db::Database &db, const CorrectedDocument &document, const stock::SalesLine &line, bool debugMode);

} // namespace velto::sales
