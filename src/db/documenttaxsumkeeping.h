#pragma once

#include <QStringList>

namespace velto::db {

class Database;

// The kept sums of documents by tax group (db/documenttaxsums.h) in a
// company: their triggers made where they are missing, the sums made
// afresh after a copy that leaves them out, and checked against the lines.
// Each runs inside the caller's transaction, if any.

// Makes the triggers a company made before them lacks, or made as the
// design had them before (all of them again where some are missing or the
// stamp is another), and sums its lines afresh; true when it made any. A
// company without the table of the sums is left as it is.
bool keepDocumentTaxSums(Database &db);

// Empties the sums and sums every line anew; nothing where the company
// has no table of them.
void refillDocumentTaxSums(Database &db);

// The triggers of a server company off for the rest of the transaction
// while rows are copied in bulk, on again after; each copy then sums the
// lines once.
void switchDocumentTaxSums(Database &server, bool on);

// Each document and tax group whose kept sums are not its lines' sums, as
// a line of text; empty when they agree.
QStringList documentTaxSumsApart(Database &db);

} // namespace velto::db
