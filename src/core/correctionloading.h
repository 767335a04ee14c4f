#pragma once

#include "core/codelookup.h"
#include "core/documenttotals.h"
#include "core/itemgridbinding.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velto::db {
class Database;
}

// Reading a posted document for correction. A correction gets a document
// window of its own whose Tag is "ISPRAVAK": its grids show the posted lines
// themselves, it takes no multiuser code, copies nothing into the temporary
// tables, and writes each change straight into the posted tables. These
// routines only read: they return what the window is to show and lock, and
// the window applies it. They throw velto::Error with the message to show
// when the document does not exist, or when a row it names is missing.
namespace velto::core {

// The Tag of a document window open for correction.
inline constexpr char correctionTag[] = "ISPRAVAK";

// What the sales-document window receives for a posted invoice, delivery
// note, offer or pro-forma. The controls it locks, hides or shows are named
// by their objectName.
struct SalesCorrection
{
    SalesDocument vrsta = SalesDocument::Racun;
    int SkladisteRacuna = 0;
    int Godina = 0;

    QString number;
    QString date; // dd.mm.yyyy
    std::optional<ComboChoice> customer; // none on a note without one
    ComboChoice condition;               // sales condition
    std::optional<ComboChoice> book;     // IRA book; none on a delivery note
    QString Caption;
    QString postButtonCaption = QStringLiteral("Zaglavlje"); // enabled; opens the posted header

    // The article, service and packaging lines.
    ItemBinding articleLines;
    ItemBinding serviceLines;
    ItemBinding packagingLines;
    // The lists of the customer, condition and book combos.
    QString customerList;
    QString conditionList;
    QString bookList;

    SalesTotals totals; // shown beneath the grids

    // Shown with an OK button before the window opens; empty when none.
    QString notice;
    QStringList disabled;
    QStringList hidden;
    QStringList shown;
};

// The invoice is sought only in the table of its kind, `racun` being Racun
// or RacunDetaljno (a detailed retail receipt).
SalesCorrection loadInvoiceForCorrection(db::Database &db, int skladiste, int ira, int godina, int brojRacuna,
                                         SalesDocument racun, const PriceRights &rights);
SalesCorrection loadDeliveryNoteForCorrection(db::Database &db, int skladiste, int godina, int brojOtpremnice,
                                              const PriceRights &rights);
SalesCorrection loadOfferForCorrection(db::Database &db, int skladiste, int ira, int godina, int brojPonude,
                                       const PriceRights &rights);
SalesCorrection loadProFormaForCorrection(db::Database &db, int skladiste, int ira, int godina, int brojPredracuna,
                                          const PriceRights &rights);

} // namespace velto::core
