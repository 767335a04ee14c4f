/*
 * Fills and accepts the entry of one product line of a rework order. Choosing an article looks up
 * a lot and the purchase value the product is to take, and shows them as starting prices. Leaving
 * the quantity divides that value into a price per unit, and accepting reads the fields back and
 * hands them to UpisiProizvod. The steps are tied together by m_vrijednost, so an article has to
 * be chosen before a quantity can bring a useful purchase price.
 */
#include "production/reworkproductdialog.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "production/reworkorders.h"
#include "production/reworkorderwindow.h"
#include "state/programstate.h"
#include "stock/articles/articlepick.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::production {

ReworkProductDialog::ReworkProductDialog(ReworkOrderWindow &window, bool uprosjeci)
    : ReworkLineDialog(window, "Form169")
    , purchasePriceEdit(kit::numberEdit(this, "Text1", "Upišite nabavnu cijenu artikla"))
    , sellingPriceEdit(kit::numberEdit(this, "Text3", "Upišite prodajnu cijenu artikla"))
    , RaspodijeliNabavnuVrijednost(uprosjeci)
{
    QLabel *purchaseCaption = kit::label(this, "Label11", "Nabavna cijena :");
    m_placement->place(purchaseCaption, 0.05, 0.50, 0.20)
        .place(purchasePriceEdit, 0.25, 0.50, 0.15)
        .place(kit::label(this, "Label12", "Prodajna cijena :"), 0.05, 0.60, 0.20)
        .place(sellingPriceEdit, 0.25, 0.60, 0.15);
    // The field is hidden, not left out: articleChosen and leaveQuantity still fill it and
    // prihvati still reads it, so the price is written even when the user may not see it.
    if (!state().VidljiveNabavneCijene) {
        purchaseCaption->hide();
        purchasePriceEdit->hide();
    }
    purchasePriceEdit->setEnabled(!uprosjeci);
    const QString zero = shownAsNumber(0);
    for (QLineEdit *field : { quantityEdit, purchasePriceEdit, sellingPriceEdit }) {
        field->setText(zero);
        kit::checkNumberEntry(field, zero);
        kit::selectAllOnFocus(field);
    }
    kit::setTabOrder({ articleCombo, quantityEdit, purchasePriceEdit, sellingPriceEdit, acceptButton, cancelButton,
        groupCombo, newArticleButton, newGroupButton });
    // An article typed rather than picked shows its value as well.
    followArticle();
    // A locked or hidden purchase price is passed over.
    kit::enterMovesTo(quantityEdit, { purchasePriceEdit, sellingPriceEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(purchasePriceEdit, { sellingPriceEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(sellingPriceEdit, { acceptButton }, kit::EnterKey::Dropped);
    kit::whenLeft(quantityEdit, [this] { leaveQuantity(); });
    articleCombo->setFocus();
}

void ReworkProductDialog::articleChosen()
{
    const ProgramState &s = state();
    try {
        const int artikal = articleCombo->boundValue().toInt();
        m_izabraniArtikal = artikal;
        const QList<int> lots = lotoviArtikla(artikal);
        // The last lot of the list gives the selling price; lot 0 is asked for when the list is
        // empty.
        const LotOfArticle lot = stanjeLota(artikal, lots.isEmpty() ? 0 : lots.last());
        m_vrijednost = VrijednostZaRaspodjelu(m_pick->database(), s.MultiuserSifra, RaspodijeliNabavnuVrijednost);
        // Until the quantity is left, the field shows the whole value and not yet a price per
        // unit.
        purchasePriceEdit->setText(shownAsNumber(m_vrijednost));
        showLot(lot);
        if (lot.postoji)
            sellingPriceEdit->setText(shownAsNumber(lot.prodajnaCijena));
    } catch (const Error &) {
        // What the look-up could not show stays as it was.
    }
}

void ReworkProductDialog::leaveQuantity()
{
    const std::optional<double> kolicina = core::readNumber(quantityEdit->text());
    // Unreadable text ends here with the purchase price untouched, and the focus goes back for
    // another try.
    if (!kolicina) {
        kit::inform(this, QStringLiteral("Nije ispravno upisana količina. Vrijednost će biti postavljena na nulu."));
        quantityEdit->setText(shownAsNumber(0));
        quantityEdit->selectAll();
        quantityEdit->setFocus();
        return;
    }
    quantityEdit->setText(shownAsNumber(*kolicina));
    // A quantity that rounds to zero at 10 decimals is not divided by. The division starts from
    // the kept value and not from the field, so repeated changes do not build on each other: a
    // value of 120 gives 30 for a quantity of 4, then 40 for 3.
    if (core::round10(*kolicina) != 0)
        purchasePriceEdit->setText(shownAsNumber(m_vrijednost / *kolicina));
}

void ReworkProductDialog::prihvati()
{
    const std::optional<Line> line = chosenLine();
    if (!line)
        return;
    // What is written is what the fields show.
    const double nabavna = core::readNumber(purchasePriceEdit->text()).value_or(0);
    // Text that is no number counts as a price of 0, as for the purchase price.
    const double prodajna = core::readNumber(sellingPriceEdit->text()).value_or(0);
    write([&] {
        UpisiProizvod(m_window.database(), m_window.reworkOrder(), { line->sifra, line->kolicina, nabavna, prodajna },
            RaspodijeliNabavnuVrijednost);
    });
}

} // namespace velto::production
