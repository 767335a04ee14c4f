/*
 * Enters one consumed article of a rework order, taken from a chosen lot. Picking an article fills
 * the lot list and selects the first lot; picking another lot replaces it. Both paths store the
 * lot in IzabranaPrimka, then show it and only then check the quantity, because holdToLot compares
 * with the m_kolicinaLota that PrikaziStanjeICijene has just stored.
 */
#include "production/reworkconsumeddialog.h"

#include "core/numberformat.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "production/reworkorders.h"
#include "production/reworkorderwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::production {

ReworkConsumedDialog::ReworkConsumedDialog(ReworkOrderWindow &window)
    : ReworkLineDialog(window, "Form168")
    , lotCombo(new QComboBox(this))
{
    lotCombo->setObjectName(QStringLiteral("DBCombo4"));
    lotCombo->setToolTip(QStringLiteral("Izaberite primku po kojoj je artikal zaprimljen"));
    m_placement->place(kit::label(this, "LabelPrimka", "Primka :"), 0.87, 0.19, 0.11).place(lotCombo, 0.87, 0.25, 0.08);
    // Nothing chosen yet: no stock and no prices.
    for (QLabel *value : { stockLabel, purchasePriceLabel, sellingPriceLabel })
        value->setText(shownAsNumber(0));
    quantityEdit->setText(shownAsNumber(0));
    kit::selectAllOnFocus(quantityEdit);
    kit::setTabOrder({ articleCombo, quantityEdit, acceptButton, cancelButton, lotCombo, groupCombo, newArticleButton,
        newGroupButton });
    // An article typed rather than picked shows its lot as well.
    followArticle();
    kit::enterMovesTo(quantityEdit, { acceptButton }, kit::EnterKey::Dropped);
    kit::checkNumberEntry(quantityEdit, shownAsNumber(0));
    // textEdited reports only the user's own edits, so the setText inside holdToLot does not call
    // it again.
    connect(quantityEdit, &QLineEdit::textEdited, this, [this] { holdToLot(true); });
    // activated is likewise sent only for a user's choice; refilling the list in articleChosen
    // does not set it off.
    connect(lotCombo, &QComboBox::activated, this, &ReworkConsumedDialog::lotChosen);
    articleCombo->setFocus();
}

void ReworkConsumedDialog::articleChosen()
{
    try {
        // Stored before the look-ups, so that leaving the field afterwards does not treat the same
        // article as a new one.
        m_izabraniArtikal = articleCombo->boundValue().toInt();
        const QList<int> lots = lotoviArtikla(m_izabraniArtikal);
        lotCombo->clear();
        for (int lot : lots)
            lotCombo->addItem(QString::number(lot), lot);
        if (!lots.isEmpty()) {
            IzabranaPrimka = lots.first();
            lotCombo->setCurrentIndex(0);
        }
        PrikaziStanjeICijene();
        holdToLot(false);
    } catch (const Error &) {
        // What the look-up could not show stays as it was.
    }
}

void ReworkConsumedDialog::lotChosen()
{
    IzabranaPrimka = lotCombo->currentData().toInt();
    try {
        PrikaziStanjeICijene();
        holdToLot(false);
    } catch (const Error &) { }
}

void ReworkConsumedDialog::PrikaziStanjeICijene()
{
    const LotOfArticle lot = stanjeLota(m_izabraniArtikal, IzabranaPrimka);
    m_kolicinaLota = lot.kolicina;
    showLot(lot);
}

void ReworkConsumedDialog::holdToLot(bool typed)
{
    const std::optional<double> kolicina = core::readNumber(quantityEdit->text());
    // Text that does not read as a number, such as a half-typed entry, is left alone.
    if (!kolicina)
        return;
    // While typing both are compared as the number format shows them.
    const double lot = typed ? core::readNumber(shownAsNumber(m_kolicinaLota)).value_or(0) : m_kolicinaLota;
    // If the format shows two decimals, a lot of 2.346 appears as 2.35, and a typed 2.35 is
    // accepted although it is slightly more.
    const double asked = typed ? core::readNumber(shownAsNumber(*kolicina)).value_or(0) : *kolicina;
    if (lot >= asked)
        return;
    kit::inform(this,
        QStringLiteral("Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost."));
    // Asking 8 of a lot of 5 puts 5 in the field, selected so that the next key replaces it.
    quantityEdit->setText(shownAsNumber(m_kolicinaLota));
    quantityEdit->selectAll();
}

void ReworkConsumedDialog::prihvati()
{
    const std::optional<Line> line = chosenLine();
    if (!line)
        return;
    // Only the posting sits in the lambda, so that write can catch its refusal; chosenLine has
    // already shown its own message when it returns nothing.
    write([&] {
        NewWorkOrder order = m_window.reworkOrder();
        UpisiUtrosenuStavku(m_window.database(), order, { line->sifra, IzabranaPrimka, line->kolicina });
    });
}

} // namespace velto::production
