/*
 * Builds the four payment inputs on a window, reads them back as one UpisanaUplata and runs the
 * recording of it. The write callback given to record() does the reading and storing, and whatever
 * it throws is shown here. The reason of a refusal is looked up in m_fieldFor, which the
 * constructor fills for the amount and the kind and the dialogs extend through focusFor(). A book
 * entry returned by the callback is handled only after the callback has succeeded.
 */
#include "ledgers/paymentfields.h"

#include "books/kpientrywindow.h"
#include "core/numberformat.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "state/programstate.h"

#include <QComboBox>
#include <QLineEdit>

namespace velto::ledgers {

PaymentFields::PaymentFields(QWidget *window, const PaymentFieldNames &names, const QStringList &kinds)
    : QObject(window)
    , dateEdit(kit::lineEdit(window, names.date, names.dateTip))
    , kindCombo(kit::choiceList(window, "Combo1", kinds, "Izaberite način plaćanja"))
    , documentEdit(kit::lineEdit(window, names.document, names.documentTip))
    , amountEdit(kit::numberEdit(window, names.amount, names.amountTip))
{
    using Reason = RefusedPayment::Reason;
    for (QLineEdit *field : { dateEdit, documentEdit, amountEdit })
        kit::selectAllOnFocus(field);
    kit::keepDateOnLeaving(dateEdit);
    kit::checkNumberEntry(amountEdit, core::formatNumber(0, state().FormatBrojeva));
    dateEdit->setText(core::formatDate(QDate::currentDate()));
    focusFor(Reason::Zero, amountEdit);
    focusFor(Reason::NotCovered, amountEdit);
    focusFor(Reason::NoKind, kindCombo);
}

UpisanaUplata PaymentFields::typed() const
{
    UpisanaUplata uplata;
    uplata.tip = kindCombo->currentText();
    uplata.datum = core::parseDate(dateEdit->text());
    uplata.dokument = documentEdit->text();
    // Throws on text that is no number, so typed() belongs inside the callback given to record(),
    // which catches the error and shows it.
    uplata.iznos = core::requireNumber(amountEdit->text());
    return uplata;
}

void PaymentFields::setAmount(double iznos)
{
    amountEdit->setText(core::formatNumber(iznos, state().FormatBrojeva));
}

void PaymentFields::placeInRow(kit::Proportions &proportions, double top) const
{
    // Three captions and three fields, each 0.15 wide, run side by side from 0.05 to 0.95 of the
    // width.
    QWidget *window = dateEdit->window();
    proportions.place(kit::label(window, "Label1", "  Datum :"), 0.05, top, 0.15)
        .place(dateEdit, 0.2, top, 0.15)
        .place(kit::label(window, "Label3", "  Dokument :"), 0.35, top, 0.15)
        .place(documentEdit, 0.5, top, 0.15)
        .place(kit::label(window, "Label2", "  Iznos :"), 0.65, top, 0.15)
        .place(amountEdit, 0.8, top, 0.15);
}

void PaymentFields::focusOn(RefusedPayment::Reason reason) const
{
    // A reason without a registered field yields a null pointer, and the focus stays where it is.
    if (QWidget *field = m_fieldFor.value(reason))
        field->setFocus();
}

bool PaymentFields::record(db::Database &db, const std::function<std::optional<books::StavkaKpi>()> &write)
{
    auto *window = dateEdit->window();
    std::optional<books::StavkaKpi> kpi;
    // RefusedPayment derives from Error, so its handler has to come first; behind the general one
    // the focus would never be moved.
    try {
        kpi = write();
    } catch (const RefusedPayment &refused) {
        kit::showError(window, refused);
        focusOn(refused.reason);
        return false;
    } catch (const Error &error) {
        kit::showError(window, error);
        return false;
    }
    // Empty when there is nothing for the book, as for an opening balance or a firm not marked
    // R-2.
    if (kpi) {
        try {
            books::upisiPlacanjeUKpi(db, state().GodinaKnjizenja, state().FormatBrojeva, *kpi, window);
        } catch (const Error &error) {
            kit::showError(window, error);
        }
    }
    return true;
}

} // namespace velto::ledgers
