/*
 * Fills total labels from a sum the caller passes as a function, so that an exception thrown while
 * summing is caught here and shown as zeros instead of leaving the window's code. The unrounded
 * sales total can travel with its label as a property and be read back from there.
 */
#include "core/totallabels.h"

#include "core/numberformat.h"

#include <QLabel>

#include <exception>

namespace velto::core {

namespace {

constexpr const char *tagProperty = "Tag";

void showZero(QLabel &purchase, QLabel &sale)
{
    purchase.setText(formatCurrency(0));
    sale.setText(formatCurrency(0));
}

} // namespace

void showTotals(QLabel &purchase, QLabel &sale, const std::function<PurchaseAndSale()> &sum)
{
    try {
        // Summed before either label is touched, so a failing sum never leaves a new purchase
        // beside an old sale.
        const PurchaseAndSale s = sum();
        purchase.setText(formatCurrency(s.purchase));
        sale.setText(formatCurrency(s.sale));
    } catch (const std::exception &) {
        showZero(purchase, sale);
    }
}

void showSalesTotals(const SalesTotalLabels &labels, const std::function<SalesTotals()> &sum,
                     bool dozvoljenaPromjenaCijene, KeepTotal keep)
{
    SalesTotals s;
    try {
        s = sum();
    } catch (const std::exception &) {
        showZero(*labels.tax, *labels.total);
        return;
    }
    labels.value->setText(formatCurrency(s.value));
    labels.tax->setText(formatCurrency(s.tax));
    labels.total->setText(formatCurrency(s.total));
    // 17 significant digits bring a double back exactly, while the label's text is formatted as
    // currency.
    if (keep == KeepTotal::InTag)
        labels.total->setProperty(tagProperty, QString::number(s.total, 'g', 17));
    // Texts and tag are already set, so unroundedTotal also works on a hidden label.
    if (!dozvoljenaPromjenaCijene) {
        for (QLabel *label :
             {labels.valueHeading, labels.taxHeading, labels.totalHeading, labels.value, labels.tax, labels.total})
            label->setVisible(false);
    }
}

double unroundedTotal(const QLabel &total)
{
    // A label that was never tagged gives an empty text and so 0.
    return total.property(tagProperty).toString().toDouble();
}

} // namespace velto::core
