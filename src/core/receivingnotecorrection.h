#pragma once

#include "core/codelookup.h"
#include "core/documenttotals.h"
#include "core/itemgridbinding.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto::db {
class Database;
}

namespace velto::core {

// The header costs of a receiving note, members of the receiving-note
// window that the header-costs dialog fills for a new note. The
// percentages are the defaults of the price calculation: the discount of
// the invoice value; customs, forwarding and other dependent costs of the
// net invoice value; each 0 when its base is 0.
struct HeaderCosts
{
    double FAKTURNA_VRIJEDNOST = 0;
    double RABAT_IZNOS = 0;
    double RABAT_POSTO = 0;
    double CARINA_IZNOS = 0;
    double CARINA_POSTO = 0;
    double SPEDICIJA_IZNOS = 0;
    double SPEDICIJA_POSTO = 0;
    double ZAVISNI_TROSAK_IZNOS = 0;
    double ZAVISNI_TROSAK_POSTO = 0;
};

// The supplier list of the receiving-note window: the partners flagged as
// suppliers, by name.
QString receivingNoteSupplierList();

// The header costs rebuilt from the sums of a posted note's lines.
HeaderCosts headerCostsOfPostedNote(db::Database &db, int skladiste, int godina, int brojPrimke);

// What the receiving-note window receives for a posted note (see
// correctionloading.h for what a correction is).
struct ReceivingNoteCorrection
{
    ItemBinding articleLines;
    ItemBinding packagingLines;
    QString supplierList;

    int SifraValute = 0;
    QDate DatumValute;
    double Tecaj = 0;

    QString number;
    QString date;                 // dd.mm.yyyy
    QString supplierDocument;
    QString supplierDocumentDate; // dd.mm.yyyy
    std::optional<ComboChoice> supplier; // left as it is when none
    QString Caption;

    PurchaseAndSale totals;
    HeaderCosts costs;

    QStringList disabled;
    QStringList hidden;
    QStringList shown;
};

// The note is found by warehouse, year and number; "Zbirni p." (spreading
// the header costs again) is offered only under the FIFO stock method.
ReceivingNoteCorrection loadReceivingNoteForCorrection(db::Database &db, int skladiste, int godina, int brojPrimke,
                                                       const QString &skladisnaMetoda);

} // namespace velto::core
