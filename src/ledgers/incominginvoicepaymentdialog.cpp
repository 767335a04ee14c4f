/*
 * Takes a payment of an incoming invoice from the clerk and records it. The accept button leads to
 * prihvati(), which checks the form and passes the payment to save(); that writes it, prints a
 * payment order if one is ticked, closes the dialog and only then turns to the book of receipts
 * and expenditures. Errors thrown along this path come back to prihvati() and are shown there.
 * platiUpisaniRacun() decides which dialog an invoice gets.
 */
#include "ledgers/incominginvoicepaymentdialog.h"

#include "books/incominginvoices.h"
#include "books/kpientrywindow.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "ledgers/ownconsumptionpaymentdialog.h"
#include "ledgers/supplierpayments.h"
#include "reports/prints/paymentorderprint.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velto::ledgers {

// Reads the open debt from the database and hands it on, so the amount field starts with what is
// still owed.
IncomingInvoicePaymentDialog::IncomingInvoicePaymentDialog(
    db::Database &db, int ura, int godina, int redniBroj, const QString &broj, QWidget *parent)
    : IncomingInvoicePaymentDialog(db, "Form79", "Upis plaćanja ulaznog računa", ura, godina, redniBroj,
        dugUlaznogRacuna(db, ura, godina, redniBroj), broj, parent)
{
}

// Name, caption and debt come from the caller, and the debt only fills in the amount field; the
// clerk can type a smaller or larger amount.
IncomingInvoicePaymentDialog::IncomingInvoicePaymentDialog(db::Database &db, const char *name, const char *caption,
    int ura, int godina, int redniBroj, double dug, const QString &broj, QWidget *parent)
    : QDialog(parent)
    , dateEdit(kit::lineEdit(this, "Text1", "Upišite datum plaćanja"))
    , typeCombo(new QComboBox(this))
    , documentEdit(kit::lineEdit(this, "Text3", "Upišite naziv dokumenta"))
    , amountEdit(kit::numberEdit(this, "Text2", "Upišite plaćeni iznos"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa plaćanja"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa plaćanja"))
    , orderCheck(kit::checkBox(this, "Check1", "Virman"))
    , purposeEdit(kit::lineEdit(this, "Text4"))
    , m_db(db)
    , m_ura(ura)
    , m_godina(godina)
    , m_redniBroj(redniBroj)
{
    kit::BusyCursor busy;
    setObjectName(QLatin1String(name));
    setWindowTitle(QString::fromUtf8(caption));
    setModal(true);
    typeCombo->setObjectName(QStringLiteral("Combo1"));
    typeCombo->addItems(tipoviPlacanja);
    // With no choice made the current text is empty, which is how prihvati() notices that the kind
    // is missing.
    typeCombo->setCurrentIndex(-1);

    const QString formatBrojeva = state().FormatBrojeva;
    dateEdit->setText(core::formatDate(QDate::currentDate()));
    amountEdit->setText(core::formatNumber(dug, formatBrojeva));
    purposeEdit->setText(QStringLiteral("Plaćanje po računu br. ") + broj);
    kit::keepDateOnLeaving(dateEdit);
    kit::checkNumberEntry(amountEdit, core::formatNumber(0, formatBrojeva));
    for (QLineEdit *field : { dateEdit, documentEdit, amountEdit })
        kit::selectAllOnFocus(field);

    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Datum :"), 0.02, 0.10, 0.15)
        .place(dateEdit, 0.02, 0.25, 0.15)
        .place(kit::label(this, "LabelNacin", "Način plaćanja :"), 0.20, 0.10, 0.15)
        .place(typeCombo, 0.20, 0.25, 0.15)
        .place(kit::label(this, "Label3", "Dokument :"), 0.38, 0.10, 0.35)
        .place(documentEdit, 0.38, 0.25, 0.35)
        .place(kit::label(this, "Label2", "Iznos :"), 0.76, 0.10, 0.20)
        .place(amountEdit, 0.76, 0.25, 0.20)
        .place(orderCheck, 0.02, 0.55, 0.15)
        .place(kit::label(this, "Label4", "Svrha doznake:"), 0.20, 0.55, 0.15)
        .place(purposeEdit, 0.02, 0.75, 0.55)
        .place(cancelButton, 0.62, 0.75, 0.16)
        .place(acceptButton, 0.80, 0.75, 0.16);
    kit::placeOnArea(this, clientArea(), 0.05, 0.55, 0.9, 0.3);
    kit::setTabOrder({ dateEdit, typeCombo, documentEdit, amountEdit, acceptButton, cancelButton, orderCheck,
        purposeEdit });
    // Buttons in a QDialog are auto-default, so Enter could press one of them; that would clash
    // with Enter moving from field to field.
    for (QPushButton *b : { acceptButton, cancelButton })
        b->setAutoDefault(false);
    kit::enterMovesFocus(this);

    connect(acceptButton, &QPushButton::clicked, this, &IncomingInvoicePaymentDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    dateEdit->setFocus();
}

void IncomingInvoicePaymentDialog::prihvati()
{
    // The amount is 0 only until the typed text has been read as a number; save() is not reached
    // before that.
    PlacanjeUlaznogRacuna p { m_ura, m_godina, m_redniBroj, typeCombo->currentText(),
        core::parseDate(dateEdit->text()), documentEdit->text(), 0, purposeEdit->text() };
    const std::optional<double> iznos = core::readNumber(amountEdit->text());
    // The kind is checked ahead of the amount, so with both wrong the clerk is told about the kind
    // first. Each refusal puts the focus on its field and leaves the dialog open.
    if (p.tip.isEmpty()) {
        kit::inform(this, QStringLiteral("Izaberite model plaćanja."));
        typeCombo->setFocus();
        return;
    }
    if (!iznos) {
        kit::inform(this, QStringLiteral("Nije ispravno upisan broj !"));
        amountEdit->setFocus();
        return;
    }
    p.iznos = *iznos;
    try {
        save(p);
    } catch (const Error &e) {
        // An error may come after save() has already closed the dialog, for instance from the book
        // entry. The message then belongs to the parent, since a hidden window cannot carry it.
        kit::showError(isVisible() ? static_cast<QWidget *>(this) : parentWidget(), e);
    }
}

void IncomingInvoicePaymentDialog::save(const PlacanjeUlaznogRacuna &p)
{
    // Declared outside the block because the order is printed by this number after the busy cursor
    // has ended; the cursor covers only the write.
    int sifra = 0;
    {
        kit::BusyCursor busy;
        // If the write throws, nothing below runs: the dialog stays open with its fields filled,
        // and the clerk can correct them and accept again.
        sifra = write(p);
    }
    if (orderCheck->isChecked())
        printOrder(sifra);
    // The payment stands from here on: the dialog closes whatever follows
    // makes of it.
    accept();
    afterSave(p);
}

int IncomingInvoicePaymentDialog::write(const PlacanjeUlaznogRacuna &p)
{
    return UpisiPlacanjeUlaznogRacuna(m_db, p);
}

void IncomingInvoicePaymentDialog::printOrder(int sifra)
{
    reports::IspisVirmana(sifra);
}

// Runs after the dialog is closed, which is why the entry window gets the parent widget. Firms for
// which tvrtkaR2 is false get no book entry here. The year is the one being posted, which may
// differ from the invoice's own m_godina.
void IncomingInvoicePaymentDialog::afterSave(const PlacanjeUlaznogRacuna &p)
{
    const ProgramState &s = state();
    if (tvrtkaR2(m_db))
        books::upisiPlacanjeUKpi(
            m_db, s.GodinaKnjizenja, s.FormatBrojeva, pripremiPlacanjeZaKpi(m_db, p, s.FormatBrojeva), parentWidget());
}

void platiUpisaniRacun(QWidget *parent, db::Database &db, const books::PlacanjeUpisanogRacuna &racun)
{
    // An invoice for own consumption is paid apart from the supplier.
    if (const std::optional<int> rbr = books::rbrZaVlastituPotrosnju(db, racun.ura, racun.godina, racun.redniBroj)) {
        // This dialog finds its record by the single number just looked up, not by the invoice's
        // three-part key. exec() blocks, so the temporary dialog lives until the clerk has closed
        // it.
        OwnConsumptionPaymentDialog(db, *rbr, racun.brojRacuna, parent).exec();
        return;
    }
    IncomingInvoicePaymentDialog(db, racun.ura, racun.godina, racun.redniBroj, racun.brojRacuna, parent).exec();
}

} // namespace velto::ledgers
