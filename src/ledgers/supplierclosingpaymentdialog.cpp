/*
 * Lets the clerk pick a supplier and one of its open invoices, then records a payment that closes
 * the invoice wholly or in part. Picking the supplier loads the invoices into m_invoices, and
 * picking an invoice proposes its open amount. Accepting runs PlatiIZatvoriUlazniRacun through
 * PaymentFields::record(), which shows refusals and moves the focus. After a success the choices
 * are cleared for the next payment.
 */
#include "ledgers/supplierclosingpaymentdialog.h"

#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modaldialog.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "ledgers/paymentfields.h"
#include "state/programstate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::ledgers {

SupplierClosingPaymentDialog::SupplierClosingPaymentDialog(QWidget *parent)
    : QDialog(parent)
    , supplierCombo(kit::boundCombo(this, "dbcombo1", "Izaberite dobavljača"))
    , invoiceCombo(kit::boundCombo(this, "DBCombo2", "Izaberite račun"))
    , acceptButton(
          kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa uplate i zatvaranja računa"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa"))
    , m_db(std::make_unique<db::Database>(state().PutanjaBaze))
    , m_fields(new PaymentFields(this,
          { "Text1", "Upišite datum uplate", "Text3", "Upišite dokument", "Text2", "Upišite uplaćeni iznos" },
          tipoviPlacanja))
    , m_partners(new QSqlQueryModel(this))
    , m_invoices(invoiceCombo)
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form123"));
    setWindowTitle(QStringLiteral("Upis uplate i zatvaranje ulaznog računa"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    PaymentFields &f = *m_fields;
    kit::showRows(m_partners, partneriZaUplatu(*m_db));
    supplierCombo->bind(m_partners, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // Starts with no supplier, so that one has to be picked before any invoices are read.
    supplierCombo->setCurrentIndex(-1);

    kit::placeOnScreen(this, 0.05, 0.35, 0.9, 0.5);
    auto *proportions = new kit::Proportions(this);
    proportions->place(supplierCombo, 0.05, 0.15, 0.9)
        .place(invoiceCombo, 0.05, 0.35, 0.9)
        .place(f.kindCombo, 0.05, 0.75, 0.3)
        .place(cancelButton, 0.7, 0.75, 0.1, 0.12)
        .place(acceptButton, 0.85, 0.75, 0.1, 0.12);
    f.placeInRow(*proportions, 0.55);

    // An auto-default button in a QDialog is clicked by Enter; here Enter is to move through the
    // fields without accepting the payment early.
    for (QPushButton *b : { acceptButton, cancelButton })
        b->setAutoDefault(false);
    kit::setTabOrder({ supplierCombo, invoiceCombo, f.dateEdit, f.documentEdit, f.amountEdit, acceptButton,
        cancelButton, f.kindCombo });
    kit::enterMovesFocus(this);
    kit::enterMovesTo(supplierCombo, { invoiceCombo }, kit::EnterKey::Dropped);
    kit::enterMovesTo(invoiceCombo, { f.dateEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(f.dateEdit, { f.documentEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(f.documentEdit, { f.amountEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(f.amountEdit, { acceptButton }, kit::EnterKey::Dropped);
    f.setAmount(0);
    // The Enter path set up above passes the kind by, so it starts on the first one; a kind
    // outside tipoviPlacanja would be refused with NoKind.
    f.kindCombo->setCurrentIndex(0);
    f.focusFor(RefusedPayment::Reason::NoPartner, supplierCombo);
    f.focusFor(RefusedPayment::Reason::NoInvoice, invoiceCombo);

    // activated comes only from the user's choice, so clearing the supplier in code does not read
    // invoices; currentIndexChanged below also fires when the code changes the invoice.
    connect(supplierCombo, &QComboBox::activated, this, &SupplierClosingPaymentDialog::showOpenInvoices);
    connect(invoiceCombo, &QComboBox::currentIndexChanged, this, &SupplierClosingPaymentDialog::invoiceChosen);
    connect(acceptButton, &QPushButton::clicked, this, &SupplierClosingPaymentDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The model is a child of the dialog and would be deleted by the QObject base, after the member
// m_db is already destroyed, so its query has to be released here.
SupplierClosingPaymentDialog::~SupplierClosingPaymentDialog()
{
    // The rows go before the connection they were read on.
    m_partners->clear();
}

void SupplierClosingPaymentDialog::showOpenInvoices()
{
    const std::optional<int> partner = supplierCombo->boundCode();
    if (!partner)
        return;
    kit::BusyCursor busy;
    try {
        m_invoices.show(otvoreniUlazniRacuniDobavljaca(*m_db, *partner));
    } catch (const Error &error) {
        kit::showError(this, error);
        // Empties the list after a failed read, so that invoices of the previous supplier are not
        // offered under the new one.
        m_invoices.show({});
    }
}

void SupplierClosingPaymentDialog::invoiceChosen()
{
    // With no invoice chosen, as after the choice is cleared, the amount is left alone. An invoice
    // of 100 with 60 paid proposes 40, which the clerk may lower to pay a part.
    if (const UlazniRacunZaPlacanje *racun = m_invoices.chosen())
        m_fields->setAmount(otvorenoRacuna(racun->ukupno, racun->placeno));
}

void SupplierClosingPaymentDialog::prihvati()
{
    const UlazniRacunZaPlacanje *racun = m_invoices.chosen();
    if (!racun) {
        kit::inform(this, QStringLiteral("Nije izabran račun."));
        invoiceCombo->setFocus();
        return;
    }
    // Clearing the supplier after an accepted payment leaves the invoices loaded, so one can be
    // chosen again while no supplier is selected.
    if (!supplierCombo->boundCode()) {
        kit::inform(this, noSupplierMessage);
        supplierCombo->setFocus();
        return;
    }
    // A copy of the row, so that the callback does not depend on the pointer into the list.
    const UlazniRacunZaPlacanje r = *racun;
    const bool recorded = m_fields->record(*m_db, [&] {
        const UpisanaUplata u = m_fields->typed();
        return PlatiIZatvoriUlazniRacun(
            *m_db, { r.ura, r.godina, r.redniBroj, u.tip, u.datum, u.dokument, u.iznos, {} }, state().FormatBrojeva);
    });
    // A refused payment leaves the fields and choices as they are, so the clerk can correct them
    // and accept again.
    if (!recorded)
        return;
    m_fields->setAmount(0);
    supplierCombo->setCurrentIndex(-1);
    invoiceCombo->setCurrentIndex(-1);
    supplierCombo->setFocus();
}

void upisiUplatuIZatvaranjeUlaznogRacuna(QWidget *parent)
{
    kit::showModal<SupplierClosingPaymentDialog>(parent);
}

} // namespace velto::ledgers
