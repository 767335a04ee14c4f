// The till's entry line: the article shown, the quantity and discount
// fields, the barcode field and the search list, and the entry of a line.
#include "pos/tillwindow.h"

#include "app/state/programstate.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "pos/articlesearchlist.h"
#include "pos/customerdisplay.h"
#include "pos/entryline.h"
#include "pos/lineentry.h"
#include "pos/tillarticlelist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQueryModel>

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
    return settings().lotChoice() ? DBCombo5->currentText().toInt() : anyLot;
}

// What the entry line shows never stops the cashier: a step that fails
// leaves its control as it was.
void TillWindow::showArticle(int artikal)
{
    EntryLine line;
    try {
        line = podaciArtikla(database(), receipt(), settings(), artikal, lotArgument(), Check3->isChecked());
    } catch (const Error &) {
        return;
    }
    if (!line.found)
        return;
    Label8->setText(line.naziv);
    Label6->setText(line.priceText());
    Label7->setText(line.stockText(state().FormatBrojeva));
    m_stockLimit = line.stockLimit;
    Label7->setProperty("Tag", QString::number(line.stockLimit, 'g', 17));
    if (line.predlozeniRabat) {
        Text5->setText(core::formatNumber(*line.predlozeniRabat, state().FormatBrojeva));
        Text5->setProperty("Tag", *line.predlozeniRabat);
    }
    for (const QString &message : line.messages)
        kit::inform(this, message);
}

// The quantity is compared with the available one at the number format's
// precision; a larger one is cut to it.
void TillWindow::stockCap()
{
    const QString format = state().FormatBrojeva;
    const std::optional<double> typed = core::readNumber(Text3->text());
    if (!typed)
        return;
    const double limit = core::readNumber(core::formatNumber(m_stockLimit, format)).value_or(m_stockLimit);
    const double quantity = core::readNumber(core::formatNumber(*typed, format)).value_or(*typed);
    if (limit >= quantity)
        return;
    kit::inform(this,
        QStringLiteral("Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost."));
    Text3->setText(core::formatNumber(m_stockLimit, format));
    Text3->selectAll();
}

void TillWindow::focusEntered(QWidget *field)
{
    if (field == Text4) {
        resetToZero(Text5);
        Check3->setChecked(false);
        Text5->setEnabled(false);
        resetToZero(Text3);
        // A barcode left from an unfinished entry is replaced by the next
        // scan.
        Text4->selectAll();
    } else if (field == Text3 || field == Text5 || field == Text2) {
        static_cast<QLineEdit *>(field)->selectAll();
    } else if (field == DBCombo1->textLine()) {
        resetToZero(Text3);
        DBCombo1->textLine()->selectAll();
    }
}

void TillWindow::searchChanged()
{
    const QVariant chosen = DBCombo1->boundValue();
    if (!chosen.isNull())
        m_article = chosen.toInt();
    if (settings().lotChoice() && m_article) {
        try {
            const QSignalBlocker quiet(DBCombo5);
            DBCombo5->clear();
            for (int lot : lotsOfArticle(database(), m_article, m_skladisteZaliha, state().GodinaKnjizenja))
                DBCombo5->addItem(QString::number(lot));
            DBCombo5->setCurrentIndex(DBCombo5->count() > 0 ? 0 : -1);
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
    Text3->setFocus(Qt::TabFocusReason);
    if (scanned) {
        // A scanner that types into the search list: its text is a barcode.
        Text4->setText(DBCombo1->textLine()->text().remove(QChar(2)));
        barcodeEntered();
    }
}

void TillWindow::barcodeEntered()
{
    try {
        const std::optional<int> artikal = articleByBarcode(database(), Text4->text());
        if (!artikal) {
            for (QLabel *label : { Label8, Label6, Label7 })
                label->clear();
            kit::inform(this, QStringLiteral("Artikal sa ovim barkodom nije upisan."));
            Text4->clear();
            return;
        }
        m_article = *artikal;
        DBCombo1->setBoundValue(*artikal);
        if (Text3->isVisible()) {
            Text3->setFocus(Qt::TabFocusReason);
            return;
        }
        if (!upisiStavku(*artikal, 1))
            kit::inform(this, entryFailed);
        Text4->clear();
    } catch (const Error &) {
        // A scan that fails ends quietly; the cashier scans again.
    }
}

void TillWindow::quantityEntered()
{
    const std::optional<double> quantity = core::readNumber(Text3->text());
    if (!quantity)
        return;
    try {
        if (DBCombo1->isVisible()) {
            if (Check3->isChecked()) {
                Text5->setFocus(Qt::TabFocusReason);
                return;
            }
            if (*quantity == 0) {
                DBCombo1->setFocus(Qt::TabFocusReason);
                return;
            }
            if (DBCombo1->boundValue().isNull())
                throw Error(QStringLiteral("Nije izabran artikal."));
            m_article = DBCombo1->boundValue().toInt();
            if (!upisiStavku(m_article, *quantity))
                kit::inform(this, entryFailed);
            resetToZero(Text3);
            DBCombo1->setFocus(Qt::TabFocusReason);
            return;
        }
        if (*quantity != 0) {
            const std::optional<int> artikal = articleByBarcode(database(), Text4->text());
            if (!artikal) {
                kit::inform(this, noSuchCode);
                return;
            }
            if (!upisiStavku(*artikal, *quantity))
                kit::inform(this, entryFailed);
            resetToZero(Text3);
        }
        Text4->clear();
        Text4->setFocus(Qt::TabFocusReason);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void TillWindow::discountEntered()
{
    const std::optional<double> quantity = core::readNumber(Text3->text());
    if (!quantity)
        return;
    try {
        if (*quantity == 0) {
            DBCombo1->setFocus(Qt::TabFocusReason);
            return;
        }
        core::requireNumber(Text5->text());
        if (!articleExists(database(), m_article)) {
            kit::inform(this, noSuchCode);
            return;
        }
        if (!upisiStavku(m_article, *quantity))
            kit::inform(this, entryFailed);
        resetToZero(Text3);
        resetToZero(Text5);
        DBCombo1->setFocus(Qt::TabFocusReason);
        showArticle(m_article);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// One entry of an article: false only when the line was refused as a
// duplicate. The terms of sale are fixed from the first entry tried.
bool TillWindow::upisiStavku(int artikal, double kolicina)
{
    DBCombo3->setEnabled(false);
    const double rabat = Check3->isChecked() ? core::requireNumber(Text5->text()) : 0;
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
        Label8->setText(result.naziv);
    for (const QString &message : result.messages)
        kit::inform(this, message);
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
    const ArticleListSql list
        = articleListSql(ArticleListForm(form), naming, m_skladisteZaliha, state().GodinaKnjizenja);
    kit::showRows(Data1, database().select(list.sql, list.values));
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
