/*
 * Records a supplier payment or an opening balance, one entry after another, over a single
 * database connection held as long as the dialog. The constructor opens that connection, reads the
 * partners through it and sets the starting values. On accept, prihvati() hands
 * PaymentFields::record() a function that picks the booking by the kind of entry, and clears the
 * form for the next one only if record() reports success.
 */
#include "books/supplierpaymentdialog.h"

#include "books/paymentfields.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/programstate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::books {

namespace {

// These texts are both the items of entryKindCombo and the values prihvati() compares the choice
// with, so items and comparison must keep using the same constants.
const QString owedBalance = QStringLiteral("Početno stanje duguje");
const QString claimedBalance = QStringLiteral("Početno stanje potražuje");
const QString paymentEntry = QStringLiteral("Uplata");

} // namespace

SupplierPaymentDialog::SupplierPaymentDialog(QWidget *parent)
    : QDialog(parent)
    , supplierCombo(kit::boundCombo(this, "dbcombo1", "Izaberite kupca"))
    , entryKindCombo(new QComboBox(this))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa uplate"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa"))
    , m_db(std::make_unique<db::Database>(state().PutanjaBaze))
    , m_fields(new PaymentFields(this,
          { "Text1", "Upišite datum uplate", "Text3", "Upišite dokument", "Text2", "Upišite uplaćeni iznos" },
          tipoviPlacanja))
    , m_partners(new QSqlQueryModel(this))
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form122"));
    setWindowTitle(QStringLiteral("Upis uplate dobavljaču"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    PaymentFields &f = *m_fields;
    entryKindCombo->setObjectName(QStringLiteral("Combo2"));
    entryKindCombo->addItems({ owedBalance, claimedBalance, paymentEntry });
    entryKindCombo->setCurrentText(paymentEntry);
    kit::showRows(m_partners, core::partneriZaUplatu(*m_db));
    supplierCombo->bind(m_partners, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // A combo box given rows may select the first by itself; -1 leaves the supplier open, so that
    // the clerk has to pick one.
    supplierCombo->setCurrentIndex(-1);

    kit::placeOnScreen(this, 0.05, 0.35, 0.9, 0.5);
    (new kit::Proportions(this))
        ->place(supplierCombo, 0.05, 0.15, 0.9)
        .place(kit::label(this, "Label1", "  Datum :"), 0.05, 0.35, 0.15)
        .place(f.dateEdit, 0.2, 0.35, 0.15)
        .place(kit::label(this, "Label3", "  Dokument :"), 0.35, 0.35, 0.15)
        .place(f.documentEdit, 0.5, 0.35, 0.15)
        .place(kit::label(this, "Label2", "  Iznos :"), 0.65, 0.35, 0.15)
        .place(f.amountEdit, 0.8, 0.35, 0.15)
        .place(f.kindCombo, 0.05, 0.55, 0.25)
        .place(entryKindCombo, 0.35, 0.55, 0.25)
        .place(cancelButton, 0.7, 0.75, 0.1, 0.12)
        .place(acceptButton, 0.85, 0.75, 0.1, 0.12);

    for (QPushButton *b : { acceptButton, cancelButton })
        b->setAutoDefault(false);
    kit::setTabOrder({ supplierCombo, f.dateEdit, f.documentEdit, f.amountEdit, acceptButton, cancelButton,
        f.kindCombo, entryKindCombo });
    kit::enterMovesFocus(this);
    kit::enterMovesTo(f.amountEdit, { acceptButton }, kit::EnterKey::Dropped);
    f.setAmount(0);
    f.kindCombo->setCurrentIndex(0);
    f.focusFor(core::RefusedPayment::Reason::NoPartner, supplierCombo);

    connect(acceptButton, &QPushButton::clicked, this, &SupplierPaymentDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// m_db is destroyed with the members, before the QObject base deletes its child m_partners;
// without the clear() the model would still hold its query when the connection goes.
SupplierPaymentDialog::~SupplierPaymentDialog()
{
    // The rows go before the connection they were read on.
    m_partners->clear();
}

void SupplierPaymentDialog::prihvati()
{
    const QString kind = entryKindCombo->currentText();
    // With no supplier chosen the code passed on is 0.
    const int partner = supplierCombo->boundCode().value_or(0);
    const ProgramState &s = state();
    const bool recorded = m_fields->record(*m_db, [&]() -> std::optional<StavkaKpi> {
        const UpisanaUplata uplata = m_fields->typed();
        // Both opening balances take this branch, and the last argument tells them apart: "Početno
        // stanje duguje" passes true, "Početno stanje potražuje" false. They yield no StavkaKpi,
        // hence the empty result, and show no message of their own, unlike a payment.
        if (kind != paymentEntry) {
            UpisiPocetnoStanjeDobavljaca(
                *m_db, s.GodinaKnjizenja, partner, uplata.datum, uplata.dokument, uplata.iznos, kind == owedBalance);
            return std::nullopt;
        }
        auto kpi = UpisiUplatuDobavljacu(*m_db, s.GodinaKnjizenja, partner, uplata, s.FormatBrojeva);
        kit::inform(this, QStringLiteral("Plaćanje je upisano !"));
        return kpi;
    });
    // An entry that was not recorded leaves amount and supplier as typed, so that they can be
    // corrected and accepted again.
    if (!recorded)
        return;
    // Only the amount and the supplier are reset here; the date, the document and the kind of
    // entry are not touched, which suits a run of similar entries.
    m_fields->setAmount(0);
    supplierCombo->setCurrentIndex(-1);
    supplierCombo->setFocus();
}

void upisiUplatuDobavljacu(QWidget *parent)
{
    // The try covers the constructor too, which opens the database and reads the partners: an
    // Error there means no dialog exists yet, so the message is shown over the parent.
    try {
        SupplierPaymentDialog dialog(parent);
        dialog.exec();
    } catch (const Error &error) {
        kit::showError(parent, error);
    }
}

} // namespace velto::books
