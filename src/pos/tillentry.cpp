// The till's entry line: the article shown, the quantity and discount
// fields, the barcode field and the search list, and the entry of a line.
#include "pos/tillwindow.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "pos/articlesearchlist.h"
#include "pos/customerdisplay.h"
#include "pos/entryline.h"
#include "pos/lineentry.h"
#include "pos/tillarticlelist.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace velto::pos {

namespace {

const QString entryFailed = QStringLiteral("Upis artikla nije uspio.");
const QString noSuchCode = QStringLiteral("Artikal sa ovom šifrom nije upisan.");

} // namespace

void TillWindow::resetToZero(QLineEdit *field)
{
    field->setText(core::formatNumber(0, state().FormatBrojeva));
}

int TillWindow::lotArgument() const
{
    return settings().lotChoice() ? lotCombo->currentText().toInt() : anyLot;
}

// What the entry line shows never stops the cashier: a step that fails
// leaves its control as it was.
void TillWindow::showArticle(int artikal)
{
    EntryLine line;
    try {
        line = podaciArtikla(database(), receipt(), settings(), artikal, lotArgument(), discountCheck->isChecked());
    } catch (const Error &) {
        return;
    }
    if (!line.found)
        return;
    articleNameLabel->setText(line.naziv);
    priceLabel->setText(line.priceText());
    stockLabel->setText(line.stockText(state().FormatBrojeva));
    m_stockLimit = line.stockLimit;
    stockLabel->setProperty("Tag", QString::number(line.stockLimit.kolicina, 'g', 17));
    if (line.predlozeniRabat) {
        discountEdit->setText(core::formatNumber(*line.predlozeniRabat, state().FormatBrojeva));
        discountEdit->setProperty("Tag", *line.predlozeniRabat);
    }
    for (const QString &message : line.messages)
        kit::inform(this, message);
}

// The quantity is compared with what the receipt can still take at the
// number format's precision; a larger one is cut to it.
void TillWindow::stockCap()
{
    const QString format = state().FormatBrojeva;
    const std::optional<double> typed = core::readNumber(quantityEdit->text());
    if (!typed)
        return;
    double available = m_stockLimit.kolicina;
    try {
        available = preostalaKolicina(database(), receipt(), m_stockLimit);
    } catch (const Error &) {
        // The stock on hand caps it alone.
    }
    const double limit = core::readNumber(core::formatNumber(available, format)).value_or(available);
    const double quantity = core::readNumber(core::formatNumber(*typed, format)).value_or(*typed);
    if (limit >= quantity)
        return;
    kit::inform(this,
        QStringLiteral("Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost."));
    quantityEdit->setText(core::formatNumber(available, format));
    quantityEdit->selectAll();
}

QLineEdit *TillWindow::scanField() const
{
    return m_mode == Mode::Ekran2 ? searchList->textLine() : barcodeEdit;
}

void TillWindow::focusScanField()
{
    // Given while a dialog still holds the till, it takes effect when the
    // till is active again.
    scanField()->setFocus(Qt::OtherFocusReason);
}

// The next receipt starts with no article chosen: no name, price or stock
// shown, no search text or barcode, quantity and discount at zero and
// " Popust" unticked.
void TillWindow::clearEntryLine()
{
    m_article = 0;
    m_stockLimit = {};
    stockLabel->setProperty("Tag", QStringLiteral("0"));
    for (QLabel *label : { articleNameLabel, priceLabel, stockLabel })
        label->clear();
    {
        const QSignalBlocker quiet(searchList);
        searchList->setBoundValue(QVariant());
    }
    {
        const QSignalBlocker quiet(lotCombo);
        lotCombo->clear();
    }
    barcodeEdit->clear();
    discountCheck->setChecked(false);
    resetToZero(discountEdit);
    resetToZero(quantityEdit);
}

void TillWindow::focusEntered(QWidget *field)
{
    if (field == barcodeEdit) {
        resetToZero(discountEdit);
        discountCheck->setChecked(false);
        discountEdit->setEnabled(false);
        resetToZero(quantityEdit);
        // A barcode left from an unfinished entry is replaced by the next
        // scan.
        barcodeEdit->selectAll();
    } else if (field == quantityEdit || field == discountEdit || field == dateEdit) {
        static_cast<QLineEdit *>(field)->selectAll();
    } else if (field == searchList->textLine()) {
        resetToZero(quantityEdit);
        // Once now for the keys that follow, once after the event for a
        // click that places the cursor.
        searchList->textLine()->selectAll();
        QTimer::singleShot(0, searchList->textLine(), &QLineEdit::selectAll);
    }
}

void TillWindow::searchChanged()
{
    const QVariant chosen = searchList->boundValue();
    if (!chosen.isNull())
        m_article = chosen.toInt();
    if (settings().lotChoice() && m_article) {
        try {
            const QSignalBlocker quiet(lotCombo);
            lotCombo->clear();
            for (int lot : lotsOfArticle(database(), m_article, m_skladisteZaliha, state().GodinaKnjizenja))
                lotCombo->addItem(QString::number(lot));
            lotCombo->setCurrentIndex(lotCombo->count() > 0 ? 0 : -1);
        } catch (const Error &) {
            // The lot combo keeps its lots.
        }
    }
    if (m_article)
        showArticle(m_article);
    stockCap();
}

void TillWindow::searchEntered()
{
    const bool scanned = m_upisSkenerom;
    m_upisSkenerom = false;
    quantityEdit->setFocus(Qt::TabFocusReason);
    if (scanned) {
        // A scanner that types into the search list: its text is a barcode.
        barcodeEdit->setText(searchList->textLine()->text().remove(QChar(2)));
        barcodeEntered();
    }
}

void TillWindow::barcodeEntered()
{
    try {
        const std::optional<int> artikal = articleByBarcode(database(), barcodeEdit->text());
        if (!artikal) {
            for (QLabel *label : { articleNameLabel, priceLabel, stockLabel })
                label->clear();
            kit::inform(this, QStringLiteral("Artikal sa ovim barkodom nije upisan."));
            barcodeEdit->clear();
            return;
        }
        m_article = *artikal;
        searchList->setBoundValue(*artikal);
        if (quantityEdit->isVisible()) {
            quantityEdit->setFocus(Qt::TabFocusReason);
            return;
        }
        if (!upisiStavku(*artikal, 1))
            kit::inform(this, entryFailed);
        barcodeEdit->clear();
    } catch (const Error &) {
        // A scan that fails ends quietly; the cashier scans again.
    }
}

void TillWindow::quantityEntered()
{
    // With a discount the quantity is taken with the discount's Enter.
    if (searchList->isVisible() && discountCheck->isChecked()) {
        discountEdit->setFocus(Qt::TabFocusReason);
        return;
    }
    const std::optional<double> quantity = core::readNumber(quantityEdit->text());
    if (!quantity)
        return;
    try {
        if (searchList->isVisible()) {
            if (*quantity == 0) {
                searchList->setFocus(Qt::TabFocusReason);
                return;
            }
            if (searchList->boundValue().isNull())
                throw Error(QStringLiteral("Nije izabran artikal."));
            m_article = searchList->boundValue().toInt();
            if (!upisiStavku(m_article, *quantity))
                kit::inform(this, entryFailed);
            resetToZero(quantityEdit);
            searchList->setFocus(Qt::TabFocusReason);
            return;
        }
        if (*quantity != 0) {
            const std::optional<int> artikal = articleByBarcode(database(), barcodeEdit->text());
            if (!artikal) {
                kit::inform(this, noSuchCode);
                return;
            }
            if (!upisiStavku(*artikal, *quantity))
                kit::inform(this, entryFailed);
            resetToZero(quantityEdit);
        }
        barcodeEdit->clear();
        barcodeEdit->setFocus(Qt::TabFocusReason);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void TillWindow::discountEntered()
{
    const std::optional<double> quantity = core::readNumber(quantityEdit->text());
    if (!quantity)
        return;
    try {
        if (*quantity == 0) {
            searchList->setFocus(Qt::TabFocusReason);
            return;
        }
        core::requireNumber(discountEdit->text());
        if (!articleExists(database(), m_article)) {
            kit::inform(this, noSuchCode);
            return;
        }
        if (!upisiStavku(m_article, *quantity))
            kit::inform(this, entryFailed);
        resetToZero(quantityEdit);
        resetToZero(discountEdit);
        searchList->setFocus(Qt::TabFocusReason);
        showArticle(m_article);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// One entry of an article: false only when the line was refused as a
// duplicate. The terms of sale are fixed from the first entry tried.
bool TillWindow::upisiStavku(int artikal, double kolicina)
{
    termsCombo->setEnabled(false);
    const double rabat = discountCheck->isChecked() ? core::requireNumber(discountEdit->text()) : 0;
    showArticle(artikal);
    EntryResult result;
    try {
        kit::BusyCursor busy;
        result = UpisiStavkuRacuna(database(), receipt(), settings(), artikal, lotArgument(), kolicina, rabat);
    } catch (const Error &error) {
        kit::showError(this, error);
        OsvjeziStavke();
        ZbrojiUkupno();
        return true;
    }
    if (!result.naziv.isEmpty())
        articleNameLabel->setText(result.naziv);
    if (result.outcome == EntryOutcome::Added)
        IspisNaDisplejKupca(this, result.displayLine1, result.displayLine2);
    else
        kit::inform(this, result.message);
    OsvjeziStavke();
    ZbrojiUkupno();
    return result.outcome != EntryOutcome::Duplicate;
}

void TillWindow::reloadArticles(const QString &naming, int form)
{
    searchList->read(
        database(), articleSearchRows(ArticleListForm(form), naming, m_skladisteZaliha, state().GodinaKnjizenja));
}

// Pause switches the list between the name first and the code first; the
// first Pause after a mode key gives the name first.
void TillWindow::reorderArticles()
{
    kit::BusyCursor busy;
    const bool codeFirst = m_tag == u"Naziv";
    m_tag = codeFirst ? QStringLiteral("Sifra") : QStringLiteral("Naziv");
    try {
        reloadArticles(namingOf(codeFirst ? ArticleOrder::CodeFirst : ArticleOrder::NameFirst),
            int(ArticleListForm::LotsOfTheYear));
    } catch (const Error &) {
        // The list keeps its rows.
    }
}

} // namespace velto::pos
