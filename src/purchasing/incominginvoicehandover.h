#pragma once

#include <QDate>
#include <QString>

#include <map>
#include <utility>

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
    // The base and the input tax at each rate above 0 the note's articles
    // have, by the rate in percent.
    std::map<int, std::pair<double, double>> poStopama;
    // Every article item with a tax group counts here; services count
    // nowhere.
    double ukupno = 0;
};

// The hand-over of the posted note brojPrimke of the warehouse and year.
// Article items count by the rate of their article's current tax group;
// an item whose article or group is gone counts nowhere. A supplier that
// does not exist and an article at a rate the book has no columns for
// throw velto::Error; a supplier without a delay counts as 0 days.
IncomingInvoiceHandover pripremiPrijenosUKnjiguURA(
    db::Database &db, int skladiste, int godina, int brojPrimke, int sifraDobavljaca, const QDate &datumDokumenta);

// After the posting's commit: opens the entry of a new incoming invoice of
// book 1 ("Upis ulaznog računa") filled from the posted note and shows it
// modally; the user accepts or drops it there. A failure is shown to the
// user and nothing opens; the note stays posted whatever happens here.
void PrenesiUKnjiguURA(
    QWidget *parent, db::Database &db, const NewReceivingNote &note, int brojPrimke, const QString &formatBrojeva);

} // namespace velto::purchasing
