// The details side of the article window: what it shows of the current
// article, and the edits that are more than a bound field.

#include "stock/articles/articlelistwindow.h"

#include "core/numberformat.h"
#include "core/taxedprices.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/messages.h"
#include "state/programstate.h"
#include "stock/articles/articleoverview.h"
#include "stock/articles/articlerules.h"
#include "stock/articles/vehicledatadialog.h"
#include "stock/articles/vehicles.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::stock {

namespace {

// Digits grouped in thousands, two decimals.
QString standard(double value)
{
    return core::formatNumber(value, QStringLiteral("#,##0.00"));
}

QString currencyOrEmpty(std::optional<double> value)
{
    return value ? core::formatCurrency(*value) : QString();
}

// Shows the code list's row of this key, or none: a stale choice would be
// written into the article when the list is left.
void showChoice(kit::BoundCombo *combo, const QVariant &key)
{
    const QSignalBlocker quiet(combo);
    combo->setBoundValue(key);
}

} // namespace

void ArticleListWindow::clearFigures()
{
    for (QLabel *display : {lastSupplierLabel, stockLabel, reservedLabel, purchasePriceLabel, markupLabel, priceWithoutTaxLabel, priceWithTaxLabel})
        display->clear();
    priceWithTaxEdit->clear();
}

void ArticleListWindow::rowChanged()
{
    showDetails();
}

void ArticleListWindow::showDetails()
{
    // Showing an article reports nothing: a figure that cannot be worked
    // out stays empty, and the others are shown all the same.
    clearFigures();
    const QSignalBlocker quiet(vehicleCheck);
    vehicleCheck->setChecked(false);
    vehicleDataButton->setEnabled(false);
    if (currentRow() < 0) {
        for (kit::BoundCombo *combo : {groupCombo, taxGroupCombo, currencyCombo})
            showChoice(combo, QVariant());
        return;
    }
    showChoice(groupCombo, current(QStringLiteral("GRUPA_A")));
    showChoice(taxGroupCombo, current(QStringLiteral("GRUPA_P")));
    showChoice(currencyCombo, current(QStringLiteral("VALUTA")));
    reservedLabel->setText(core::tekstCijene(current(QStringLiteral("REZERVIRANO")).toDouble()));

    std::optional<double> stopa;
    try {
        stopa = core::stopaGrupePoreza(database(), current(QStringLiteral("GRUPA_P")));
    } catch (const Error &) {
    }
    if (stopa)
        priceWithTaxEdit->setText(standard(core::cijenaSPorezom(current(QStringLiteral("CIJENA_U_VALUTI")).toDouble(), *stopa)));

    try {
        const ProgramState &s = state();
        const PregledArtikla pregled =
            pregledArtikla(database(), s.SifraSkladista, s.GodinaKnjizenja, current(QStringLiteral("SIFRA")).toInt());
        purchasePriceLabel->setText(currencyOrEmpty(pregled.nabavnaCijena));
        markupLabel->setText(pregled.marza ? core::formatPercent(*pregled.marza) : QString());
        priceWithoutTaxLabel->setText(currencyOrEmpty(pregled.veleprodajnaCijena));
        if (pregled.veleprodajnaCijena && stopa)
            priceWithTaxLabel->setText(core::formatCurrency(core::cijenaSPorezom(*pregled.veleprodajnaCijena, *stopa)));
        stockLabel->setText(core::tekstCijene(pregled.stanje));
        lastSupplierLabel->setText(pregled.zadnjiDobavljac);
        vehicleCheck->setChecked(pregled.vozilo);
        vehicleDataButton->setEnabled(pregled.vozilo);
    } catch (const Error &) {
    }
}

void ArticleListWindow::fieldLeft(QLineEdit *field)
{
    if (field == barcodeEdit)
        barcodeLeft();
    else if (field == priceEdit)
        priceLeft();
}

void ArticleListWindow::barcodeLeft()
{
    // After the row's save: the barcode text follows the stored barcode,
    // whether the barcode changed or the save was refused.
    if (currentRow() < 0)
        return;
    try {
        osvjeziBarCodeString(database(), current(QStringLiteral("SIFRA")));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

std::optional<double> ArticleListWindow::chosenRate()
{
    return core::stopaGrupePoreza(database(), taxGroupCombo->boundValue());
}

void ArticleListWindow::priceLeft()
{
    // The row is saved by now; a price that is no number was reported by
    // the save and leaves the price with tax as it was.
    const std::optional<double> cijena = core::readNumber(priceEdit->text());
    try {
        if (const std::optional<double> stopa = chosenRate(); stopa && cijena)
            priceWithTaxEdit->setText(standard(core::cijenaSPorezom(*cijena, *stopa)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ArticleListWindow::priceWithTaxLeft()
{
    // Only the price without tax is worked out; it is stored with the
    // row's next save.
    try {
        const double cijena = core::requireNumber(priceWithTaxEdit->text());
        if (const std::optional<double> stopa = chosenRate()) {
            priceEdit->setText(core::tekstCijene(core::cijenaBezPoreza(cijena, *stopa)));
            markEdited();
        }
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ArticleListWindow::groupLeft(kit::BoundCombo *combo, const char *column)
{
    if (currentRow() >= 0 && combo->boundValue().isValid())
        saveColumn(QLatin1String(column), combo->boundValue());
}

void ArticleListWindow::taxGroupLeft()
{
    const QVariant izabrana = taxGroupCombo->boundValue();
    if (currentRow() < 0 || !izabrana.isValid())
        return;
    // Only the refusal is reported; a guard that cannot be read writes
    // nothing. A refused group stays shown until the article is shown again.
    bool dozvoljeno = false;
    try {
        dozvoljeno = promjenaGrupePorezaDozvoljena(database(), current(QStringLiteral("SIFRA")),
                                                   current(QStringLiteral("GRUPA_P")), izabrana);
    } catch (const Error &) {
        return;
    }
    if (!dozvoljeno) {
        kit::inform(this, stopaArtiklaZakljucana());
        return;
    }
    saveColumn(QStringLiteral("GRUPA_P"), izabrana);
}

void ArticleListWindow::vehicleClicked()
{
    try {
        oznaciVozilo(database(), currentSifra().toInt(), vehicleCheck->isChecked());
        vehicleDataButton->setEnabled(vehicleCheck->isChecked());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ArticleListWindow::vehicleData()
{
    int sifra = 0;
    try {
        sifra = currentSifra().toInt();
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    VehicleDataDialog(sifra, this).exec();
}

} // namespace velto::stock
