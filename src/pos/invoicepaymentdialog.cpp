/*
 * Takes in one payment of one outgoing invoice and records it in two steps. The constructor opens
 * a connection of the dialog's own and proposes today's date and the amount passed in; prihvati
 * turns the fields into an UplataKupca, gives it to NaplatiRacun, and carries the entry that may
 * come back into the book. An error before the payment is recorded leaves the dialog open with its
 * fields as they were, while one after it is shown and the dialog still closes.
 */
#include "pos/invoicepaymentdialog.h"

#include "books/kpientrywindow.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "pos/payments.h"
#include "state/programstate.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::pos {

InvoicePaymentDialog::InvoicePaymentDialog(const KljucRacuna &racun, double iznos, QWidget *parent)
    : QDialog(parent)
    , dateEdit(kit::lineEdit(this, "Text1", "Upišite datum naplate"))
    , kindCombo(new QComboBox(this))
    , cardTypeCombo(kit::boundCombo(this, "DBCombo1", "Izaberite tip kartice"))
    , documentEdit(kit::lineEdit(this, "Text3", "Upišite naziv dokumenta"))
    , amountEdit(kit::numberEdit(this, "Text2", "Upišite naplaćeni iznos"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa naplate"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa naplate"))
    , m_racun(racun)
    , m_db(std::make_unique<db::Database>(state().PutanjaBaze))
    , m_cardTypes(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form92"));
    setWindowTitle(QStringLiteral("Upis naplate računa"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    kindCombo->setObjectName(QStringLiteral("Combo1"));
    kindCombo->addItems(vrsteUplate());
    // Nothing is preselected: until the user picks a kind, currentText() is empty and goes to
    // provjeriVrstuUplate that way.
    kindCombo->setCurrentIndex(-1);

    kit::showRows(m_cardTypes, tipoviKartica(*m_db));
    cardTypeCombo->bind(m_cardTypes, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    cardTypeCombo->setCurrentIndex(-1);
    // Hidden by hand, because the handler that shows it is connected further down and runs only
    // when the kind changes.
    cardTypeCombo->hide();

    kit::placeOnScreen(this, 0.05, 0.55, 0.9, 0.3);
    auto *proportions = new kit::Proportions(this);
    proportions->place(kit::label(this, "Label1", "Datum :"), 0.01, 0.25, 0.1)
        .place(dateEdit, 0.11, 0.25, 0.12)
        .place(kindCombo, 0.24, 0.25, 0.15)
        .place(cardTypeCombo, 0.24, 0.45, 0.15)
        .place(kit::label(this, "Label3", "Dokument :"), 0.40, 0.25, 0.1)
        .place(documentEdit, 0.50, 0.25, 0.15)
        .place(kit::label(this, "Label2", "Iznos :"), 0.66, 0.25, 0.1)
        .place(amountEdit, 0.76, 0.25, 0.2)
        .place(cancelButton, 0.55, 0.65, 0.2)
        .place(acceptButton, 0.77, 0.65, 0.2);

    // In a QDialog, Enter would otherwise press an auto-default button; here it has to move the
    // focus from field to field.
    for (QPushButton *b : { acceptButton, cancelButton })
        b->setAutoDefault(false);
    kit::setTabOrder({ dateEdit, kindCombo, cardTypeCombo, documentEdit, amountEdit, acceptButton, cancelButton });
    kit::enterMovesFocus(this);
    for (QLineEdit *field : { dateEdit, documentEdit, amountEdit })
        kit::selectAllOnFocus(field);
    kit::keepDateOnLeaving(dateEdit);
    kit::checkNumberEntry(amountEdit, core::formatNumber(0, state().FormatBrojeva));
    dateEdit->setText(core::formatDate(QDate::currentDate()));
    amountEdit->setText(core::formatNumber(iznos, state().FormatBrojeva));

    connect(kindCombo, &QComboBox::currentTextChanged, this,
        [this](const QString &kind) { cardTypeCombo->setVisible(kind == cardKind); });
    connect(acceptButton, &QPushButton::clicked, this, &InvoicePaymentDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The model is a child of the dialog, so QObject's destructor deletes it only after the member
// m_db is gone.
InvoicePaymentDialog::~InvoicePaymentDialog()
{
    // The rows go before the connection they were read on.
    m_cardTypes->clear();
}

void InvoicePaymentDialog::prihvati()
{
    // Declared outside the try block because the second step needs it after the payment has been
    // recorded.
    std::optional<books::StavkaKpi> kpi;
    try {
        UplataKupca uplata;
        uplata.tip = kindCombo->currentText();
        uplata.datum = core::parseDate(dateEdit->text());
        uplata.dokument = documentEdit->text();
        // Hiding the combo does not clear it: a card type picked before the kind was changed is
        // still bound, so the kind is asked again here.
        if (uplata.tip == cardKind && !cardTypeCombo->boundValue().isNull())
            uplata.tipKartice = cardTypeCombo->boundValue().toInt();
        // The inner try only picks the field to correct; the rethrown error is shown by the outer
        // handler, which keeps the dialog open.
        try {
            provjeriVrstuUplate(uplata);
        } catch (const Error &) {
            (uplata.tip == cardKind ? static_cast<QWidget *>(cardTypeCombo) : kindCombo)->setFocus();
            throw;
        }
        // Read after the kind has passed, so when both are wrong the message is about the kind.
        uplata.iznos = core::requireNumber(amountEdit->text());
        kpi = NaplatiRacun(*m_db, m_racun, uplata, state().FormatBrojeva);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // The payment stands: the dialog closes whatever the book does, so that
    // no second "Prihvati" records it again.
    if (kpi) {
        try {
            books::upisiPlacanjeUKpi(*m_db, state().GodinaKnjizenja, state().FormatBrojeva, *kpi, this);
        } catch (const Error &error) {
            kit::showError(this, error);
        }
    }
    accept();
}

// True also when the payment was recorded but its book entry failed; false after a cancel or when
// the dialog could not be built.
bool upisiNaplatuRacuna(QWidget *parent, const KljucRacuna &racun, double iznos)
{
    try {
        InvoicePaymentDialog dialog(racun, iznos, parent);
        return dialog.exec() == QDialog::Accepted;
    } catch (const Error &error) {
        kit::showError(parent, error);
        return false;
    }
}

} // namespace velto::pos
