/*
 * Creates the input widgets of a customer payment inside a given window, reads them into an
 * UplataKupca and carries that through a writing function supplied by the caller. record() drives
 * the flow: typed() collects the values, the caller's function stores them, and focusOn() leads
 * the clerk back after a refusal. When the function hands back a book entry, it is posted as a
 * second step, separate from the payment itself.
 */
#include "pos/paymententryfields.h"

#include "books/kpientrywindow.h"
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "pos/payments.h"
#include "state/programstate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQueryModel>

namespace velto::pos {

PaymentEntryFields::PaymentEntryFields(QWidget *window, db::Database &db, const PaymentFieldNames &names)
    : QObject(window)
    , dateEdit(kit::lineEdit(window, names.date, names.dateTip))
    , kindCombo(new QComboBox(window))
    , cardTypeCombo(kit::boundCombo(window, names.cardType, "Izaberite tip kartice"))
    , documentEdit(kit::lineEdit(window, names.document, names.documentTip))
    , amountEdit(kit::numberEdit(window, names.amount, names.amountTip))
    , m_cardTypes(new QSqlQueryModel(this))
{
    kindCombo->setObjectName(QStringLiteral("Combo1"));
    kindCombo->addItems(vrsteUplate());
    // No kind is preselected, so an untouched combo gives typed() an empty tip. The card type
    // starts hidden for the same reason.
    kindCombo->setCurrentIndex(-1);
    kit::showRows(m_cardTypes, tipoviKartica(db));
    cardTypeCombo->bind(m_cardTypes, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    cardTypeCombo->setCurrentIndex(-1);
    cardTypeCombo->hide();
    connect(kindCombo, &QComboBox::currentTextChanged, this,
        [this](const QString &kind) { cardTypeCombo->setVisible(kind == cardKind); });

    for (QLineEdit *field : { dateEdit, documentEdit, amountEdit })
        kit::selectAllOnFocus(field);
    kit::keepDateOnLeaving(dateEdit);
    kit::checkNumberEntry(amountEdit, core::formatNumber(0, state().FormatBrojeva));
    dateEdit->setText(core::formatDate(QDate::currentDate()));
}

PaymentEntryFields::~PaymentEntryFields()
{
    // The rows go before the connection they were read on.
    m_cardTypes->clear();
}

UplataKupca PaymentEntryFields::typed() const
{
    UplataKupca uplata;
    uplata.tip = kindCombo->currentText();
    uplata.datum = core::parseDate(dateEdit->text());
    uplata.dokument = documentEdit->text();
    // A card type picked before the kind was changed stays selected in the hidden combo. Testing
    // the kind here keeps it out of, say, a cash payment.
    if (uplata.tip == cardKind && !cardTypeCombo->boundValue().isNull())
        uplata.tipKartice = cardTypeCombo->boundValue().toInt();
    // The amount is read last; when it is no number this throws, and record() shows the message
    // before the write function is called.
    uplata.iznos = core::requireNumber(amountEdit->text());
    return uplata;
}

void PaymentEntryFields::focusOn(RefusedPayment::Reason reason)
{
    switch (reason) {
    case RefusedPayment::Reason::Zero:
        amountEdit->setFocus();
        break;
    case RefusedPayment::Reason::NoKind:
        kindCombo->setFocus();
        break;
    case RefusedPayment::Reason::NoCardType:
        cardTypeCombo->setFocus();
        break;
    case RefusedPayment::Reason::NotCovered:
        amountEdit->setFocus();
        break;
    case RefusedPayment::Reason::NoCustomer:
        if (m_customerField)
            m_customerField->setFocus();
        break;
    // These reasons belong to no single field, so the focus stays where it is.
    case RefusedPayment::Reason::NoPayment:
    case RefusedPayment::Reason::Overpaid:
    case RefusedPayment::Reason::Cancelled:
        break;
    }
}

void PaymentEntryFields::setAmount(double iznos)
{
    amountEdit->setText(core::formatNumber(iznos, state().FormatBrojeva));
}

bool PaymentEntryFields::record(db::Database &db, const Write &write)
{
    auto *window = dateEdit->window();
    std::optional<books::StavkaKpi> kpi;
    // typed() runs inside the try together with the write, so a bad entry and a refused payment
    // are told the same way. Only RefusedPayment carries a reason, hence its own handler ahead of
    // the general one.
    try {
        kpi = write(typed());
    } catch (const RefusedPayment &refused) {
        kit::showError(window, refused);
        focusOn(refused.reason);
        return false;
    } catch (const Error &error) {
        kit::showError(window, error);
        return false;
    }
    // An empty result means the payment needs no book entry. This step has a try of its own
    // because its failure must not turn the result into false.
    if (kpi) {
        try {
            books::upisiPlacanjeUKpi(db, state().GodinaKnjizenja, state().FormatBrojeva, *kpi, window);
        } catch (const Error &error) {
            kit::showError(window, error);
        }
    }
    return true;
}

} // namespace velto::pos
