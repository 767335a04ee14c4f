/*
 * Runs the dialog in which a clerk enters a customer's payment or opening balance. The constructor
 * opens the dialog's own database connection, fills the customer list from it and lays out the
 * fields. Accepting goes through prihvati, which hands PaymentEntryFields a callback that does the
 * writing for the chosen kind of entry. After a successful entry the dialog stays open for the
 * next customer.
 */
#include "pos/customerpaymentdialog.h"

#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "pos/paymententryfields.h"
#include "state/programstate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::pos {

namespace {

// These texts are both what the combo box shows and what prihvati compares, so each must stay a
// single constant used in both places.
const QString owedBalance = QStringLiteral("Početno stanje duguje");
const QString claimedBalance = QStringLiteral("Početno stanje potražuje");
const QString paymentEntry = QStringLiteral("Uplata");

} // namespace

CustomerPaymentDialog::CustomerPaymentDialog(QWidget *parent)
    : QDialog(parent)
    , customerCombo(kit::boundCombo(this, "DBCombo1", "Izaberite kupca"))
    , entryKindCombo(new QComboBox(this))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa uplate"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa"))
    , m_db(std::make_unique<db::Database>(state().PutanjaBaze))
    , m_fields(new PaymentEntryFields(this, *m_db,
          { "Text1", "Upišite datum uplate", "Text3", "Upišite dokument", "Text2", "Upišite uplaćeni iznos",
              "DBCombo2" }))
    , m_customers(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form104"));
    setWindowTitle(QStringLiteral("Upis uplate kupca"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    PaymentEntryFields &f = *m_fields;
    entryKindCombo->setObjectName(QStringLiteral("Combo2"));
    entryKindCombo->addItems({ owedBalance, claimedBalance, paymentEntry });
    entryKindCombo->setCurrentText(paymentEntry);
    // The model's rows are read over m_db, which is why the destructor has to clear them first.
    kit::showRows(m_customers, partneriZaUplatu(*m_db));
    customerCombo->bind(m_customers, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    customerCombo->setCurrentIndex(-1);

    kit::placeOnScreen(this, 0.05, 0.35, 0.9, 0.5);
    // Positions and sizes are shares of the dialog. The second row is six cells of 0.15, from 0.05
    // to 0.95, so widening one means moving those after it.
    auto *proportions = new kit::Proportions(this);
    proportions->place(customerCombo, 0.05, 0.15, 0.9)
        .place(kit::label(this, "Label1", "  Datum :"), 0.05, 0.35, 0.15)
        .place(f.dateEdit, 0.2, 0.35, 0.15)
        .place(kit::label(this, "Label3", "  Dokument :"), 0.35, 0.35, 0.15)
        .place(f.documentEdit, 0.5, 0.35, 0.15)
        .place(kit::label(this, "Label2", "  Iznos :"), 0.65, 0.35, 0.15)
        .place(f.amountEdit, 0.8, 0.35, 0.15)
        .place(f.kindCombo, 0.05, 0.55, 0.25)
        .place(entryKindCombo, 0.35, 0.55, 0.25)
        .place(f.cardTypeCombo, 0.05, 0.72, 0.25)
        .place(cancelButton, 0.7, 0.8, 0.1, 0.12)
        .place(acceptButton, 0.85, 0.8, 0.1, 0.12);

    // Qt makes push buttons in a dialog auto-default, so Enter in a field could press one of them;
    // here Enter is to move the focus instead.
    for (QPushButton *b : { acceptButton, cancelButton })
        b->setAutoDefault(false);
    kit::setTabOrder({ customerCombo, f.dateEdit, f.documentEdit, f.amountEdit, f.kindCombo, f.cardTypeCombo,
        entryKindCombo, acceptButton, cancelButton });
    kit::enterMovesFocus(this);
    // From the amount Enter goes straight to the accept button, not to the payment kind that
    // follows in the tab order.
    kit::enterMovesTo(f.amountEdit, { acceptButton }, kit::EnterKey::Dropped);
    f.setAmount(0);
    f.kindCombo->setCurrentIndex(0);
    f.setCustomerField(customerCombo);

    connect(acceptButton, &QPushButton::clicked, this, &CustomerPaymentDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CustomerPaymentDialog::~CustomerPaymentDialog()
{
    // The rows go before the connection they were read on.
    delete m_fields;
    // The model is a child of the dialog and would be deleted only by the QObject base destructor,
    // after the member m_db is gone. Clearing it here releases its query while the connection
    // still exists.
    m_customers->clear();
}

void CustomerPaymentDialog::prihvati()
{
    const QString kind = entryKindCombo->currentText();
    // With no customer chosen the bound value is null and the number becomes 0.
    const int partner = customerCombo->boundValue().isNull() ? 0 : customerCombo->boundValue().toInt();
    const bool recorded = m_fields->record(*m_db, [&](const UplataKupca &uplata) -> std::optional<books::StavkaKpi> {
        // An opening balance goes to its own routine, the last argument telling owed (true) from
        // claimed (false). It yields no entry for the book of receipts and expenditures, so the
        // callback returns nullopt; only a payment can return one.
        if (kind != paymentEntry) {
            UpisiPocetnoStanjeKupca(*m_db, state().SifraSkladista, state().GodinaKnjizenja, partner, uplata.datum,
                uplata.dokument, uplata.iznos, kind == owedBalance);
            return std::nullopt;
        }
        auto kpi = UpisiUplatuKupca(
            *m_db, state().SifraSkladista, state().GodinaKnjizenja, partner, uplata, state().FormatBrojeva);
        kit::inform(this, QStringLiteral("Plaćanje je upisano !"));
        return kpi;
    });
    // When nothing was recorded the fields keep what was typed, so the clerk can correct it and
    // accept again.
    if (!recorded)
        return;
    // Only the amount and the customer are reset here; this method leaves the date, document and
    // kinds for the next entry.
    m_fields->setAmount(0);
    customerCombo->setCurrentIndex(-1);
    customerCombo->setFocus();
}

void upisiUplatuKupca(QWidget *parent)
{
    // The constructor already uses the database, so an Error thrown there is shown over the parent
    // and the dialog never appears.
    try {
        CustomerPaymentDialog dialog(parent);
        dialog.exec();
    } catch (const Error &error) {
        kit::showError(parent, error);
    }
}

} // namespace velto::pos
