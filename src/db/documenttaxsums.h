#pragma once

// The sums of the article lines of receiving notes and invoices by
// document and the tax group of the article, kept in DOKUMENTI_PO_GRUPAMA_POREZA
// by triggers, so that a recapitulation of a year's documents by tax group
// reads a row per document and group rather than each of a million lines
// with its article. In plain C++ so that the template maker, which links
// nothing but SQLite, makes the same triggers as the program.
//
// A line counts under its article's tax group as the article has it now
// (0 for an article without one or no article at all), as the lines
// joined to the articles would count it: the triggers of the lines add and
// take each line at its document's key, so that a header's deletion
// cascaded to its lines or a changed key needs nothing more, and those of
// ARTIKLI move an article's lines to its new group when the group or the
// code changes. A document's group whose last line goes is deleted; one
// that an article's move to another group empties stays at a count of 0
// (and no values) until a line of its document is changed or deleted, and
// counts for nothing.
//
// What the triggers do not see they cannot keep: a file's REPLACE (its
// deletions fire no trigger), a server's TRUNCATE, a copy of rows that
// leaves them out. A line's article group is read as the writing
// transaction sees it; the company's writes wait their turn (db/transaction.h).
//
// A file runs them as SQLite triggers of each row, a server as functions
// of PL/pgSQL with triggers of each statement, which count its rows before
// and after once when it ends; the statements are whole, not split further.

#include <string>
#include <vector>

namespace velto::db {

// The triggers (and on a server their functions) that keep the sums, in
// the order they are made.
std::vector<std::string> documentTaxSumStatements(bool server);

// The names of those triggers, each with its table, for the check whether
// a company has them all: an event's each, the same on both engines.
struct DocumentTaxSumTrigger
{
    std::string name;
    std::string table;
};
std::vector<DocumentTaxSumTrigger> documentTaxSumTriggers(bool server);

// The table of the sums.
inline constexpr const char *documentTaxSumTable = "DOKUMENTI_PO_GRUPAMA_POREZA";

// The stamp of those statements, kept in OTISCI_POGLEDA under the table's
// name: a company whose stamp is another has its triggers made again and
// its sums summed anew. The second gives the row of a new company's stamp.
std::string documentTaxSumStamp(bool server);
std::string documentTaxSumStampRow(bool server);

// The statement that sums the lines afresh, as the triggers keep them,
// after the table was emptied: for a company made before the sums, and
// after copies that leave the triggers out.
std::string documentTaxSumFill();

// Each document and group whose kept sums differ from its lines' (or
// that only one of the two has): the lines table, the document's key, the
// group, and the kept less the summed count, purchase and selling value.
// Empty when they agree.
std::string documentTaxSumDifferences();

} // namespace velto::db
