/*
 * Enters lines into the draft of a price change: an article and a lot are chosen, the old price is
 * looked up and a new one is written. Control runs down a chain: the group narrows the articles,
 * the article reads its lots and selects the first, and the current lot makes showOldPrice() set
 * m_stopa and m_staraCijena. The price fields convert with that rate and accept() needs that old
 * price, so the lot has to be chosen before both. Reads and writes go through the database of the
 * PriceChangeWindow that owns the draft.
 */
#include "stock/pricechanges/pricechangelinedialog.h"

#include "core/numberformat.h"
#include "core/retailprice.h"
#include "core/taxedprices.h"
#include "db/database.h"
#include "db/error.h"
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
#include "stock/articles/articles.h"
#include "stock/pricechanges/pricechangelines.h"
#include "stock/pricechanges/pricechangewindow.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::stock {

PriceChangeLineDialog::PriceChangeLineDialog(PriceChangeWindow *window)
    : QDialog(window)
    , articleCombo(kit::boundCombo(this, "DBCombo2"))
    , lotList(new kit::BoundList(this))
    , newPriceEdit(kit::numberEdit(this, "Text1", "Upišite novu cijenu artikla"))
    , newPriceWithTaxEdit(kit::numberEdit(this, "Text2", "Upišite novu cijenu artikla s porezom"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat stavke"))
    , groupCombo(kit::boundCombo(this, "DBCombo1", "Izaberite grupu artikla"))
    , oldPriceLabel(kit::label(this, "Label4", ""))
    , oldPriceWithTaxLabel(kit::label(this, "Label6", ""))
    , m_window(window)
    , articleRows(new kit::PagedRows(this))
    , lotRows(new kit::PagedRows(this))
    , groupRows(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form19"));
    setWindowTitle(QStringLiteral("Upis"));
    lotList->setObjectName(QStringLiteral("DBList2"));
    lotList->setToolTip(QStringLiteral("Kliknite na broj primke po kojoj je artikal zaprimljen na skladište"));
    oldPriceLabel->setToolTip(QStringLiteral("Stara cijena izabranog artikla po izabranoj primci"));
    oldPriceWithTaxLabel->setToolTip(QStringLiteral("Stara cijena s porezom izabranog artikla po izabranoj primci"));
    articleCombo->setEditable(true);
    articleCombo->installEventFilter(this);
    m_naming = new ArticleNamingSwitch(articleCombo, [this] { readArticles(); });
    acceptButton->setAutoDefault(false);
    for (QLineEdit *edit : { newPriceEdit, newPriceWithTaxEdit }) {
        kit::checkNumberEntry(edit, QStringLiteral("0"));
        kit::selectAllOnFocus(edit);
    }

    auto *layout = new kit::Proportions(this);
    layout->place(kit::label(this, "Label5", "Grupa artikla :"), 0.05, 0.05, 0.5)
        .place(groupCombo, 0.05, 0.15, 0.5)
        .place(kit::label(this, "Label1", "Artikli :"), 0.05, 0.25, 0.5)
        .place(articleCombo, 0.05, 0.35, 0.5)
        .place(kit::label(this, "Label2", "Primka :"), 0.85, 0.05, 0.1)
        .place(lotList, 0.85, 0.15, 0.1, 0.8)
        .place(kit::label(this, "Label3", "Stara cijena :"), 0.6, 0.05, 0.2)
        .place(oldPriceLabel, 0.6, 0.12, 0.2)
        .place(kit::label(this, "Label7", "Stara c. s por. :"), 0.6, 0.19, 0.2)
        .place(oldPriceWithTaxLabel, 0.6, 0.26, 0.2)
        .place(kit::label(this, "Label8", "Nova cijena :"), 0.6, 0.33, 0.2)
        .place(newPriceEdit, 0.6, 0.43, 0.2)
        .place(kit::label(this, "Label9", "Nova c. s por. :"), 0.6, 0.53, 0.2)
        .place(newPriceWithTaxEdit, 0.6, 0.63, 0.2)
        .place(acceptButton, 0.6, 0.83, 0.2);
    kit::placeOnScreen(this, 0.05, 0.2, 0.9, 0.6);

    kit::setTabOrder({ articleCombo, lotList, newPriceEdit, newPriceWithTaxEdit, acceptButton, groupCombo });
    kit::enterMovesFocus(this);
    // Enter in the article combo is left to eventFilter(), which uses it to look up a barcode or
    // take the article before moving on to the lots.
    kit::keepEnter(articleCombo);
    kit::enterMovesTo(groupCombo, { articleCombo }, kit::EnterKey::Dropped);
    kit::enterMovesTo(lotList, { newPriceEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(newPriceEdit, { newPriceWithTaxEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(newPriceWithTaxEdit, { acceptButton }, kit::EnterKey::Dropped);

    // activated comes from the user's own choice and not from setCurrentIndex(), so the resets to
    // -1 in this class start no reading.
    connect(groupCombo, &QComboBox::activated, this, &PriceChangeLineDialog::readArticles);
    connect(articleCombo, &QComboBox::activated, this, &PriceChangeLineDialog::articleChosen);
    connect(acceptButton, &QPushButton::clicked, this, &PriceChangeLineDialog::accept);
    // Leaving either price field works out the other with the rate in m_stopa; text that is no
    // number leaves the other field alone. accept() reads the price without tax, so a price typed
    // with tax counts through the second of these conversions.
    kit::whenLeft(newPriceEdit, [this] {
        if (const std::optional<double> p = core::readNumber(newPriceEdit->text()))
            newPriceWithTaxEdit->setText(core::formatNumber(core::cijenaSPorezom(*p, m_stopa)));
    });
    kit::whenLeft(newPriceWithTaxEdit, [this] {
        if (const std::optional<double> q = core::readNumber(newPriceWithTaxEdit->text()))
            newPriceEdit->setText(core::formatNumber(core::cijenaBezPoreza(*q, m_stopa)));
    });

    try {
        kit::BusyCursor busy;
        db::Database &db = m_window->database();
        readArticles();
        // With no article yet, the lots are read without an article filter. showOldPrice() looks
        // up no price until an article is chosen.
        readLots({});
        kit::showRows(groupRows, db.select(upitGrupaArtikala()));
        groupCombo->bind(groupRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        groupCombo->setCurrentIndex(-1);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

PriceChangeLineDialog::~PriceChangeLineDialog()
{
    // The rows go before the window's connection they were read on.
    articleRows->clear();
    lotRows->clear();
}

void PriceChangeLineDialog::readArticles()
{
    try {
        kit::BusyCursor busy;
        // Articles with goods in the warehouse and year, found through their lots.
        const QVariant grupa = groupCombo->boundValue();
        // The group's value and the flag given to popisArtikala() go together: with group 3,
        // warehouse 1 and year 2024 the values are 3, 1, 2024, without a group 1, 2024.
        QVariantList values;
        if (grupa.isValid())
            values << grupa;
        values << state().SifraSkladista << state().GodinaKnjizenja;
        articleRows->read(m_window->database(),
            popisArtikala(m_naming->polja(), m_naming->raspored(), grupa.isValid(), ArticleLots::InStock, values));
        articleCombo->bind(articleRows, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
        articleCombo->setCurrentIndex(-1);
    } catch (const Error &) {
        // The list stays as it was.
    }
}

// An invalid artikal leaves out the article filter. A valid one goes last: article 57 in warehouse
// 1 and year 2024 gives 1, 2024, 57. Errors pass to the caller: the constructor reports them,
// articleChosen() swallows them.
void PriceChangeLineDialog::readLots(const QVariant &artikal)
{
    QVariantList values { state().SifraSkladista, state().GodinaKnjizenja };
    if (artikal.isValid())
        values << artikal;
    lotRows->read(m_window->database(), popisPrimkiSaZalihom(artikal.isValid(), values));
    // This runs again for each article chosen, and the unique connection below keeps
    // showOldPrice() from being called several times for one change of lot.
    lotList->bind(lotRows, QStringLiteral("BROJ_PRIMKE"), QStringLiteral("BROJ_PRIMKE"));
    // The selection comes with the first binding.
    connect(lotList->selectionModel(), &QItemSelectionModel::currentChanged, this, &PriceChangeLineDialog::showOldPrice,
        Qt::UniqueConnection);
}

void PriceChangeLineDialog::articleChosen()
{
    const QVariant artikal = articleCombo->boundValue();
    if (!artikal.isValid())
        return;
    try {
        kit::BusyCursor busy;
        readLots(artikal);
        // The first lot is the chosen one: its price follows the choice.
        if (lotRows->rowCount() > 0)
            lotList->setCurrentIndex(lotRows->index(0, 0));
    } catch (const Error &) {
        // The lots stay as they were.
    }
}

// Looks up the tax rate of the article and its old price in the current lot, and keeps both in
// members for the conversions and for accept(). It is started by the list's selection, which can
// also change while no article is chosen, hence the early return.
void PriceChangeLineDialog::showOldPrice()
{
    const QVariant artikal = articleCombo->boundValue();
    if (!artikal.isValid() || lotList->currentRow() < 0)
        return;
    try {
        db::Database &db = m_window->database();
        m_stopa = core::stopaPorezaArtikla(db, artikal.toInt());
        m_staraCijena = core::CijenaLota(db, state().SifraSkladista, state().GodinaKnjizenja,
            lotList->boundValue().toInt(), artikal.toInt(), false);
        // A lot without a price for the article empties both labels, and accept() then refuses the
        // line because m_staraCijena has no value.
        oldPriceLabel->setText(m_staraCijena ? core::formatNumber(*m_staraCijena) : QString());
        oldPriceWithTaxLabel->setText(
            m_staraCijena ? core::formatCurrency(core::cijenaZaNaplatu(*m_staraCijena, m_stopa)) : QString());
    } catch (const Error &) {
        // The prices shown stay.
    }
}

void PriceChangeLineDialog::findByBarcode()
{
    // Reset first, so one Ctrl+B covers one Enter whether or not the article is found.
    m_barcode = false;
    try {
        const QVariant sifra = nadjiArtikal(m_window->database(), StupacArtikla::Barkod, articleCombo->currentText());
        if (!sifra.isValid())
            throw Error(QStringLiteral("Nema artikla s barkodom %1.").arg(articleCombo->currentText()));
        articleCombo->setBoundValue(sifra);
        // The article was set by code, which does not emit activated, so the reading of its lots
        // is started here.
        articleChosen();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

bool PriceChangeLineDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == articleCombo && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_B && key->modifiers().testFlag(Qt::ControlModifier)) {
            // Marks the text entered next as a barcode until the next Enter in the combo; the key
            // itself is consumed.
            m_barcode = true;
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (m_barcode)
                findByBarcode();
            else if (articleCombo->currentIndex() >= 0)
                articleChosen();
            lotList->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PriceChangeLineDialog::accept()
{
    try {
        const QVariant artikal = articleCombo->boundValue();
        if (!artikal.isValid() || lotList->currentRow() < 0)
            throw Error(QStringLiteral("Nije izabran artikal ili primka."));
        const std::optional<double> nova = core::readNumber(newPriceEdit->text());
        // The optionals are tested for holding a value, not for being zero, so a new price of 0
        // passes while text that is no number is refused.
        if (!m_staraCijena || !nova)
            throw Error(QStringLiteral("Nije ispravno upisana nova cijena."));
        upisiStavkuIzmjene(m_window->database(), m_window->draft(), lotList->boundValue().toInt(),
            artikal.toInt(), *m_staraCijena, *nova);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    m_window->linesAdded();
    // The qualified call closes the dialog; a plain accept() would call this method again. With
    // the setting off the dialog stays open for the next article.
    if (state().ZatvaranjeProzoraNakonStavke)
        QDialog::accept();
    else
        articleCombo->setFocus();
}

} // namespace velto::stock
