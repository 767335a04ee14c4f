#include "ledgers/customerclosingpaymentdialog.h"

#include "core/saleslists.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "ledgers/customerpaymentfields.h"
#include "state/programstate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

#include <utility>

namespace velto::ledgers {

namespace {

const QString noInvoiceMessage = QStringLiteral("Nije izabran račun.");

} // namespace

CustomerClosingPaymentDialog::CustomerClosingPaymentDialog(QWidget *parent)
    : QDialog(parent)
    , customerCombo(kit::boundCombo(this, "DBCombo1", "Izaberite kupca"))
    , invoiceCombo(kit::boundCombo(this, "DBCombo2", "Izaberite račun"))
    , bookCombo(kit::boundCombo(this, "DBCombo3", "Izaberite knjigu IRA"))
    , acceptButton(kit::button(
          this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa uplate i zatvaranja računa"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa"))
    , m_db(std::make_unique<db::Database>(state().PutanjaBaze))
    , m_fields(new CustomerPaymentFields(this, *m_db,
          { { "Text1", "Upišite datum uplate", "Text3", "Upišite dokument", "Text2", "Upišite uplaćeni iznos" },
              "DBCombo4" }))
    , m_customers(new QSqlQueryModel(this))
    , m_books(new QSqlQueryModel(this))
    , m_invoices(invoiceCombo)
{
    setObjectName(QStringLiteral("Form103"));
    setWindowTitle(QStringLiteral("Upis uplate i zatvaranje izlaznog računa"));
    setModal(true);
    CustomerPaymentFields &f = *m_fields;

    readCustomers();
    kit::showRows(m_books, m_db->select(core::iraBookListSql()));
    bookCombo->bind(m_books, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    bookCombo->setBoundValue(1);
    showInvoices(sviRacuniZaUplatu(*m_db));

    kit::placeOnScreen(this, 0.05, 0.35, 0.9, 0.5);
    auto *proportions = new kit::Proportions(this);
    proportions->place(customerCombo, 0.05, 0.15, 0.9)
        .place(invoiceCombo, 0.05, 0.35, 0.425)
        .place(bookCombo, 0.525, 0.35, 0.425)
        .place(kit::label(this, "Label1", "  Datum :"), 0.05, 0.55, 0.15)
        .place(f.dateEdit, 0.2, 0.55, 0.15)
        .place(kit::label(this, "Label3", "  Dokument :"), 0.35, 0.55, 0.15)
        .place(f.documentEdit, 0.5, 0.55, 0.15)
        .place(kit::label(this, "Label2", "  Iznos :"), 0.65, 0.55, 0.15)
        .place(f.amountEdit, 0.8, 0.55, 0.15)
        .place(f.kindCombo, 0.05, 0.75, 0.3)
        .place(f.cardTypeCombo, 0.35, 0.75, 0.3)
        .place(cancelButton, 0.7, 0.75, 0.1, 0.12)
        .place(acceptButton, 0.85, 0.75, 0.1, 0.12);

    for (QPushButton *b : { acceptButton, cancelButton })
        b->setAutoDefault(false);
    kit::setTabOrder({ customerCombo, invoiceCombo, bookCombo, f.dateEdit, f.documentEdit, f.amountEdit, f.kindCombo,
        f.cardTypeCombo, acceptButton, cancelButton });
    kit::enterMovesFocus(this);
    kit::enterMovesTo(customerCombo, { invoiceCombo }, kit::EnterKey::Dropped);
    kit::enterMovesTo(invoiceCombo, { f.dateEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(bookCombo, { f.dateEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(f.dateEdit, { f.documentEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(f.documentEdit, { f.amountEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(f.amountEdit, { acceptButton }, kit::EnterKey::Dropped);
    f.setAmount(0);
    f.kindCombo->setCurrentIndex(0);
    f.setCustomerField(customerCombo);

    connect(customerCombo, &QComboBox::activated, this, &CustomerClosingPaymentDialog::showOpenInvoices);
    connect(bookCombo, &QComboBox::activated, this, &CustomerClosingPaymentDialog::showOpenInvoices);
    connect(invoiceCombo, &QComboBox::currentIndexChanged, this, &CustomerClosingPaymentDialog::invoiceChosen);
    connect(acceptButton, &QPushButton::clicked, this, &CustomerClosingPaymentDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CustomerClosingPaymentDialog::~CustomerClosingPaymentDialog()
{
    // The rows go before the connection they were read on.
    delete m_fields;
    m_customers->clear();
    m_books->clear();
}

void CustomerClosingPaymentDialog::readCustomers()
{
    kit::showRows(m_customers, partneriZaUplatu(*m_db));
    customerCombo->bind(m_customers, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    customerCombo->setCurrentIndex(-1);
}

void CustomerClosingPaymentDialog::showInvoices(const QList<RacunZaUplatu> &racuni)
{
    m_settling = true;
    m_invoices.show(racuni);
    m_settling = false;
}

void CustomerClosingPaymentDialog::showOpenInvoices()
{
    if (m_settling || customerCombo->boundValue().isNull() || bookCombo->boundValue().isNull())
        return;
    try {
        showInvoices(otvoreniRacuniKupca(*m_db, bookCombo->boundValue().toInt(), customerCombo->boundValue().toInt()));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void CustomerClosingPaymentDialog::invoiceChosen()
{
    if (m_settling)
        return;
    const RacunZaUplatu *racun = m_invoices.chosen();
    if (!racun) {
        customerCombo->setCurrentIndex(-1);
        return;
    }
    try {
        const int kupac = kupacRacuna(*m_db, racun->kljuc);
        m_fields->setAmount(dugRacuna(*m_db, racun->kljuc));
        m_settling = true;
        customerCombo->setBoundValue(kupac);
        m_settling = false;
    } catch (const Error &error) {
        customerCombo->setCurrentIndex(-1);
        kit::showError(this, error);
    }
}

void CustomerClosingPaymentDialog::prihvati()
{
    const RacunZaUplatu *racun = m_invoices.chosen();
    if (!racun) {
        kit::inform(this, noInvoiceMessage);
        invoiceCombo->setFocus();
        return;
    }
    if (customerCombo->boundValue().isNull()) {
        kit::inform(this, noCustomerMessage);
        customerCombo->setFocus();
        return;
    }
    const KljucRacuna kljuc = racun->kljuc;
    const bool recorded = m_fields->record(*m_db, [&](const UplataKupca &uplata) {
        return NaplatiRacun(*m_db, kljuc, state().GodinaKnjizenja, uplata, state().FormatBrojeva, porukeZatvaranjaRacuna);
    });
    if (!recorded)
        return;
    m_fields->setAmount(0);
    try {
        readCustomers();
        showInvoices(sviRacuniZaUplatu(*m_db));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    customerCombo->setFocus();
}

void upisiUplatuIZatvaranjeRacuna(QWidget *parent)
{
    try {
        CustomerClosingPaymentDialog dialog(parent);
        dialog.exec();
    } catch (const Error &error) {
        kit::showError(parent, error);
    }
}

} // namespace velto::ledgers
