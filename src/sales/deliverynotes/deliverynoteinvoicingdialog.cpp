/*
 * Collects a period and an optional customer, packs them into a DeliveryNoteInvoicing and hands
 * that to RacuniIzOtpremnica. The two free functions at the end, napraviRacune and
 * ponudiIspisRacuna, are shared with DeliveryNotePicker, so both ways of choosing notes report
 * failures and offer printing alike. The database is opened in openModal and lent to the dialog by
 * reference. It must outlive the dialog and the picker opened from it.
 */
#include "sales/deliverynotes/deliverynoteinvoicingdialog.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "kit/windowplacing.h"
#include "reports/limits/reportlimits.h"
#include "reports/prints/invoiceprint.h"
#include "sales/deliverynotes/deliverynotepicker.h"
#include "sales/deliverynotes/invoicesfromdeliverynotes.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::sales {

// Fills the period from the working year and today's date and leaves the customer empty. The combo
// shows NAZIV but is bound to SIFRA, so prihvati() reads a code and not a name.
DeliveryNoteInvoicingDialog::DeliveryNoteInvoicingDialog(db::Database &db, QWidget *parent)
    : QDialog(parent)
    , customerCombo(kit::boundCombo(this, "DBCombo1", "Izaberite partnera"))
    , fromEdit(kit::lineEdit(this, "Text1", "Upišite datum od"))
    , toEdit(kit::lineEdit(this, "Text2", "Upišite datum do"))
    , acceptButton(kit::button(this, "Command1", "Prihvati"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje"))
    , pickButton(kit::button(this, "Command3", "Izbor otp.",
          "Kliknite ovdje za izbor otpremnica koje želite pretvoriti u račune"))
    , m_db(db)
    , m_customers(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form151"));
    setWindowTitle(QStringLiteral("Izrada računa na osnovu otpremnica"));
    const reports::Period period = reports::zadaniPeriod(state().GodinaKnjizenja, QDate::currentDate());
    fromEdit->setText(core::formatDate(period.od));
    toEdit->setText(core::formatDate(period.doDana));
    kit::showRows(m_customers,
        m_db.select(QStringLiteral("SELECT SIFRA, NAZIV FROM PARTNERI WHERE Kupac <> 0 ORDER BY ")
            + db::croatianKey(QStringLiteral("NAZIV"))));
    customerCombo->bind(m_customers, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // No row is preselected: an untouched combo has to read as no customer, which prihvati() takes
    // to mean all customers.
    customerCombo->setCurrentIndex(-1);

    (new kit::Proportions(this))
        ->place(kit::label(this, "LabelKupac", "Kupac :"), 0.05, 0.05, 0.15)
        .place(customerCombo, 0.2, 0.05, 0.75)
        .place(fromEdit, 0.05, 0.23, 0.35)
        .place(kit::label(this, "Label1", "Datumi"), 0.4, 0.23, 0.2)
        .place(toEdit, 0.6, 0.23, 0.35)
        .place(pickButton, 0.05, 0.55, 0.25)
        .place(cancelButton, 0.4, 0.55, 0.25)
        .place(acceptButton, 0.7, 0.55, 0.25);
    kit::placeOnArea(this, clientArea(), 0.2, 0.25, 0.6, 0.5);
    for (QLineEdit *field : { fromEdit, toEdit }) {
        kit::selectAllOnFocus(field);
        kit::whenLeft(field, [this, field] { checkDate(field); });
    }
    // Enter walks from customer to the two dates and on to the accept button, instead of pressing
    // a button from inside a field.
    kit::enterMovesTo(customerCombo, { fromEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(fromEdit, { toEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(toEdit, { acceptButton }, kit::EnterKey::Dropped);
    connect(acceptButton, &QPushButton::clicked, this, &DeliveryNoteInvoicingDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(pickButton, &QPushButton::clicked, this, &DeliveryNoteInvoicingDialog::izborOtpremnica);
}

// The database is declared before the dialog and so is destroyed after it. Slots that go on
// working once the dialog is hidden still run inside exec(), so m_db stays valid for them.
void DeliveryNoteInvoicingDialog::openModal()
{
    QWidget *parent = QApplication::activeWindow();
    try {
        db::Database db(state().PutanjaBaze);
        DeliveryNoteInvoicingDialog dialog(db, parent);
        dialog.exec();
    } catch (const Error &error) {
        kit::showError(parent, error);
    }
}

// Rewrites a readable date in the standard form and replaces an unreadable one, an empty field
// included, with today's date after telling the user.
void DeliveryNoteInvoicingDialog::checkDate(QLineEdit *field)
{
    const QDate date = core::parseDate(field->text().trimmed());
    if (date.isValid()) {
        field->setText(core::formatDate(date));
        return;
    }
    kit::inform(this, QStringLiteral("Nije ispravno upisan datum. Biti će postavljen današnji datum."));
    field->setText(core::formatDate(QDate::currentDate()));
}

void DeliveryNoteInvoicingDialog::prihvati()
{
    const ProgramState &s = state();
    const QDate od = core::parseDate(fromEdit->text().trimmed());
    const QDate doDana = core::parseDate(toEdit->text().trimmed());
    // The dates are parsed again because the run needs QDate values, and it must not start on text
    // that never went through checkDate().
    if (!od.isValid() || !doDana.isValid()) {
        kit::inform(this, QStringLiteral("Ograničenja nisu ispravno upisana."));
        return;
    }
    // toInt() sets chosen to false when the bound text is not a number, as with no customer
    // selected. Covering all customers is then confirmed first, and the run carries 0 as its
    // customer.
    bool chosen = false;
    const int kupac = customerCombo->boundText().toInt(&chosen);
    if (!chosen && !kit::ask(this, QStringLiteral("Želite li napraviti račune za otvorene otpremnice svih kupaca ?")))
        return;
    // Hides the dialog before the run, which is why the messages that follow are given
    // parentWidget() and not this dialog as their parent.
    accept();
    // izabrane is not given here, and that makes covered() select the notes by period instead of
    // by number.
    const DeliveryNoteInvoicing run { s.SifraSkladista, s.GodinaKnjizenja, od, doDana, chosen ? kupac : 0, s.Korisnik,
        s.DebugMode };
    if (const std::optional<QList<int>> racuni = napraviRacune(parentWidget(), m_db, run))
        ponudiIspisRacuna(parentWidget(), run, *racuni);
}

void DeliveryNoteInvoicingDialog::izborOtpremnica()
{
    // The dialog object lives on until exec() returns in openModal, so m_db and parentWidget() can
    // still be used after the reject.
    reject();
    DeliveryNotePicker::openModal(m_db, parentWidget());
}

std::optional<QList<int>> napraviRacune(QWidget *parent, db::Database &db, const DeliveryNoteInvoicing &run)
{
    try {
        // Belongs to the try block, so it is destroyed before a handler shows its message.
        kit::BusyCursor busy;
        return RacuniIzOtpremnica(db, run);
    } catch (const Error &error) {
        kit::showError(parent, error);
        kit::inform(parent, db::failedTransactionMessage, QMessageBox::Critical);
        return std::nullopt;
    }
}

void ponudiIspisRacuna(QWidget *parent, const DeliveryNoteInvoicing &run, const QList<int> &racuni)
{
    // An empty list is a run that succeeded with no note to invoice. A failed run gives nullopt
    // and does not reach this function.
    if (racuni.isEmpty()) {
        kit::inform(parent, nemaOtpremnicaZaRacune);
        return;
    }
    if (!kit::askYesFirst(parent, QStringLiteral("Želite li isprintati napravljene račune?"),
            QStringLiteral("Računi iz otpremnica")))
        return;
    for (int broj : racuni)
        reports::IspisRacuna(run.skladiste, 1, run.godina, broj, 0);
}

} // namespace velto::sales
