#pragma once

#include <QDate>
#include <QString>

class QWidget;

namespace velto::db {
class Database;
}

namespace velto::purchasing {

struct NewReceivingNote;

// The book of incoming invoices that receiving notes are handed over to.
inline constexpr int knjigaUraPrimki = 1;

// What a posted receiving note gives the entry of its supplier's invoice in
// the book of incoming invoices. Amounts are the sums of the net invoice
// values (after the supplier's discount, without dependent costs),
// unrounded.
struct IncomingInvoiceHandover
{
    int redniBroj = 0; // the next ordinal of the book in the year
    QDate dospijece; // the document's date plus the supplier's delay
    double osnovica0 = 0; // articles at 0 % and all packaging
    double osnovica10 = 0;
    double pretporez10 = 0;
    // The general rate in force (the highest rate of the tax groups) and
    // the sums of the articles at it, when the book has columns for it (22,
    // 23 or 25 %); zero otherwise.
    double opcaStopa = 0;
    double osnovicaOpca = 0;
    double pretporezOpca = 0;
    // Every article item with a tax group counts here, also at a rate that
    // has no base of its own; services count nowhere.
    double ukupno = 0;
};

// The hand-over of the posted note brojPrimke of the warehouse and year.
// Article items count by the rate of their article's current tax group;
// an item whose article or group is gone counts nowhere. A supplier that
// does not exist throws velto::Error; a supplier without a delay counts as
// 0 days.
IncomingInvoiceHandover pripremiPrijenosUKnjiguURA(
    db::Database &db, int skladiste, int godina, int brojPrimke, int sifraDobavljaca, const QDate &datumDokumenta);

// After the posting's commit: opens the entry of a new incoming invoice of
// book 1 ("Upis ulaznog računa") filled from the posted note and shows it
// modally; the user accepts or drops it there. A failure is shown to the
// user and nothing opens; the note stays posted whatever happens here.
void PrenesiUKnjiguURA(
    QWidget *parent, db::Database &db, const NewReceivingNote &note, int brojPrimke, const QString &formatBrojeva);

} // namespace velto::purchasing
