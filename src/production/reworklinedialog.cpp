/*
 * Gives the rework line dialogs their common controls, article pick, lot display, entry checks and
 * write step. A derived dialog calls followArticle to connect the signals, and supplies
 * articleChosen and prihvati. On accept, chosenLine checks the entry and write runs the rule that
 * stores it. The warehouse and year are read from the program state at each look-up, not kept in
 * the dialog.
 */
#include "production/reworklinedialog.h"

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

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::production {

// No signal of the accept and cancel buttons is connected here; without followArticle they do
// nothing.
ReworkLineDialog::ReworkLineDialog(ReworkOrderWindow &window, const char *objectName)
    : QDialog(&window)
    , groupCombo(kit::boundCombo(this, "DBCombo2", "Izaberite grupu artikala"))
    , newGroupButton(kit::button(this, "Command4", "...", "Kliknite ovdje za upis nove grupe artikla"))
    , articleCombo(kit::editableBoundCombo(this, "DBCombo1", "Izaberite artikal"))
    , newArticleButton(kit::button(this, "Command3", "...", "Ovdje kliknite za upis novog artikla"))
    , quantityEdit(kit::numberEdit(this, "Text2", "Upišite količinu artikla"))
    , unitLabel(kit::label(this, "Label4", ""))
    , stockLabel(kit::label(this, "Label6", ""))
    , purchasePriceCaption(kit::label(this, "Label7", "Nabavna cijena :"))
    , purchasePriceLabel(kit::label(this, "Label8", ""))
    , sellingPriceCaption(kit::label(this, "Label9", "Prodajna cijena :"))
    , sellingPriceLabel(kit::label(this, "Label10", ""))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za upis artikla"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa artikla"))
    , m_window(window)
    , m_placement(new kit::Proportions(this))
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(QStringLiteral("Upis"));
    unitLabel->setToolTip(QStringLiteral("Jedinica mjere"));
    // The positions build on each other: a caption at 0.05 with a width of 0.20 ends at 0.25,
    // where its field starts, and 0.25 + 0.57 = 0.82 is where the "..." button stands.
    m_placement->place(kit::label(this, "Label2", "Grupa art. :"), 0.05, 0.10, 0.20)
        .place(groupCombo, 0.25, 0.10, 0.57)
        .place(newGroupButton, 0.82, 0.10, 0.05)
        .place(kit::label(this, "Label1", "Artikal :"), 0.05, 0.25, 0.20)
        .place(articleCombo, 0.25, 0.25, 0.57)
        .place(newArticleButton, 0.82, 0.25, 0.05)
        .place(kit::label(this, "Label3", "Količina :"), 0.05, 0.40, 0.20)
        .place(quantityEdit, 0.25, 0.40, 0.15)
        .place(unitLabel, 0.41, 0.40, 0.09)
        .place(kit::label(this, "Label5", "Stanje zaliha :"), 0.50, 0.40, 0.20)
        .place(stockLabel, 0.70, 0.40, 0.20)
        .place(purchasePriceCaption, 0.50, 0.50, 0.20)
        .place(purchasePriceLabel, 0.70, 0.50, 0.20)
        .place(sellingPriceCaption, 0.50, 0.60, 0.20)
        .place(sellingPriceLabel, 0.70, 0.60, 0.20)
        .place(cancelButton, 0.60, 0.75, 0.15)
        .place(acceptButton, 0.80, 0.75, 0.15);
    // The price is still looked up and written, only not shown.
    if (!state().VidljiveNabavneCijene) {
        purchasePriceCaption->hide();
        purchasePriceLabel->hide();
    }
    // Must exist before any lot look-up, since lotoviArtikla and stanjeLota take the database from
    // it.
    m_pick = new stock::ArticlePick(this, articleCombo, newArticleButton);
    m_pick->narrowByGroup(groupCombo, newGroupButton);
}

QString ReworkLineDialog::shownAsNumber(double value)
{
    return core::formatNumber(value, state().FormatBrojeva);
}

void ReworkLineDialog::followArticle()
{
    kit::enterMovesTo(groupCombo, { articleCombo }, kit::EnterKey::Dropped);
    kit::enterMovesTo(articleCombo, { quantityEdit }, kit::EnterKey::Dropped);
    // The slot is virtual, so the derived dialog's articleChosen runs.
    connect(articleCombo, &QComboBox::activated, this, &ReworkLineDialog::articleChosen);
    kit::whenLeft(articleCombo, [this] {
        // A negative index means that the text matches no article. The comparison skips an article
        // already shown; looking it up again would put a consumed line back on its first lot. It
        // relies on articleChosen storing the code in m_izabraniArtikal.
        if (articleCombo->currentIndex() >= 0 && articleCombo->boundValue().toInt() != m_izabraniArtikal)
            articleChosen();
    });
    connect(acceptButton, &QPushButton::clicked, this, &ReworkLineDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QList<int> ReworkLineDialog::lotoviArtikla(int artikal)
{
    const ProgramState &s = state();
    return LotoviArtikla(m_pick->database(), s.SifraSkladista, s.GodinaKnjizenja, artikal);
}

LotOfArticle ReworkLineDialog::stanjeLota(int artikal, int primka)
{
    const ProgramState &s = state();
    return StanjeLota(m_pick->database(), s.SifraSkladista, s.GodinaKnjizenja, artikal, primka);
}

void ReworkLineDialog::showLot(const LotOfArticle &lot)
{
    unitLabel->setText(lot.jedinica);
    // The second number is the stock outside this lot: a lot of 5 in a total of 12 kg reads as 5 +
    // 7 kg, with the decimals of the number format.
    stockLabel->setText(shownAsNumber(lot.kolicina) + QStringLiteral(" + ")
        + shownAsNumber(core::sumQuantities(lot.zaliha, -lot.kolicina)) + QLatin1Char(' ') + lot.jedinica);
    purchasePriceLabel->setText(core::formatCurrency(lot.nabavnaCijena));
    sellingPriceLabel->setText(core::formatCurrency(lot.prodajnaCijena));
}

std::optional<ReworkLineDialog::Line> ReworkLineDialog::chosenLine()
{
    // The combo is editable, so its text may belong to no article; the index is tested before the
    // code is asked for.
    const std::optional<int> sifra = articleCombo->currentIndex() < 0 ? std::nullopt : articleCombo->boundCode();
    if (!sifra) {
        kit::inform(this, QStringLiteral("Nije izabran artikal !"));
        articleCombo->setFocus();
        return std::nullopt;
    }
    // Text that cannot be read becomes 0 and gets the same refusal as a real zero.
    const double kolicina = core::readNumber(quantityEdit->text()).value_or(0);
    if (core::round10(kolicina) == 0) {
        kit::inform(this, QStringLiteral("Količina nesmije biti nula !"));
        quantityEdit->setFocus();
        return std::nullopt;
    }
    return Line { *sifra, kolicina };
}

void ReworkLineDialog::write(const std::function<void()> &rule)
{
    // Only an Error is held back here; another exception would pass through and skip the refresh
    // and the closing. After a refusal both still happen, so the user has to open the dialog again
    // to correct the line.
    try {
        rule();
    } catch (const Error &error) {
        kit::inform(this, error.message());
    }
    m_window.refresh();
    accept();
}

} // namespace velto::production
