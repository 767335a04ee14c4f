// The five number fields of the receiving-note item dialog: each shows its
// number in the company's format and keeps the unrounded number behind it;
// leaving one works the line's other figures out from the stored numbers.

#include "purchasing/receivingitemdialog.h"

#include "core/numberformat.h"
#include "kit/controls.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "state/programstate.h"

#include <QLineEdit>

namespace velto::purchasing {

// Called once, before a posted line is shown, because it ends by zeroing all five fields.
void ReceivingItemDialog::setUpNumberFields()
{
    const QString nula = core::formatNumber(0, state().FormatBrojeva);
    for (int field = Kolicina; field <= ProdajnaVrijednost; ++field) {
        QLineEdit *const edit = m_fields[field];
        kit::selectAllOnFocus(edit);
        kit::checkNumberEntry(edit, nula);
        // The index is captured by value; by the time a field is left the loop variable is gone.
        kit::whenLeft(edit, [this, field] { fieldLeft(NumberField(field)); });
    }
    clearFields();
}

void ReceivingItemDialog::clearFields()
{
    for (int field = Kolicina; field <= ProdajnaVrijednost; ++field)
        showNumber(NumberField(field), 0);
}

// Sets number and text together, so the text can be rounded while m_stored is not.
void ReceivingItemDialog::showNumber(NumberField field, double value, bool formatted)
{
    m_stored[field] = value;
    m_fields[field]->setText(core::formatNumber(value, formatted ? state().FormatBrojeva : QString()));
}

// With a two-decimal format, 10 / 3 is stored as 3.333... and shown as 3.33; leaving the field
// untouched must not turn it into 3.33. Both spellings are compared because showLine() writes
// without the format.
bool ReceivingItemDialog::take(NumberField field)
{
    const QString text = m_fields[field]->text();
    // A field left as shown keeps its unrounded number.
    if (text == core::formatNumber(m_stored[field], state().FormatBrojeva)
        || text == core::formatNumber(m_stored[field], QString()))
        return true;
    try {
        // requireNumber() throws before the assignment, so an unreadable text leaves the former
        // number in place.
        m_stored[field] = core::requireNumber(text);
        return true;
    } catch (const Error &error) {
        kit::showError(this, error);
        return false;
    }
}

void ReceivingItemDialog::fieldLeft(NumberField field)
{
    if (!take(field))
        return;
    const double kolicina = m_stored[Kolicina];
    // The price and the value of one side of the line: purchase or selling.
    const auto side = [&](NumberField cijena, NumberField vrijednost, bool fromValue) {
        // Quantity 3 and a typed value of 10 give the price 3.333..., and the value stays 10
        // instead of becoming 9.99. With quantity 0 there is nothing to divide by, and the price
        // keeps its number.
        if (!fromValue)
            showNumber(vrijednost, kolicina * m_stored[cijena]);
        else if (kolicina != 0)
            m_stored[cijena] = m_stored[vrijednost] / kolicina;
        showNumber(cijena, m_stored[cijena]);
        showNumber(vrijednost, m_stored[vrijednost]);
    };
    switch (field) {
    // A new quantity holds both prices and moves both values: at price 5, going from 3 to 4 turns
    // the value 15 into 20.
    case Kolicina:
        side(NabavnaCijena, NabavnaVrijednost, false);
        side(ProdajnaCijena, ProdajnaVrijednost, false);
        showNumber(Kolicina, kolicina);
        break;
    case NabavnaCijena:
    case NabavnaVrijednost:
        side(NabavnaCijena, NabavnaVrijednost, field == NabavnaVrijednost);
        break;
    case ProdajnaCijena:
    case ProdajnaVrijednost:
        side(ProdajnaCijena, ProdajnaVrijednost, field == ProdajnaVrijednost);
        break;
    }
}

// Nothing is recomputed, so a value that differs from quantity times price appears as it was
// posted.
void ReceivingItemDialog::showLine(const ReceivingLine &line)
{
    showNumber(Kolicina, line.kolicina, false);
    showNumber(NabavnaCijena, line.nabavnaCijena, false);
    showNumber(NabavnaVrijednost, line.nabavnaVrijednost, false);
    showNumber(ProdajnaCijena, line.prodajnaCijena, false);
    showNumber(ProdajnaVrijednost, line.prodajnaVrijednost, false);
}

// Sets neither an invoice side nor a margin; itemValues() and writeLine() fill those from the
// purchase price and the article's group.
ReceivingLine ReceivingItemDialog::enteredLine(int sifraArtikla) const
{
    ReceivingLine line;
    line.sifraArtikla = sifraArtikla;
    line.kolicina = m_stored[Kolicina];
    line.nabavnaCijena = m_stored[NabavnaCijena];
    line.nabavnaVrijednost = m_stored[NabavnaVrijednost];
    line.prodajnaCijena = m_stored[ProdajnaCijena];
    line.prodajnaVrijednost = m_stored[ProdajnaVrijednost];
    return line;
}

} // namespace velto::purchasing
