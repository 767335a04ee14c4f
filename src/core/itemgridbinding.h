#pragma once

#include "core/salesdocument.h"

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace velto::db {
class Database;
}

// The item grids of a posted document open for correction show the posted
// lines themselves, through the stored parameter queries of the company
// database. A binding names the query, its parameters (under the query's
// own names) and the grid columns the user's rights hide; the window opens
// it and hands the result to its grid. Windows of documents being entered
// do not bind anew: they requery their own grids.
namespace velto::core {

// The user's rights over prices (the program state's fields of the same
// names).
struct PriceRights
{
    bool VidljiveNabavneCijene = false;
    bool DozvoljenaPromjenaCijene = false;
};

// The article grid of every sales document keeps one column layout: the
// purchase figures at positions 6 to 9, the prices, discount, tax and
// totals at 12 to 18 (from 0). These are the positions hidden without
// the right to see purchase prices and without the right to change prices.
QList<int> hiddenArticleColumns(const PriceRights &rights);

struct ItemBinding
{
    QString query;
    QVariantMap parameters;
    QList<int> hiddenColumns;
    // Columns the user never sees, by name: those that only find a line
    // again.
    QStringList hiddenNames{};
};

// Runs a binding: a scrollable query positioned before its first row, as a
// grid's model takes it. Throws db::DbError.
QSqlQuery openBinding(db::Database &db, const ItemBinding &binding);

// A posted sales document; a delivery note has no book (ira).
struct SalesDocumentKey
{
    int skladiste = 0;
    int ira = 0;
    int godina = 0;
    int broj = 0;
};

enum class SalesLines { Artikli, Usluge, Ambalaza };

// The lines of one kind of a posted sales document, as the rebinding
// routines PrikaziStavkeRacunaArtikli, PrikaziStavkeRacunaUsluge,
// PrikaziStavkeRacunaAmbalaza (with the _DETALJNO queries for a detailed
// receipt), PrikaziStavkePredracuna..., PrikaziStavkeOtpremnice... and
// PrikaziStavkePonude... give them. Article lines hide columns by rights.
ItemBinding postedSalesLines(SalesDocument document, SalesLines lines, const SalesDocumentKey &key,
                             const PriceRights &rights);

enum class ReceivingNoteLines { Artikli, Ambalaza };

// The columns by which the grids of receiving notes (and of the products of
// work orders) find a line again: never shown.
QStringList receivingLineKeys();

// The lines of a posted receiving note (PrikaziStavkePrimkeArtikli for the
// articles); no column is hidden by rights, only its line keys.
ItemBinding postedReceivingNoteLines(ReceivingNoteLines lines, int skladiste, int godina, int brojPrimke);

} // namespace velto::core
