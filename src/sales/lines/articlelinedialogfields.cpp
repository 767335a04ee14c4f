// The eight number fields of the article line dialog: each shows its figure
// in the company's number format and keeps the unrounded figure behind it;
// leaving one works the line's other figures out again, warns of a price
// below the purchase price and, for the quantity, checks the stock.

#include "sales/lines/articlelinedialog.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "sales/lines/externalarticleline.h"
#include "sales/salesdocumentwindow.h"
#include "state/programstate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::sales {

namespace {

const QString invalidQuantity
    = QStringLiteral("Nije ispravno upisana količina. Vrijednost će biti postavljena na nulu.");
const QString invalidNumber = QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu.");
const QString notEnoughStock
    = QStringLiteral("Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost.");

// Setup and display both loop over this list, so a field missing from it would get no handlers and
// never be refreshed. Its order is free, because field() finds the edit by the enumerator's own
// value.
constexpr LineField allFields[]
    = { LineField::Kolicina, LineField::NabavnaCijena, LineField::Cijena, LineField::RabatPosto, LineField::Vrijednost,
          LineField::RabatIznos, LineField::VrijednostSPorezom, LineField::CijenaSPorezom };

// A number as the format shows it, read back.
double atDisplayPrecision(double value)
{
    // Under a two-decimal format 2.996 and 3 both come back as 3.00 and compare as equal. Text
    // that cannot be read back leaves the value as it was.
    return core::readNumber(core::formatNumber(value, state().FormatBrojeva)).value_or(value);
}

} // namespace

// Hands out a reference into m_figures, so take() writes a typed number through it and
// showNumber() reads the same figure.
double &ArticleLineDialog::value(LineField f)
{
    switch (f) {
    case LineField::Kolicina:
        return m_figures.kolicina;
    case LineField::NabavnaCijena:
        return m_figures.nabavnaCijena;
    case LineField::Cijena:
        return m_figures.cijena;
    case LineField::RabatPosto:
        return m_figures.rabatPosto;
    case LineField::Vrijednost:
        return m_figures.vrijednost;
    case LineField::RabatIznos:
        return m_figures.rabatIznos;
    case LineField::VrijednostSPorezom:
        return m_figures.vrijednostSPorezom;
    case LineField::CijenaSPorezom:
        break;
    }
    return m_figures.cijenaSPorezom;
}

// Needs m_fields filled beforehand. The quantity has handlers of its own because it is checked
// against stock while it is typed; the other fields are worked out only once they are left.
void ArticleLineDialog::setUpNumberFields()
{
    const QString nula = core::formatNumber(0, state().FormatBrojeva);
    for (LineField f : allFields) {
        QLineEdit *const edit = field(f);
        kit::selectAllOnFocus(edit);
        if (f == LineField::Kolicina) {
            connect(edit, &QLineEdit::textChanged, this, &ArticleLineDialog::quantityChanged);
            kit::whenLeft(edit, [this] { quantityLeft(); });
        } else {
            kit::checkNumberEntry(edit, nula);
            kit::whenLeft(edit, [this, f] { fieldLeft(f); });
        }
    }
    clearFields();
}

void ArticleLineDialog::setUpEnterMoves()
{
    using kit::EnterKey;
    kit::enterMovesTo(articleCombo, { quantityEdit }, EnterKey::Dropped);
    kit::enterMovesTo(groupCombo, { articleCombo }, EnterKey::Dropped);
    // A lot chosen, the quantity comes next.
    kit::enterMovesTo(lotCombo, { quantityEdit }, EnterKey::Dropped);
    // Decided once, when this runs, so m_mark must be set by then. A marked line goes from the
    // quantity straight to accepting, past the prices and the discount.
    if (!m_mark.isEmpty())
        kit::enterMovesTo(quantityEdit, { acceptButton }, EnterKey::Dropped);
    else
        kit::enterMovesTo(quantityEdit, { purchasePriceEdit, discountEdit, acceptButton }, EnterKey::Dropped);
    kit::enterMovesTo(purchasePriceEdit, { priceEdit, discountEdit, acceptButton }, EnterKey::Dropped);
    kit::enterMovesTo(priceEdit, { discountEdit, acceptButton }, EnterKey::Dropped);
    kit::enterMovesTo(discountEdit, { acceptButton }, EnterKey::Dropped);
    kit::enterMovesTo(valueEdit, { discountAmountEdit, acceptButton }, EnterKey::Dropped);
    kit::enterMovesTo(discountAmountEdit, { taxedValueEdit, acceptButton }, EnterKey::Dropped);
    kit::enterMovesTo(taxedValueEdit, { acceptButton }, EnterKey::Dropped);
    kit::enterMovesTo(taxedPriceEdit, { acceptButton }, EnterKey::Dropped);
}

// Only the kept figures change here; until showFigures() runs, the fields still hold their old
// text.
void ArticleLineDialog::clearFigures()
{
    // The discount stays: it is the customer's until an article brings its own.
    const double rabat = m_figures.rabatPosto;
    m_figures = LineFigures {};
    m_figures.rabatPosto = rabat;
}

void ArticleLineDialog::clearFields()
{
    clearFigures();
    showFigures();
}

// Without the blocker, setting the quantity's text would run quantityChanged(), which can itself
// call setQuantity() and so come back here.
void ArticleLineDialog::showNumber(LineField f)
{
    QLineEdit *const edit = field(f);
    const QSignalBlocker quiet(edit); // a figure shown by the program needs no check
    edit->setText(core::formatNumber(value(f), state().FormatBrojeva));
}

void ArticleLineDialog::showFigures()
{
    for (LineField f : allFields)
        showNumber(f);
    // The purchase value has a label and no LineField, so the loop above does not reach it.
    purchaseValueLabel->setText(core::formatNumber(m_figures.nabavnaVrijednost, state().FormatBrojeva));
}

// Returns false only for text that is no number, and then leaves the kept figure alone. With two
// decimals, a kept 3.3333 shows as 3.33; leaving the field untouched keeps 3.3333 instead of
// cutting it to 3.33.
bool ArticleLineDialog::take(LineField f)
{
    const QString text = field(f)->text();
    // A field left as shown keeps its unrounded figure.
    if (text == core::formatNumber(value(f), state().FormatBrojeva))
        return true;
    const std::optional<double> typed = core::readNumber(text);
    if (!typed) {
        // quantityLeft() gives its own message for the quantity, so a second one here would be
        // doubled.
        if (f != LineField::Kolicina)
            kit::showError(this, Error(QStringLiteral("Nije upisan broj.")));
        return false;
    }
    value(f) = *typed;
    return true;
}

void ArticleLineDialog::fieldLeft(LineField f)
{
    // A figure the line cannot be worked out from is given up: the line
    // stays as it was, consistent.
    const LineFigures before = m_figures;
    // Nothing is worked out from unreadable text: the figures stay as they were and the typed text
    // stays in the field.
    if (!take(f))
        return;
    try {
        m_figures = recomputed(m_figures, f, m_stopaPoreza, state().FormatBrojeva);
    } catch (const Error &error) {
        // take() has already stored the typed number, so the whole set is put back. Only this
        // field's text differs from the kept figures, hence the single refresh.
        m_figures = before;
        showNumber(f);
        kit::showError(this, error);
        return;
    }
    // Done after the recalculation and before display and the price check, so both of those see
    // the adjusted figures.
    if (external())
        m_figures = uzNabavnuCijenu(m_figures);
    showFigures();
    // This only informs; the price stays. For the company's own articles it appears only where
    // purchase prices are visible, while external lines do not depend on that setting.
    if ((external() || state().VidljiveNabavneCijene) && checksPurchasePrice(f) && belowPurchasePrice(m_figures))
        kit::inform(this, QStringLiteral("Prodajna cijena je manja od nabavne"));
}

// Runs on each edit of the quantity by the user. The corrections made here go through
// showNumber(), whose blocked signals keep this from being entered again.
void ArticleLineDialog::quantityChanged()
{
    const QString text = quantityEdit->text();
    if (!core::isNumberBeingTyped(text)) {
        kit::inform(this, invalidNumber);
        setQuantity(0);
        quantityEdit->selectAll();
        return;
    }
    // Delivery notes check the quantity once it is left.
    if (document().TipDokumenta == u"Otpremnica" || !isInvoiceCaption())
        return;
    const std::optional<double> typed = core::readNumber(text);
    // Half-typed text that does not read as a number yet is let through. Both sides are compared
    // as displayed: with two decimals, a lot of 2.996 shows as 3.00, so typing 3 is accepted here.
    if (!typed || !takesOffStock() || !(atDisplayPrecision(m_kolicinaLota) < atDisplayPrecision(*typed)))
        return;
    kit::inform(this, notEnoughStock);
    setQuantity(m_kolicinaLota);
    quantityEdit->selectAll();
}

// Works the other figures out from the given quantity and shows them all. It checks no stock; that
// is left to the callers.
void ArticleLineDialog::setQuantity(double kolicina)
{
    m_figures.kolicina = kolicina;
    m_figures = recomputed(m_figures, LineField::Kolicina, m_stopaPoreza, state().FormatBrojeva);
    showFigures();
}

void ArticleLineDialog::quantityLeft()
{
    // The count of what is already on the document is read through m_db further down, so nothing
    // is done without it.
    if (!m_db)
        return;
    // Unreadable text becomes zero and the focus returns to the field, but the method goes on, so
    // the rest of the line is worked out for zero too.
    if (!take(LineField::Kolicina)) {
        kit::inform(this, invalidQuantity);
        m_figures.kolicina = 0;
        quantityEdit->setFocus();
    }
    setQuantity(m_figures.kolicina);
    try {
        const SalesDocumentWindow &w = document();
        // An external line is judged by the invoice caption and by whether it takes goods off
        // stock. Otherwise a delivery note is always checked, and an invoice only when it takes
        // goods off stock.
        const bool checks = external()
            ? isInvoiceCaption() && takesOffStock()
            : w.TipDokumenta == u"Otpremnica" || (w.TipDokumenta == u"Račun" && takesOffStock());
        if (!checks)
            return;
        // Compares the kept, unrounded figures, unlike the check during typing. With 5 in the lot
        // and 8 typed, the line is cut to 5.
        if (m_kolicinaLota < m_figures.kolicina) {
            kit::inform(this, notEnoughStock);
            setQuantity(m_kolicinaLota);
            quantityEdit->selectAll();
        }
        // Built after the cut to the lot, so the warnings below judge the quantity the line really
        // keeps. They are shown one by one and change nothing.
        const StockLimits limits { m_zalihaArtikla,
            kolicinaNaDokumentu(*m_db, w.SkladisteRacuna, w.Godina, m_artikal, w.MultiuserRacun), m_minimalnaZaliha,
            m_rezerviranaKolicina, m_jedinicaMjere };
        for (const QString &upozorenje : upozorenjaZalihe(limits, articleCombo->currentText(), m_figures.kolicina))
            kit::inform(this, upozorenje);
    } catch (const Error &error) {
        // The quantity is already set and shown by now, so a failure in the stock check leaves it
        // standing.
        kit::showError(this, error);
    }
}

} // namespace velto::sales
