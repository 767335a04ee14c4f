#include "production/reworkconsumeddialog.h"

#include "core/money.h"
#include "core/numberformat.h"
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

namespace {

QString inNumberFormat(double value)
{
    return core::formatNumber(value, state().FormatBrojeva);
}

} // namespace

ReworkConsumedDialog::ReworkConsumedDialog(ReworkOrderWindow &window)
    : QDialog(&window)
    , groupCombo(kit::boundCombo(this, "DBCombo2", "Izaberite grupu artikala"))
    , newGroupButton(kit::button(this, "Command4", "...", "Kliknite ovdje za upis nove grupe artikla"))
    , articleCombo(kit::editableBoundCombo(this, "DBCombo1", "Izaberite artikal"))
    , newArticleButton(kit::button(this, "Command3", "...", "Ovdje kliknite za upis novog artikla"))
    , lotCombo(new QComboBox(this))
    , quantityEdit(kit::numberEdit(this, "Text2", "Upišite količinu artikla"))
    , unitLabel(kit::label(this, "Label4", ""))
    , stockLabel(kit::label(this, "Label6", ""))
    , purchasePriceLabel(kit::label(this, "Label8", ""))
    , sellingPriceLabel(kit::label(this, "Label10", ""))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za upis artikla"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa artikla"))
    , m_window(window)
{
    setObjectName(QStringLiteral("Form168"));
    setWindowTitle(QStringLiteral("Upis"));
    lotCombo->setObjectName(QStringLiteral("DBCombo4"));
    lotCombo->setToolTip(QStringLiteral("Izaberite primku po kojoj je artikal zaprimljen"));
    unitLabel->setToolTip(QStringLiteral("Jedinica mjere"));
    QLabel *purchaseCaption = kit::label(this, "Label7", "Nabavna cijena :");
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label2", "Grupa art. :"), 0.05, 0.10, 0.15)
        .place(groupCombo, 0.20, 0.10, 0.62)
        .place(newGroupButton, 0.82, 0.10, 0.05)
        .place(kit::label(this, "Label1", "Artikal :"), 0.05, 0.25, 0.15)
        .place(articleCombo, 0.20, 0.25, 0.62)
        .place(newArticleButton, 0.82, 0.25, 0.05)
        .place(lotCombo, 0.87, 0.25, 0.08)
        .place(kit::label(this, "Label3", "Količina :"), 0.05, 0.40, 0.15)
        .place(quantityEdit, 0.20, 0.40, 0.20)
        .place(unitLabel, 0.41, 0.40, 0.09)
        .place(kit::label(this, "Label5", "Stanje zaliha :"), 0.50, 0.40, 0.20)
        .place(stockLabel, 0.70, 0.40, 0.20)
        .place(purchaseCaption, 0.50, 0.50, 0.20)
        .place(purchasePriceLabel, 0.70, 0.50, 0.20)
        .place(kit::label(this, "Label9", "Prodajna cijena :"), 0.50, 0.60, 0.20)
        .place(sellingPriceLabel, 0.70, 0.60, 0.20)
        .place(cancelButton, 0.60, 0.75, 0.15)
        .place(acceptButton, 0.80, 0.75, 0.15);
    if (!state().VidljiveNabavneCijene) {
        purchaseCaption->hide();
        purchasePriceLabel->hide();
    }
    m_pick = new stock::ArticlePick(this, articleCombo, newArticleButton);
    m_pick->narrowByGroup(groupCombo, newGroupButton);
    quantityEdit->setText(inNumberFormat(0));
    kit::selectAllOnFocus(quantityEdit);
    kit::setTabOrder({ articleCombo, quantityEdit, acceptButton, cancelButton, lotCombo, groupCombo, newArticleButton,
        newGroupButton });
    kit::enterMovesTo(groupCombo, { articleCombo }, kit::EnterKey::Dropped);
    kit::enterMovesTo(articleCombo, { quantityEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(quantityEdit, { acceptButton }, kit::EnterKey::Dropped);
    kit::checkNumberEntry(quantityEdit, inNumberFormat(0));
    connect(quantityEdit, &QLineEdit::textEdited, this, [this] { holdToLot(true); });
    connect(articleCombo, &QComboBox::activated, this, &ReworkConsumedDialog::articleChosen);
    // An article typed rather than picked shows its lot as well.
    kit::whenLeft(articleCombo, [this] {
        if (articleCombo->currentIndex() >= 0 && articleCombo->boundValue().toInt() != IzabraniArtikal)
            articleChosen();
    });
    connect(lotCombo, &QComboBox::activated, this, &ReworkConsumedDialog::lotChosen);
    connect(acceptButton, &QPushButton::clicked, this, &ReworkConsumedDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    articleCombo->setFocus();
}

void ReworkConsumedDialog::articleChosen()
{
    const ProgramState &s = state();
    try {
        IzabraniArtikal = articleCombo->boundValue().toInt();
        const QList<int> lots = LotoviArtikla(m_pick->database(), s.SifraSkladista, s.GodinaKnjizenja, IzabraniArtikal);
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
    const ProgramState &s = state();
    const LotOfArticle lot
        = StanjeLota(m_pick->database(), s.SifraSkladista, s.GodinaKnjizenja, IzabraniArtikal, IzabranaPrimka);
    m_kolicinaLota = lot.kolicina;
    unitLabel->setText(lot.jedinica);
    stockLabel->setText(inNumberFormat(lot.kolicina) + QStringLiteral(" + ")
        + inNumberFormat(core::sumQuantities(lot.zaliha, -lot.kolicina)) + QLatin1Char(' ') + lot.jedinica);
    purchasePriceLabel->setText(core::formatNumber(lot.nabavnaCijena, QStringLiteral("0.00")));
    sellingPriceLabel->setText(core::formatNumber(lot.prodajnaCijena, QStringLiteral("0.00")));
}

void ReworkConsumedDialog::holdToLot(bool typed)
{
    const std::optional<double> kolicina = core::readNumber(quantityEdit->text());
    if (!kolicina)
        return;
    // While typing both are compared as the number format shows them.
    const double lot = typed ? core::readNumber(inNumberFormat(m_kolicinaLota)).value_or(0) : m_kolicinaLota;
    const double asked = typed ? core::readNumber(inNumberFormat(*kolicina)).value_or(0) : *kolicina;
    if (lot >= asked)
        return;
    kit::inform(this,
        QStringLiteral("Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost."));
    quantityEdit->setText(inNumberFormat(m_kolicinaLota));
    quantityEdit->selectAll();
}

void ReworkConsumedDialog::prihvati()
{
    const std::optional<int> sifra = articleCombo->currentIndex() < 0 ? std::nullopt : articleCombo->boundCode();
    if (!sifra) {
        kit::inform(this, QStringLiteral("Nije izabran artikal !"));
        articleCombo->setFocus();
        return;
    }
    const double kolicina = core::readNumber(quantityEdit->text()).value_or(0);
    if (core::round10(kolicina) == 0) {
        kit::inform(this, QStringLiteral("Količina nesmije biti nula !"));
        quantityEdit->setFocus();
        return;
    }
    try {
        NewWorkOrder order = m_window.reworkOrder();
        UpisiUtrosenuStavku(m_window.database(), order, { *sifra, IzabranaPrimka, kolicina });
    } catch (const Error &error) {
        kit::inform(this, error.message());
    }
    m_window.refresh();
    accept();
}

} // namespace velto::production
