/*
 * Lets the user build one line of a transfer and writes it to the database. Choosing a group
 * refills the articles, choosing an article refills its lots and picks the first, and choosing a
 * lot fills in the quantity, both prices, the tax rate and the quantity cap. Later steps lean on
 * that state: m_naZalihi limits what may be typed, and m_stopaPoreza converts between the two
 * price fields. Accepting reads the fields again, writes the line in one transaction, into a new
 * transfer or a posted one under correction, and then tells the transfer window.
 */
#include "stock/transfers/transferlinedialog.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "core/taxedprices.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/pagedrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/articlelists.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"
#include "stock/articles/articlenamingswitch.h"
#include "stock/engine/stockcheck.h"
#include "stock/transfers/transferfromreceivingnote.h"
#include "stock/transfers/transferlinechoices.h"
#include "stock/transfers/transferlines.h"
#include "stock/transfers/transferwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::stock {

namespace {

const QString notANumber = QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu.");

// Prices go into the fields unformatted and unrounded, as typed values do.
QString plain(double value)
{
    return core::formatNumber(value, QString());
}

} // namespace

TransferLineDialog::TransferLineDialog(TransferWindow &transfer)
    : QDialog(&transfer)
    , m_transfer(transfer)
    , groupCombo(kit::boundCombo(this, "dbcombo1", "Izaberite grupu artikla"))
    , articleCombo(kit::editableBoundCombo(this, "DBCombo2"))
    , lotList(new kit::BoundList(this))
    , quantityEdit(kit::numberEdit(this, "Text1", "Upišite količinu koju želite prebaciti međuskladišnicom"))
    , priceEdit(kit::numberEdit(
          this, "Text2", "Upišite veleprodajnu cijenu artikla koju će on imati na odredišnom skladištu"))
    , taxedPriceEdit(
          kit::numberEdit(this, "Text3", "Upišite cijenu artikla sa porezom koju će on imati na odredišnom skladištu"))
    , acceptButton(kit::button(
          this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa artikla na međuskladišnicu"))
    , groupRows(new QSqlQueryModel(this))
    , articleRows(new kit::PagedRows(this))
    , lotRows(new kit::PagedRows(this))
{
    setObjectName(QStringLiteral("Form21"));
    setWindowTitle(QStringLiteral("Upis"));
    setModal(true);
    lotList->setObjectName(QStringLiteral("DBList2"));
    lotList->setToolTip(QStringLiteral("Izaberite broj primke"));
    articleCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Qt makes the push buttons of a dialog auto-default, so Enter in a field would press this one
    // instead of moving along the chain.
    acceptButton->setAutoDefault(false);

    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Grupa artikla :"), 0.05, 0.05, 0.5)
        .place(groupCombo, 0.05, 0.15, 0.5)
        .place(kit::label(this, "Label2", "Artikli :"), 0.05, 0.25, 0.5)
        .place(articleCombo, 0.05, 0.35, 0.5)
        .place(kit::label(this, "Label3", "Primka :"), 0.85, 0.05, 0.1)
        .place(lotList, 0.85, 0.15, 0.1, 0.8)
        .place(kit::label(this, "Label4", "Količina :"), 0.6, 0.1, 0.2)
        .place(quantityEdit, 0.6, 0.2, 0.2)
        .place(kit::label(this, "Label5", "Odredišna cijena :"), 0.6, 0.3, 0.2)
        .place(priceEdit, 0.6, 0.4, 0.2)
        .place(kit::label(this, "Label6", "Odr. cijena s por. :"), 0.6, 0.5, 0.2)
        .place(taxedPriceEdit, 0.6, 0.6, 0.2)
        .place(acceptButton, 0.6, 0.7, 0.2);
    kit::placeOnScreen(this, 0.05, 0.2, 0.9, 0.6);

    // Enter on "Prihvati" presses it; in the fields it moves along the
    // chain below.
    kit::enterMovesFocus(this);
    // Tab and Enter take different ways: Tab goes from priceEdit straight to acceptButton, while
    // Enter stops at taxedPriceEdit in between.
    kit::setTabOrder({ articleCombo, lotList, quantityEdit, priceEdit, acceptButton, groupCombo, taxedPriceEdit });
    kit::enterMovesTo(groupCombo, { articleCombo }, kit::EnterKey::Dropped);
    // Enter on a typed name or a scanned barcode chooses the article.
    kit::enterMovesTo(articleCombo, { lotList }, kit::EnterKey::GoesOn);
    kit::enterMovesTo(lotList, { quantityEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(quantityEdit, { priceEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(priceEdit, { taxedPriceEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(taxedPriceEdit, { acceptButton }, kit::EnterKey::Dropped);
    for (QLineEdit *field : { quantityEdit, priceEdit, taxedPriceEdit })
        kit::selectAllOnFocus(field);
    kit::checkNumberEntry(priceEdit, QStringLiteral("0"));
    kit::checkNumberEntry(taxedPriceEdit, QStringLiteral("0"));

    // Created before the first fillArticles below, which asks m_naming for the columns and their
    // order.
    m_naming = new ArticleNamingSwitch(articleCombo->lineEdit(), [this] { fillArticles(); });
    // activated is sent for the user's choice and not for setCurrentIndex, so code that changes
    // the article itself, as barcodeEntered does, has to call articleChosen too.
    connect(groupCombo, &QComboBox::activated, this, &TransferLineDialog::fillArticles);
    connect(articleCombo, &QComboBox::activated, this, &TransferLineDialog::articleChosen);
    connect(lotList, &QAbstractItemView::clicked, this, &TransferLineDialog::lotChosen);
    connect(quantityEdit, &QLineEdit::textChanged, this, &TransferLineDialog::quantityChanged);
    connect(acceptButton, &QPushButton::clicked, this, &TransferLineDialog::prihvati);
    kit::whenLeft(priceEdit, [this] { priceLeft(); });
    kit::whenLeft(taxedPriceEdit, [this] { taxedPriceLeft(); });
    // Leaving the field and pressing Enter in it both lead to barcodeEntered, so it can run twice
    // for one entry and has to bear that.
    kit::whenLeft(articleCombo, [this] { barcodeEntered(); });
    connect(articleCombo->lineEdit(), &QLineEdit::returnPressed, this, &TransferLineDialog::barcodeEntered);
    // A lot reached with the arrow keys sends no click, so its offer is loaded when the list is
    // left. This also puts the lot's own quantity and prices back over typed ones.
    kit::whenLeft(lotList, [this] { lotChosen(); });

    kit::BusyCursor busy;
    const ProgramState &s = state();
    try {
        kit::showRows(groupRows, m_transfer.database().select(upitGrupaArtikala()));
        groupCombo->bind(groupRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        // No group is chosen at first, which fillArticles takes as no restriction by group.
        groupCombo->setCurrentIndex(-1);
        fillArticles();
        // Until an article is chosen the list is asked for by warehouse and year alone;
        // articleChosen narrows it with true and the article as third value.
        lotRows->read(m_transfer.database(), popisPrimkiSaZalihom(false, { s.SifraSkladista, s.GodinaKnjizenja }));
        lotList->bind(lotRows, QStringLiteral("BROJ_PRIMKE"), QStringLiteral("BROJ_PRIMKE"));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    articleCombo->setFocus();
}

TransferLineDialog::~TransferLineDialog()
{
    // The rows go before the window's connection they were read on.
    articleRows->clear();
    lotRows->clear();
}

// Rereads the articles in stock for the chosen group, or without a group condition, and leaves
// none chosen. It runs at opening, on a change of group and when m_naming calls back.
void TransferLineDialog::fillArticles()
{
    const ProgramState &s = state();
    QVariantList values;
    if (groupCombo->currentIndex() >= 0)
        values << groupCombo->boundValue().toInt();
    const bool grupa = !values.isEmpty();
    // The values are bound by position, so the group comes first when there is one: group 4 gives
    // group, warehouse, year, and no group gives warehouse, year. The flag grupa tells the query
    // which of the two it gets.
    values << s.SifraSkladista << s.GodinaKnjizenja;
    try {
        articleRows->read(
            m_transfer.database(), popisArtikala(m_naming->polja(), m_naming->raspored(), grupa, ArticleLots::InStock, values));
        articleCombo->bind(articleRows, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
        articleCombo->setCurrentIndex(-1);
    } catch (const Error &) {
        // The list stays as it was.
    }
}

// The current row decides, not the text in the field: a typed name counts once barcodeEntered has
// made its row current.
std::optional<int> TransferLineDialog::chosenArticle() const
{
    if (articleCombo->currentIndex() < 0)
        return std::nullopt;
    return articleCombo->boundValue().toInt();
}

void TransferLineDialog::articleChosen()
{
    const std::optional<int> artikal = chosenArticle();
    if (!artikal)
        return;
    const ProgramState &s = state();
    try {
        kit::BusyCursor busy;
        lotRows->read(m_transfer.database(), popisPrimkiSaZalihom(true, { s.SifraSkladista, s.GodinaKnjizenja, *artikal }));
        lotList->bind(lotRows, QStringLiteral("BROJ_PRIMKE"), QStringLiteral("BROJ_PRIMKE"));
        // The first lot is preselected, so an article with a single lot needs no further choice.
        if (lotRows->rowCount() > 0)
            lotList->setCurrentIndex(lotRows->index(0, 0));
    } catch (const Error &) {
        return;
    }
    // Setting the current row in code sends no click, so the offer of the preselected lot is
    // loaded here. Without a current row lotChosen returns and the fields keep their values.
    lotChosen();
}

// Loads what the current lot offers into the fields and into the state that the checks use. A pair
// of article and note without a lot gives zeros, so the cap becomes 0 and a positive quantity
// typed afterwards is set back to 0.
void TransferLineDialog::lotChosen()
{
    const std::optional<int> artikal = chosenArticle();
    if (!artikal || lotList->currentRow() < 0)
        return;
    const ProgramState &s = state();
    std::optional<TransferLotOffer> offer;
    try {
        offer = ponudaLota(m_transfer.database(), s.SifraSkladista, s.GodinaKnjizenja, lotList->boundValue().toInt(), *artikal);
    } catch (const Error &) {
        return;
    }
    // A note without a lot of the article offers nothing.
    const TransferLotOffer o = offer.value_or(TransferLotOffer {});
    // Rate and cap are set before the fields, because setText on quantityEdit runs quantityChanged
    // at once. With an old cap of 5 still in place, a new lot of 20 would be cut to 5 with a
    // message.
    m_stopaPoreza = o.stopaPoreza;
    m_naZalihi = o.kolicina;
    quantityEdit->setText(plain(o.kolicina));
    priceEdit->setText(plain(o.cijena));
    taxedPriceEdit->setText(plain(core::cijenaSPorezom(o.cijena, m_stopaPoreza)));
}

// Runs on each change of the text, typed or set by code. Text that may still become a number is
// left alone, other unreadable text becomes zero, and too large a quantity becomes the cap: with 5
// on hand, typing 7 gives 5.
void TransferLineDialog::quantityChanged()
{
    const QString text = quantityEdit->text();
    const std::optional<double> kolicina = core::readNumber(text);
    if (!kolicina) {
        if (core::isNumberBeingTyped(text))
            return;
        kit::inform(this, notANumber);
        quantityEdit->setText(core::formatNumber(0, state().FormatBrojeva));
        quantityEdit->selectAll();
        return;
    }
    // There is no cap until a lot has been loaded. samePrice lets through a quantity that differs
    // from the cap by no more than its tolerance, such as the cap itself written out and read
    // back.
    if (m_naZalihi && *kolicina > *m_naZalihi && !core::samePrice(*kolicina, *m_naZalihi)) {
        kit::inform(this,
            QStringLiteral("Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost."));
        quantityEdit->setText(core::formatNumber(*m_naZalihi, state().FormatBrojeva));
        quantityEdit->selectAll();
    }
}

// Converts when the field is left, not while typing, so that the two price fields don't overwrite
// each other in the middle of an entry. An unreadable price leaves the other field unchanged.
void TransferLineDialog::priceLeft()
{
    if (const std::optional<double> cijena = core::readNumber(priceEdit->text()))
        taxedPriceEdit->setText(plain(core::cijenaSPorezom(*cijena, m_stopaPoreza)));
}

void TransferLineDialog::taxedPriceLeft()
{
    if (const std::optional<double> cijena = core::readNumber(taxedPriceEdit->text()))
        priceEdit->setText(plain(core::cijenaBezPoreza(*cijena, m_stopaPoreza)));
}

void TransferLineDialog::barcodeEntered()
{
    // A name typed whole chooses its article; a scanned code that is no
    // name in the list is an article's barcode.
    const QString typed = articleCombo->currentText().trimmed();
    if (typed.isEmpty())
        return;
    const int row = articleCombo->findText(typed);
    if (row >= 0) {
        // The same article with a lot already selected is not loaded again; otherwise merely
        // leaving the field would replace a quantity and prices typed earlier with the lot's own.
        if (row != articleCombo->currentIndex() || lotList->currentRow() < 0) {
            articleCombo->setCurrentIndex(row);
            articleChosen();
        }
        return;
    }
    try {
        // A code that belongs to no article is passed over without a message, and the selection is
        // not touched.
        if (const std::optional<int> artikal = artikalPoBarkodu(m_transfer.database(), typed)) {
            articleCombo->setBoundValue(*artikal);
            articleChosen();
        }
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void TransferLineDialog::prihvati()
{
    // A price typed with tax reaches the line through the price without.
    if (taxedPriceEdit->hasFocus())
        taxedPriceLeft();
    const ProgramState &s = state();
    const std::optional<int> artikal = chosenArticle();
    const std::optional<double> kolicina = core::readNumber(quantityEdit->text());
    const std::optional<double> cijena = core::readNumber(priceEdit->text());
    const std::optional<TransferTarget> target = m_transfer.transferTarget();
    // The fields are read afresh here, since one may be empty or hold a half-typed number that
    // quantityChanged let pass. Nothing is written unless each part is present.
    if (!artikal || lotList->currentRow() < 0 || !kolicina || !cijena || !target) {
        kit::inform(this, QStringLiteral("Nisu izabrani artikal, primka, količina i cijena."));
        return;
    }
    const int brojPrimke = lotList->boundValue().toInt();
    const OpenTransfer open { target->skladiste, target->godina, target->multiuser, target->brojMeduskladisnice };
    try {
        db::Database &db = m_transfer.database();
        // Asked only for a new transfer, and before the transaction begins, so none is open while
        // the user decides. On refusal nothing is written, but the window is still told and the
        // dialog stays open.
        if (!target->ispravak && ImaStavkuMeduskladisnice(db, open, *artikal, brojPrimke)
            && !kit::ask(this, QStringLiteral("Ovaj artikal je već upisan. Želite li dodati na postojeću stavku?"))) {
            m_transfer.stavkeUpisane();
            return;
        }
        kit::BusyCursor busy;
        // Declared inside the try, so on an Error both the transaction and the busy cursor are
        // gone before the catch shows its messages.
        db::Transaction transaction(db);
        if (target->ispravak)
            UpisiStavkuKnjizeneMeduskladisnice(
                db, *target, { *artikal, brojPrimke, *kolicina, *cijena }, s.SkladisnaMetoda);
        else
            UpisiStavkuMeduskladisnice(db, open, { *artikal, brojPrimke, *kolicina, *cijena });
        // The check comes before the commit, so an Error from it leaves the new line uncommitted.
        ProvjeriSkladisteIKartice(db, s.DebugMode);
        transaction.commit();
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    m_transfer.stavkeUpisane();
    // The lot's quantity on hand changed in a correction.
    if (target->ispravak)
        lotChosen();
    if (s.ZatvaranjeProzoraNakonStavke)
        accept();
    else
        articleCombo->setFocus();
}

} // namespace velto::stock
