/*
 * Runs the caller's sum and writes the result into labels as currency, with zero amounts when the
 * sum throws a std::exception. The unrounded sales total can travel in a property of its label,
 * written by showSalesTotals() and read back by unroundedTotal().
 */
#include "kit/totallabels.h"

#include "core/numberformat.h"

#include <QLabel>

#include <exception>

namespace velto::kit {

namespace {

// The label keeps the unrounded total where the form kept it, in its Tag.
constexpr const char *keptTotalProperty = "Tag";

void showZero(QLabel &purchase, QLabel &sale)
{
    purchase.setText(core::formatCurrency(0));
    sale.setText(core::formatCurrency(0));
}

} // namespace

void showTotals(QLabel &purchase, QLabel &sale, const std::function<core::PurchaseAndSale()> &sum)
{
    try {
        const core::PurchaseAndSale s = sum();
        purchase.setText(core::formatCurrency(s.purchase));
        sale.setText(core::formatCurrency(s.sale));
    } catch (const std::exception &) {
        showZero(purchase, sale);
    }
}

// The value, tax and total labels must be set, and the headings too when they are to be hidden; no
// pointer is checked.
void showSalesTotals(const SalesTotalLabels &labels, const std::function<core::SalesTotals()> &sum,
                     bool dozvoljenaPromjenaCijene, KeepTotal keep)
{
    core::SalesTotals s;
    try {
        // Computed in full before any label is touched, so a failing sum leaves no mixture of new
        // and old amounts.
        s = sum();
    } catch (const std::exception &) {
        showZero(*labels.tax, *labels.total);
        return;
    }
    labels.value->setText(core::formatCurrency(s.value));
    labels.tax->setText(core::formatCurrency(s.tax));
    labels.total->setText(core::formatCurrency(s.total));
    // Seventeen significant digits bring a double back exactly: 0.1 is kept as 0.10000000000000001
    // and reads back as the same number.
    if (keep == KeepTotal::InTag)
        labels.total->setProperty(keptTotalProperty, QString::number(s.total, 'g', 17));
    if (!dozvoljenaPromjenaCijene) {
        for (QLabel *label :
             {labels.valueHeading, labels.taxHeading, labels.totalHeading, labels.value, labels.tax, labels.total})
            label->setVisible(false);
    }
}

double unroundedTotal(const QLabel &total)
{
    return total.property(keptTotalProperty).toString().toDouble();
}

} // namespace velto::kit
