/*
 * Shows the posted delivery notes by number on top of PostedNumberChooser, which supplies the list
 * and the chosen number. This class tells it which table and column to list, fills the date and
 * customer labels for the choice, and adds buttons for deleting, invoicing and the table view.
 * Each action opens its own database connection or leaves that to the window it opens, so none is
 * held while the list is idle.
 */
#include "sales/deliverynotes/deliverynotelistwindow.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "reports/browser/documentbrowserwindow.h"
#include "sales/correction/documentcorrection.h"
#include "sales/deliverynotes/deliverynotedeletion.h"
#include "sales/deliverynotes/deliverynoteinvoicingdialog.h"
#include "state/programstate.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <memory>

namespace velto::sales {

// The numbers are loaded last. showChosenNote() writes to the labels, so they must exist by then,
// and this class's overrides cannot be reached while the base constructor is still running.
DeliveryNoteListWindow::DeliveryNoteListWindow(QWidget *parent)
    : reports::PostedNumberChooser(
        parent, "Form153", QStringLiteral("Otpremnice"), QStringLiteral("Izaberite otpremnicu"))
    , dateLabel(kit::label(this, "Label3", ""))
    , customerLabel(kit::label(this, "Label4", ""))
    , deleteButton(kit::button(this, "Command2", "Izbriši",
          "Kliknite ovdje za brisanje izabrane otpremnice (kao da nikad nije bila ni upisana)"))
    , invoicesButton(kit::button(this, "Command3", "Računi", "Kliknite ovdje za izradu računa na osnovu otpremnica"))
    , tableButton(kit::button(this, "Command4", "Tablično", "Kliknite ovdje za tablični prikaz otpremnica"))
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabrane otpremnice"));
    // Keeps Enter from pressing one of these, above all the delete button, as an automatic
    // default.
    for (QPushButton *b : { deleteButton, invoicesButton, tableButton })
        b->setAutoDefault(false);
    proportions()
        ->place(kit::label(this, "Label1", "Datum :"), 0.55, 0.05, 0.4)
        .place(dateLabel, 0.55, 0.13, 0.4)
        .place(kit::label(this, "Label2", "Kupac :"), 0.55, 0.23, 0.4)
        .place(customerLabel, 0.55, 0.31, 0.4)
        .place(invoicesButton, 0.55, 0.65, 0.18, 0.1)
        .place(tableButton, 0.77, 0.65, 0.18, 0.1)
        .place(deleteButton, 0.55, 0.8, 0.18, 0.1);
    connect(deleteButton, &QPushButton::clicked, this, &DeliveryNoteListWindow::deleteChoice);
    connect(invoicesButton, &QPushButton::clicked, this, &DeliveryNoteListWindow::makeInvoices);
    connect(tableButton, &QPushButton::clicked, this, &DeliveryNoteListWindow::showTable);
    loadNumbers();
}

void DeliveryNoteListWindow::showList()
{
    kit::setStatusText(QStringLiteral(" Pregled otpremnica"));
    // Declared outside the block so that the busy cursor covers only the building and loading of
    // the window, and is gone before exec() starts waiting for the user.
    std::unique_ptr<DeliveryNoteListWindow> list;
    {
        kit::BusyCursor busy;
        list = std::make_unique<DeliveryNoteListWindow>(QApplication::activeWindow());
    }
    list->exec();
}

std::optional<kit::PagedList> DeliveryNoteListWindow::pagedNumbers() const
{
    return numbersOfTheYear(QStringLiteral("OTPREMNICE"), QStringLiteral("BROJ_OTPREMNICE"));
}

// Runs to keep the labels in step with the choice. A database error is swallowed and leaves the
// labels alone, as does a number without a note, so browsing is not interrupted by messages.
void DeliveryNoteListWindow::showChosenNote()
{
    // A number that names no note leaves the labels as they were.
    try {
        const std::optional<int> broj = chosenNumber();
        if (!broj)
            return;
        db::Database db(state().PutanjaBaze);
        // The left join keeps a note whose customer is missing from PARTNERI: its date is still
        // shown and the customer label becomes empty.
        QSqlQuery q = db.exec(QStringLiteral("SELECT O.DATUM, P.NAZIV FROM OTPREMNICE O LEFT JOIN PARTNERI P ON "
                                             "P.SIFRA = O.SIFRA_PARTNERA WHERE O.SKLADISTE = ? AND O.GODINA = ? "
                                             "AND O.BROJ_OTPREMNICE = ?"),
            { state().SifraSkladista, state().GodinaKnjizenja, *broj });
        if (!q.next())
            return;
        // Only the date part is parsed: "2024-03-05 00:00:00" is cut to "2024-03-05". A value that
        // still does not parse empties the label.
        const QDate datum = QDate::fromString(q.value(0).toString().left(10), Qt::ISODate);
        dateLabel->setText(datum.isValid() ? core::formatDate(datum) : QString());
        customerLabel->setText(q.value(1).toString());
    } catch (const Error &) { }
}

void DeliveryNoteListWindow::acceptChoice()
{
    // Read before the window closes, and held as a plain number from then on.
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    close();
    OtvoriOtpremnicuZaIspravak(state().SifraSkladista, state().GodinaKnjizenja, *broj);
}

// Asks first, then runs the deletion on a connection that lives only inside the try block and is
// closed before the list is read again.
void DeliveryNoteListWindow::deleteChoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati otpremnicu!"), QStringLiteral("Brisanje otpremnice")))
        return;
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        ObrisiProknjizenuOtpremnicu(db, { state().SifraSkladista, state().GodinaKnjizenja, *broj, state().DebugMode });
    } catch (const RefusedDeliveryNoteDeletion &refusal) {
        kit::inform(this, refusal.message());
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    // The deleted number leaves the list; nothing is chosen any more.
    loadNumbersWithNoChoice();
    // Cleared by hand, because showChosenNote() returns early without a chosen number and would
    // leave the deleted note's date and customer on show.
    dateLabel->clear();
    customerLabel->clear();
}

void DeliveryNoteListWindow::makeInvoices()
{
    // openModal takes the window active at that moment as its parent, so the list is closed before
    // the call.
    close();
    DeliveryNoteInvoicingDialog::openModal();
}

void DeliveryNoteListWindow::showTable()
{
    // The callback captures nothing from this window, so it can still be called after the list is
    // gone. Warehouse and year are read from the program state when a note is opened, not when the
    // table is.
    reports::showDocumentBrowser(this, QStringLiteral("Otpremnice"),
        { [](int, int broj) { OtvoriOtpremnicuZaIspravak(state().SifraSkladista, state().GodinaKnjizenja, broj); },
            {} });
}

} // namespace velto::sales
