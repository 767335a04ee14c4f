/*
 * Takes one payment for one invoice in a modal dialog that holds its own database connection. The
 * constructor opens the connection, builds the entry fields on it and proposes the debt of the
 * invoice. Accepting hands the posting function to the fields, and the dialog closes only when
 * they report the payment as recorded.
 */
#include "ledgers/outgoinginvoicepaymentdialog.h"

#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "ledgers/customerpaymentfields.h"
#include "state/programstate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velto::ledgers {

// Members are initialised in the order of their declaration, so m_db must stay declared before
// m_fields, which is given the open connection. An Error thrown in here reaches
// upisiNaplatuRacuna, and no dialog appears.
OutgoingInvoicePaymentDialog::OutgoingInvoicePaymentDialog(const KljucRacuna &racun, QWidget *parent)
    : QDialog(parent)
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa naplate"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa naplate"))
    , m_racun(racun)
    , m_db(std::make_unique<db::Database>(state().PutanjaBaze))
    , m_fields(new CustomerPaymentFields(this, *m_db,
          { { "Text1", "Upišite datum naplate", "Text3", "Upišite naziv dokumenta", "Text2",
                "Upišite naplaćeni iznos" },
              "DBCombo1" }))
{
    setObjectName(QStringLiteral("Form92"));
    setWindowTitle(QStringLiteral("Upis naplate računa"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    CustomerPaymentFields &f = *m_fields;

    kit::placeOnScreen(this, 0.05, 0.55, 0.9, 0.3);
    auto *proportions = new kit::Proportions(this);
    // Places are fractions of the dialog. The kind begins at 0.24 and is 0.15 wide, so it ends at
    // 0.39, just before the label at 0.40; the card type stands below it.
    proportions->place(kit::label(this, "Label1", "Datum :"), 0.01, 0.25, 0.1)
        .place(f.dateEdit, 0.11, 0.25, 0.12)
        .place(f.kindCombo, 0.24, 0.25, 0.15)
        .place(f.cardTypeCombo, 0.24, 0.45, 0.15)
        .place(kit::label(this, "Label3", "Dokument :"), 0.40, 0.25, 0.1)
        .place(f.documentEdit, 0.50, 0.25, 0.15)
        .place(kit::label(this, "Label2", "Iznos :"), 0.66, 0.25, 0.1)
        .place(f.amountEdit, 0.76, 0.25, 0.2)
        .place(cancelButton, 0.55, 0.65, 0.2)
        .place(acceptButton, 0.77, 0.65, 0.2);

    // Push buttons in a QDialog are auto-default, so Enter in a field would press one of them
    // instead of moving the focus.
    for (QPushButton *b : { acceptButton, cancelButton })
        b->setAutoDefault(false);
    kit::setTabOrder(
        { f.dateEdit, f.kindCombo, f.cardTypeCombo, f.documentEdit, f.amountEdit, acceptButton, cancelButton });
    kit::enterMovesFocus(this);
    f.setAmount(dugRacuna(*m_db, racun));

    connect(acceptButton, &QPushButton::clicked, this, &OutgoingInvoicePaymentDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Qt deletes child objects only in the base destructor, when m_db is already gone, hence the
// explicit delete.
OutgoingInvoicePaymentDialog::~OutgoingInvoicePaymentDialog()
{
    // The card types go before the connection they were read on.
    delete m_fields;
}

void OutgoingInvoicePaymentDialog::prihvati()
{
    // The year passed beside the key is the invoice's own, not the posting year of the program
    // state.
    const bool recorded = m_fields->record(*m_db, [this](const UplataKupca &uplata) {
        return NaplatiRacun(*m_db, m_racun, m_racun.godina, uplata, state().FormatBrojeva, porukeNaplateRacuna);
    });
    if (recorded)
        accept();
}

// False stands both for a cancelled dialog and for an error, which has already been shown to the
// user here.
bool upisiNaplatuRacuna(QWidget *parent, const KljucRacuna &racun)
{
    try {
        OutgoingInvoicePaymentDialog dialog(racun, parent);
        return dialog.exec() == QDialog::Accepted;
    } catch (const Error &error) {
        kit::showError(parent, error);
        return false;
    }
}

} // namespace velto::ledgers
