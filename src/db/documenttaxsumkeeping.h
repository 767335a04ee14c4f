#pragma once

#include <QList>
#include <QString>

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

// Drops the triggers of the sums, those an older design named otherwise
// too: for a copy whose reader reads no sum (a transfer package), and
// before they are made again.
void dropDocumentTaxSumTriggers(Database &db);

// Writes the stamp of the engine's triggers, as a company whose triggers
// and sums are the design's has it.
void stampDocumentTaxSums(Database &db);

// The triggers of a server company off while rows are copied in bulk, on
// again after (the checks of deferred links then made at once); each copy
// then sums the lines once. Inside the copy's transaction, which holds the
// tables alone.
void switchDocumentTaxSums(Database &server, bool on);

// A document and tax group whose kept sums are not its lines' sums: the
// kept less the summed count and values.
struct DocumentTaxSumsApart
{
    QString stavke; // the lines table
    int skladiste = 0;
    int knjiga = 0;
    int godina = 0;
    int broj = 0;
    int grupa = 0;
    qint64 stavki = 0;
    double nabavna = 0;
    double prodajna = 0;
};

// Every such document and group in key order; empty when they agree.
QList<DocumentTaxSumsApart> documentTaxSumsApart(Database &db);

} // namespace velto::db
