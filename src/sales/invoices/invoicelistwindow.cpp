/*
 * Runs the window that lists posted invoices and passes the chosen one on to be opened, cancelled,
 * deleted or shown in a table. Book, mode and typed number together name an invoice; a change of
 * book or mode reads the numbers again, and showChosenNote then looks the invoice up and sets the
 * labels, m_found and the buttons. The user's right is read separately by readRights, which
 * showList calls before the window is run. Commands copy the choice first, and those that change
 * invoices end by reading the list again.
 */
#include "sales/invoices/invoicelistwindow.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "reports/browser/documentbrowserwindow.h"
#include "sales/correction/documentcorrection.h"
#include "sales/invoices/invoicebrowser.h"
#include "sales/invoices/invoicecancellationflow.h"
#include "sales/invoices/invoicedeletion.h"
#include "sales/invoices/invoicelist.h"
#include "state/childwindows.h"
#include "state/mainwindowhooks.h"
#include "state/programstate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQueryModel>

namespace velto::sales {

InvoiceListWindow::InvoiceListWindow(QWidget *parent)
    : reports::PostedNumberChooser(parent, "Form25", QStringLiteral("Izbor računa"), QStringLiteral("Izaberite račun"),
        // The list ends above " detaljno".
        { 0.17, 0.71 })
    , bookCombo(kit::boundCombo(this, "DBCombo1", "Izaberite knjigu izlaznih računa"))
    , detailedCheck(kit::checkBox(
          this, "Check1", " detaljno", "Kliknite ovdje za prikaz računa koji su već uračunati u subtotale"))
    , dateLabel(kit::asChosenValue(kit::label(this, "Label3", "")))
    , customerLabel(kit::asChosenValue(kit::label(this, "Label4", "")))
    , conditionLabel(kit::asChosenValue(kit::label(this, "Label6", "")))
    , summedLabel(kit::asChosenValue(kit::label(this, "Label5", "Sumirano")))
    , stornoButton(kit::button(this, "Command2", "Storno", "Kliknite ovdje za storniranje izabranog računa"))
    , deleteButton(kit::button(this, "Command3", "Izbriši",
          "Kliknite ovdje za brisanje izabranog računa (kao da nikad nije bio ni napravljen)"))
    , tableButton(kit::button(this, "Command4", "Tablično", "Kliknite ovdje za tablični prikaz računa"))
    , m_books(new QSqlQueryModel(this))
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabranog računa"));
    // In a dialog an auto-default button can be pressed by Enter; these three must act only when
    // chosen deliberately.
    for (QPushButton *b : { stornoButton, deleteButton, tableButton })
        b->setAutoDefault(false);
    summedLabel->hide();
    // Shown once the user's right is read.
    deleteButton->hide();
    proportions()
        ->place(bookCombo, 0.05, 0.05, 0.4)
        .place(detailedCheck, 0.05, 0.9, 0.4)
        .place(kit::label(this, "Label1", "Datum :"), 0.55, 0.05, 0.4)
        .place(dateLabel, 0.55, 0.13, 0.4)
        .place(kit::label(this, "Label2", "Kupac :"), 0.55, 0.23, 0.4)
        .place(customerLabel, 0.55, 0.31, 0.4)
        .place(kit::label(this, "Label8", "Način prodaje :"), 0.55, 0.41, 0.4)
        .place(conditionLabel, 0.55, 0.49, 0.4)
        .place(summedLabel, 0.55, 0.57, 0.4)
        .place(deleteButton, 0.55, 0.65, 0.18, 0.1)
        .place(tableButton, 0.77, 0.65, 0.18, 0.1)
        .place(stornoButton, 0.55, 0.8, 0.18, 0.1);

    // The connection is kept in m_db, not in a local, because m_books goes on reading its rows
    // through it while the window lives.
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        const QString books
            = QStringLiteral("SELECT * FROM KNJIGE_IRA ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV"));
        kit::showRows(m_books, m_db->select(books), books);
        bookCombo->bind(m_books, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        bookCombo->setBoundValue(1);
    } catch (const Error &error) {
        // The list stays empty; the window still opens and closes.
        kit::showError(this, error);
    }
    loadNumbers();

    // Connected only after book 1 is set and the numbers are loaded, so that filling the combo
    // does not run reloadList on a half-built window.
    connect(bookCombo, &QComboBox::currentIndexChanged, this, &InvoiceListWindow::reloadList);
    connect(detailedCheck, &QCheckBox::toggled, this, &InvoiceListWindow::switchMode);
    connect(stornoButton, &QPushButton::clicked, this, &InvoiceListWindow::cancelChoice);
    connect(deleteButton, &QPushButton::clicked, this, &InvoiceListWindow::deleteChoice);
    connect(tableButton, &QPushButton::clicked, this, &InvoiceListWindow::showTable);
    numberEdit->setFocus();
}

// m_books is a child object and is deleted only by the QObject base, after the member m_db is
// already destroyed. Without the clear here its query would outlive its connection.
InvoiceListWindow::~InvoiceListWindow()
{
    // The rows go before the connection they were read on.
    m_books->clear();
}

void InvoiceListWindow::showList()
{
    kit::setStatusText(QStringLiteral(" Pregled računa"));
    std::unique_ptr<InvoiceListWindow> list;
    {
        // The inner block ends the busy cursor once the window is built, before exec() starts
        // waiting for the user.
        kit::BusyCursor busy;
        list = std::make_unique<InvoiceListWindow>(QApplication::activeWindow());
    }
    if (list->readRights())
        list->exec();
    else if (list->m_unknownUser)
        // Nothing is open to a user the company no longer knows: the
        // program ends, through its ordinary exit.
        callHook(mainWindowHooks().leaveProgram);
}

// True means the right could be read, not that it was granted: a user with a row but without the
// right gets the list with "Izbriši" hidden. False means the list must not be run, and the user
// has already been told why.
bool InvoiceListWindow::readRights()
{
    const std::optional<bool> brisanje = brisanjeRacuna();
    if (!brisanje)
        return false;
    m_brisanjeRacuna = *brisanje;
    deleteButton->setVisible(m_brisanjeRacuna && !detailedCheck->isChecked());
    return true;
}

// Reads the right afresh on a short-lived connection at each call. An empty result means failure,
// already reported; m_unknownUser is set only for a missing user row, which makes showList leave
// the program, while another error just leaves the list unopened. NepoznatiKorisnik derives from
// Error, so it has to be caught first.
std::optional<bool> InvoiceListWindow::brisanjeRacuna()
{
    try {
        db::Database db(state().PutanjaBaze);
        return pravoBrisanjaRacuna(db, state().Korisnik);
    } catch (const NepoznatiKorisnik &error) {
        m_unknownUser = true;
        kit::showError(this, error);
        return std::nullopt;
    } catch (const Error &error) {
        kit::showError(this, error);
        return std::nullopt;
    }
}

// The date goes along as the label's text, and m_found tells whether the last look-up found an
// invoice: a typed number alone does not prove that there is one.
ChosenInvoice InvoiceListWindow::chosenInvoice() const
{
    return { chosenNumber(), chosenBook(), dateLabel->text(), m_found };
}

core::SalesDocument InvoiceListWindow::listed() const
{
    return detailedCheck->isChecked() ? core::SalesDocument::RacunDetaljno : core::SalesDocument::Racun;
}

// Gives 0 when the combo has no book, as when reading the books failed.
int InvoiceListWindow::chosenBook() const
{
    return bookCombo->boundCode().value_or(0);
}

std::optional<kit::PagedList> InvoiceListWindow::pagedNumbers() const
{
    return popisRacuna(listed(), state().SifraSkladista, chosenBook(), state().GodinaKnjizenja);
}

void InvoiceListWindow::showChosenNote()
{
    // Stays empty in three cases treated alike below: no number, no such invoice, or a failed
    // look-up.
    std::optional<PrikazRacuna> shown;
    // The labels follow each typed digit; a failing look-up only leaves
    // them empty.
    try {
        if (const std::optional<int> broj = chosenNumber()) {
            db::Database db(state().PutanjaBaze);
            shown
                = prikazRacuna(db, listed(), { state().SifraSkladista, chosenBook(), state().GodinaKnjizenja, *broj });
        }
    } catch (const Error &) { }
    m_found = shown.has_value();
    // The default value has an invalid date, empty names and sumarni false, so the lines below
    // also clear the labels of the previous invoice.
    const PrikazRacuna racun = shown.value_or(PrikazRacuna());
    dateLabel->setText(racun.datum.isValid() ? core::formatDate(racun.datum) : QString());
    customerLabel->setText(racun.kupac);
    conditionLabel->setText(racun.nacinProdaje);
    summedLabel->setVisible(racun.sumarni);
    // A number that names no invoice leaves the commands as they were.
    if (shown) {
        // A summary invoice stands for its till receipts: it is neither
        // cancelled nor deleted by itself.
        stornoButton->setEnabled(!racun.storno && !racun.sumarni);
        // A cancelled invoice can still be deleted. So an ordinary one enables both buttons, a
        // cancelled one only this one, and a summary one neither.
        deleteButton->setEnabled(!racun.sumarni);
    }
}

// With 12 typed, a change from book 1 to book 2 shows invoice 12 of book 2, or empty labels if
// that book has none.
void InvoiceListWindow::reloadList()
{
    const QString typed = numberEdit->text();
    loadNumbers();
    {
        // The number is put back silently, so that the look-up runs just once, below, against the
        // newly loaded numbers.
        const QSignalBlocker quiet(numberEdit);
        numberEdit->setText(typed);
    }
    showChosenNote();
}

// Unlike reloadList it drops the typed number, since that invoice may have just been cancelled or
// deleted. With nothing found, showChosenNote leaves the buttons alone, so a preceding
// disableInvoiceActions stays in force.
void InvoiceListWindow::refreshList()
{
    loadNumbersWithNoChoice();
    showChosenNote();
}

void InvoiceListWindow::disableInvoiceActions()
{
    stornoButton->setEnabled(false);
    deleteButton->setEnabled(false);
}

void InvoiceListWindow::switchMode()
{
    // Till receipts are only shown and opened.
    const bool summary = !detailedCheck->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *> { stornoButton, tableButton, bookCombo })
        w->setVisible(summary);
    // Needs the right as well as the mode; otherwise ticking and unticking the box would reveal
    // the button to a user who may not delete. The hidden book combo keeps its value, so the
    // receipts listed are still those of the chosen book.
    deleteButton->setVisible(summary && m_brisanjeRacuna);
    reloadList();
}

void InvoiceListWindow::acceptChoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    // Book and mode are taken from the controls before close(), and the correction is opened from
    // these copies.
    const int ira = chosenBook();
    const core::SalesDocument racun = listed();
    close();
    OtvoriRacunZaIspravak(state().SifraSkladista, ira, state().GodinaKnjizenja, *broj, racun);
}

void InvoiceListWindow::cancelChoice()
{
    // The two results are independent: the buttons may be disabled without a cancellation, and
    // then the list and the chosen number stay as they are.
    const CancellationOutcome outcome = cancelChosenInvoice(this, chosenInvoice());
    if (outcome.disableButtons)
        disableInvoiceActions();
    if (outcome.cancelled)
        refreshList();
}

void InvoiceListWindow::deleteChoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    const QString caption = QStringLiteral("Brisanje računa");
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati račun!"), caption))
        return;
    const ProgramState &s = state();
    InvoiceDeletion deletion;
    deletion.racun = { s.SifraSkladista, chosenBook(), s.GodinaKnjizenja, *broj, 0 };
    // Lets the deletion put its own question, about delivery notes, over this window under the
    // same caption as the first one.
    deletion.ask = [this, caption](const QString &question) { return kit::ask(this, question, caption); };
    deletion.formatBrojeva = s.FormatBrojeva;
    deletion.debugMode = s.DebugMode;
    try {
        // The cursor and the connection live inside the try block, so both are gone before a
        // handler shows its message.
        kit::BusyCursor busy;
        db::Database db(s.PutanjaBaze);
        // The result is not needed: false means the user has just declined, and nothing has
        // changed.
        ObrisiProknjizeniRacun(db, deletion);
    } catch (const RefusedInvoiceDeletion &refusal) {
        // Its reason is all the user needs: nothing had been changed.
        kit::showError(this, refusal);
    } catch (const Error &error) {
        // First the error's own text, then the general message about the failed transaction. A
        // refusal is caught before this and shows its reason alone.
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
    }
    // Reached after success, refusal, failure or a declined question, but not when the first
    // question is answered No, which keeps the choice.
    refreshList();
}

void InvoiceListWindow::showTable()
{
    // The right is read again here, not taken from m_brisanjeRacuna. A user without it still gets
    // the table, with false passed on; only a failed reading, already reported, opens nothing.
    if (const std::optional<bool> brisanje = brisanjeRacuna())
        prikaziRacuneTablicno(this, chosenBook(), *brisanje);
}

} // namespace velto::sales
