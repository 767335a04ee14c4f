#pragma once

#include "core/documenttotals.h"

#include <functional>

class QLabel;

// Showing the sums beneath an item grid. The sums are written in the
// regional currency format. Showing a sum never fails: a sum that cannot be
// computed (the database, a document number that is no number) shows the
// zero amount, silently, and changes nothing else.
namespace velto::kit {

// Receiving note, stock-taking, specifikacija.
void showTotals(QLabel &purchase, QLabel &sale, const std::function<core::PurchaseAndSale()> &sum);

// The totals of a sales-document window: the three values and their headings.
struct SalesTotalLabels
{
    QLabel *valueHeading = nullptr; // "Vrijednost :"
    QLabel *taxHeading = nullptr;   // "Porez :"
    QLabel *totalHeading = nullptr; // "Ukupno :"
    QLabel *value = nullptr;
    QLabel *tax = nullptr;
    QLabel *total = nullptr;
};

// The total of a document being entered is also kept unrounded, since the
// posting hands it to the payment dialog; a posted document's is not.
enum class KeepTotal { No, InTag };

// A user who may not change prices sees no totals: after a successful sum
// the labels and their headings are hidden, and nothing shows them again.
void showSalesTotals(const SalesTotalLabels &labels, const std::function<core::SalesTotals()> &sum,
                     bool dozvoljenaPromjenaCijene, KeepTotal keep = KeepTotal::No);

// The unrounded total kept in the total's label; 0 when none was kept.
double unroundedTotal(const QLabel &total);

} // namespace velto::kit
