// The details side of the article window: what it shows of the current
// article, and the edits that are more than a bound field.

#include "stock/form3.h"

#include "app/state/programstate.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/messages.h"
#include "stock/form165.h"
#include "stock/pregledartikla.h"
#include "stock/sifarnikartikala.h"
#include "stock/usluge.h"
#include "stock/vozila.h"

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

void Form3::clearFigures()
{
    for (QLabel *display : {Label7, Label10, Label17, Label21, Label23, Label12, Label15})
        display->clear();
    Text10->clear();
}

void Form3::rowChanged()
{
    showDetails();
}

void Form3::showDetails()
{
    // Showing an article reports nothing: a figure that cannot be worked
    // out stays empty, and the others are shown all the same.
    clearFigures();
    const QSignalBlocker quiet(Check1);
    Check1->setChecked(false);
    Command8->setEnabled(false);
    if (currentRow() < 0) {
        for (kit::BoundCombo *combo : {DBCombo1, DBCombo3, DBCombo4})
            showChoice(combo, QVariant());
        return;
    }
    showChoice(DBCombo1, current(QStringLiteral("GRUPA_A")));
    showChoice(DBCombo3, current(QStringLiteral("GRUPA_P")));
    showChoice(DBCombo4, current(QStringLiteral("VALUTA")));
    Label17->setText(tekstCijene(current(QStringLiteral("REZERVIRANO")).toDouble()));

    std::optional<double> stopa;
    try {
        stopa = stopaGrupePoreza(database(), current(QStringLiteral("GRUPA_P")));
    } catch (const Error &) {
    }
    if (stopa)
        Text10->setText(standard(cijenaSPorezom(current(QStringLiteral("CIJENA_U_VALUTI")).toDouble(), *stopa)));

    try {
        const ProgramState &s = state();
        const PregledArtikla pregled =
            pregledArtikla(database(), s.SifraSkladista, s.GodinaKnjizenja, current(QStringLiteral("SIFRA")).toInt());
        Label21->setText(currencyOrEmpty(pregled.nabavnaCijena));
        Label23->setText(pregled.marza ? core::formatPercent(*pregled.marza) : QString());
        Label12->setText(currencyOrEmpty(pregled.veleprodajnaCijena));
        if (pregled.veleprodajnaCijena && stopa)
            Label15->setText(core::formatCurrency(cijenaSPorezom(*pregled.veleprodajnaCijena, *stopa)));
        Label10->setText(tekstCijene(pregled.stanje));
        Label7->setText(pregled.zadnjiDobavljac);
        Check1->setChecked(pregled.vozilo);
        Command8->setEnabled(pregled.vozilo);
    } catch (const Error &) {
    }
}

void Form3::fieldLeft(QLineEdit *field)
{
    if (field == Text11)
        barcodeLeft();
    else if (field == Text8)
        priceLeft();
}

void Form3::barcodeLeft()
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

std::optional<double> Form3::chosenRate()
{
    return stopaGrupePoreza(database(), DBCombo3->boundValue());
}

void Form3::priceLeft()
{
    // The row is saved by now; a price that is no number was reported by
    // the save and leaves the price with tax as it was.
    const std::optional<double> cijena = core::readNumber(Text8->text());
    try {
        if (const std::optional<double> stopa = chosenRate(); stopa && cijena)
            Text10->setText(standard(cijenaSPorezom(*cijena, *stopa)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void Form3::priceWithTaxLeft()
{
    // Only the price without tax is worked out; it is stored with the
    // row's next save.
    try {
        const double cijena = core::requireNumber(Text10->text());
        if (const std::optional<double> stopa = chosenRate()) {
            Text8->setText(tekstCijene(cijenaBezPoreza(cijena, *stopa)));
            markEdited();
        }
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void Form3::groupLeft(kit::BoundCombo *combo, const char *column)
{
    if (currentRow() >= 0 && combo->boundValue().isValid())
        saveColumn(QLatin1String(column), combo->boundValue());
}

void Form3::taxGroupLeft()
{
    const QVariant izabrana = DBCombo3->boundValue();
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

void Form3::vehicleClicked()
{
    try {
        oznaciVozilo(database(), currentSifra().toInt(), Check1->isChecked());
        Command8->setEnabled(Check1->isChecked());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void Form3::vehicleData()
{
    int sifra = 0;
    try {
        sifra = currentSifra().toInt();
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    Form165(sifra, this).exec();
}

} // namespace velto::stock
