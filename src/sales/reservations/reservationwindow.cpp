/*
 * Runs the reservation window in its two modes. A new reservation is opened through
 * ZapocniRezervaciju and filled by bindNew; its lines are written by the line dialog under the
 * multiuser code, read back into the grid and handed to KnjiziRezervaciju, after which the window
 * closes. A posted one is filled by showPostedReservation, which sets the correction tag and locks
 * everything but the date. Slots shared by both modes ask isCorrection() which of the two they
 * serve. The number field is the key to the reservation in both, so the line dialog, the date
 * change and the print read it from there.
 */
#include "sales/reservations/reservationwindow.h"

#include "core/correctionloading.h"
#include "core/multiuser.h"
#include "core/numberformat.h"
#include "core/postingerror.h"
#include "core/saleslists.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundcolumns.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "masterdata/newpartnerdialog.h"
#include "masterdata/newsalesconditiondialog.h"
#include "reports/prints/documentprints.h"
#include "sales/reservations/reservationlinedialog.h"
#include "sales/reservations/reservations.h"
#include "sales/salesdocumentwindow.h"
#include "state/programstate.h"
#include "stock/documents/documentopening.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::sales {

namespace {

// The columns that only find a line again.
const QStringList keyColumns { QStringLiteral("SKLADISTE"), QStringLiteral("GODINA"),
    QStringLiteral("BROJ_REZERVACIJE"), QStringLiteral("SIFRA_ARTIKLA"), QStringLiteral("Multiuser_sifra") };

// Reads PARTNERI without a filter, so the list of a posted reservation does not depend on what
// core::customerListSql() offers to new ones.
QString everyPartnerSql()
{
    return QStringLiteral("SELECT * FROM PARTNERI ORDER BY ") + db::croatianKey(QStringLiteral("NAZIV"));
}

} // namespace

// Members are initialised in the order the class declares them, whatever is written here. The
// public numberEdit and conditionCombo are declared first, so they lead this list too. No rows are
// read yet: bindNew or showPostedReservation must follow before the window is of use.
ReservationWindow::ReservationWindow(QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, QStringLiteral("Form94"), QStringLiteral("Rezervacija"), parent)
    , numberEdit(kit::lineEdit(this, "Text2", "Broj dokumenta možete izmijeniti"))
    , conditionCombo(kit::boundCombo(this, "DBCombo2", "Izaberite uvjet prodaje"))
    , lineRows(dataModel(QStringLiteral("Data1")))
    , customers(dataModel(QStringLiteral("Data3")))
    , conditions(dataModel(QStringLiteral("Data4")))
    , linesGrid(new kit::BoundGrid(this))
    , dateEdit(
          kit::lineEdit(this, "Text1", "Ovdje upišite datum rezervacije u formatu koji je određen u Control Panelu"))
    , customerCombo(kit::boundCombo(this, "DBCombo1", "Izaberite partnera koji rezervira robu"))
    , newCustomerButton(kit::button(this, "Command5", "...", "Kliknite ovdje za upis novog partnera"))
    , newConditionButton(kit::button(this, "Command6", "...", "Kliknite ovdje za upis novog uvjeta prodaje"))
    , printAfterPosting(kit::checkBox(
          this, "Check1", " Ispis dokumenta", "Kliknite ovdje za ispis rezervacije odmah nakon proknjižavanja"))
    , printButton(kit::button(this, "Command4", "Ispis", "Kliknite ovdje za ispis rezervacije"))
    , deleteButton(kit::button(this, "Command3", "Brisanje", "Kliknite ovdje za za brisanje stavke artikla"))
    , lineButton(kit::button(this, "Command2", "Upis", "Kliknite ovdje za upis stavki rezervacije"))
    , postButton(kit::button(this, "Command1", "Proknjiži", "Kliknite ovdje za knjiženje rezervacije"))
{
    linesGrid->setObjectName(QStringLiteral("DBGrid1"));
    linesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    linesGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    linesGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    linesGrid->setModel(lineRows);
    linesGrid->setColumns({ kit::nameColumn("artikal", "Artikal"), kit::textColumn("Šifra", "Šifra"),
        kit::quantityColumn("količina", "Količina"), kit::textColumn("Jmj", "Jmj") });
    // The key asks before deleting, while the button goes straight to deleteCurrentLine. In a
    // correction the key does nothing, because the deletion works on the temporary lines and the
    // grid then shows posted ones.
    kit::deleteKeyRuns(linesGrid, [this] {
        if (!isCorrection() && linesGrid->currentIndex().isValid()
            && kit::ask(this, QStringLiteral("Želite li izbrisati stavku ?")))
            deleteCurrentLine();
    });
    setDocumentFields(numberEdit, dateEdit);
    kit::selectAllOnFocus(dateEdit);
    kit::enterMovesFocus(this);
    kit::enterMovesTo(dateEdit, { customerCombo }, kit::EnterKey::Dropped);
    // Printing needs a posted number, so showPostedReservation brings this button out and hides
    // the print-after-posting box in its place.
    printButton->hide();
    postButton->setEnabled(false);

    // Runs in both modes; dateLeft itself decides whether the date is also stored.
    kit::whenLeft(dateEdit, [this] { dateLeft(); });
    connect(lineButton, &QPushButton::clicked, this, &ReservationWindow::enterLines);
    connect(deleteButton, &QPushButton::clicked, this, &ReservationWindow::deleteCurrentLine);
    connect(postButton, &QPushButton::clicked, this, &ReservationWindow::post);
    connect(printButton, &QPushButton::clicked, this, &ReservationWindow::print);
    connect(newCustomerButton, &QPushButton::clicked, this, &ReservationWindow::newCustomer);
    connect(newConditionButton, &QPushButton::clicked, this, &ReservationWindow::newCondition);

    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Rezervacija br. :"), 0.03, 0.02, 0.14)
        .place(numberEdit, 0.19, 0.02, 0.14)
        .place(kit::label(this, "Label3", "Datum :"), 0.03, 0.08, 0.14)
        .place(dateEdit, 0.19, 0.08, 0.14)
        .place(kit::label(this, "Label2", "Kupac :"), 0.35, 0.02, 0.14)
        .place(customerCombo, 0.51, 0.02, 0.40)
        .place(newCustomerButton, 0.91, 0.02, 0.04)
        .place(kit::label(this, "Label4", "Uvjet prod. :"), 0.35, 0.08, 0.14)
        .place(conditionCombo, 0.51, 0.08, 0.40)
        .place(newConditionButton, 0.91, 0.08, 0.04)
        .place(linesGrid, 0.05, 0.15, 0.9, 0.7)
        .place(printAfterPosting, 0.05, 0.9, 0.3)
        .place(printButton, 0.36, 0.9, 0.14)
        .place(deleteButton, 0.51, 0.9, 0.14)
        .place(lineButton, 0.66, 0.9, 0.14)
        .place(postButton, 0.81, 0.9, 0.14);
    kit::setTabOrder({ numberEdit, dateEdit, customerCombo, conditionCombo, lineButton, postButton, deleteButton,
        printAfterPosting, printButton, linesGrid, newCustomerButton, newConditionButton });
}

// Both lists show NAZIV and are bound to SIFRA, which is what NovaRezervacija expects in kupac and
// uvjetProdaje. Nothing is caught here, so a failed read of either list reaches the caller.
void ReservationWindow::bindLists(const QString &customerSql, const QString &conditionSql)
{
    bind(customers, customerSql);
    customerCombo->bind(customers, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    bind(conditions, conditionSql);
    conditionCombo->bind(conditions, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
}

void ReservationWindow::bindNew()
{
    bindLists(core::customerListSql(), core::salesConditionListSql());
    readLines();
    // The lines of the one before are gone with the opening.
    dateEdit->setEnabled(true);
    // The default window can be shown again after use. By then enterLines may have locked the date
    // and linesAdded may have offered posting, so both are set back here.
    postButton->setEnabled(false);
}

// The one filter value is the multiuser code; warehouse, year and reservation number are not
// compared. The key columns go along because deleteCurrentLine reads the warehouse, year and
// article of a line from them.
void ReservationWindow::readLines()
{
    // The grid keeps the user's column widths through the new rows.
    bind(lineRows,
        core::ItemBinding { QStringLiteral("STAVKE_REZERVACIJE_PRIVREMENO"),
            { { QStringLiteral("MULTISIFRA"), state().MultiuserSifra } }, {}, keyColumns },
        linesGrid);
}

void ReservationWindow::linesAdded()
{
    try {
        readLines();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Offered even when the reading above failed: the signal means that the line is already
    // written, so there is something to post whatever the grid shows.
    postButton->setEnabled(true);
}

void ReservationWindow::showPostedReservation(
    int broj, const QString &datum, const QString &kupac, const QString &uvjetProdaje)
{
    const ProgramState &s = state();
    // The posted lines are found by warehouse, year and number, not by the multiuser code. This is
    // the first step that can throw, and at that point the window has not yet been tagged or
    // locked.
    bind(lineRows,
        core::ItemBinding { QStringLiteral("STAVKE_REZERVACIJE"),
            { { QStringLiteral("SIFRA_SKLADISTA"), s.SifraSkladista }, { QStringLiteral("QGodina"), s.GodinaKnjizenja },
                { QStringLiteral("BROJ_REZERVACIJE"), QString::number(broj) } },
            {}, keyColumns },
        linesGrid);
    bindLists(everyPartnerSql(), core::salesConditionListSql());
    setTag(QLatin1String(core::correctionTag));
    numberEdit->setText(QString::number(broj));
    // dateLeft and print take the number from this field, so an edited one would make them act on
    // another reservation.
    numberEdit->setEnabled(false);
    dateEdit->setText(datum);
    // The two names are shown as the caller passed them and are not looked up here by SIFRA.
    customerCombo->setShownText(kupac);
    conditionCombo->setShownText(uvjetProdaje);
    // The date field is left out of this list because it can still be changed. Posting, entering
    // and deleting work on the temporary lines, which have nothing to do with a posted
    // reservation.
    for (QWidget *control :
        std::initializer_list<QWidget *> { customerCombo, conditionCombo, postButton, lineButton, deleteButton })
        control->setEnabled(false);
    printButton->show();
    printAfterPosting->hide();
    setWindowTitle(QStringLiteral("Rezervacija br.%1 - %2").arg(broj).arg(kupac));
}

// For a new reservation the check of the typed date is the whole work, since the date is written
// with the posting. In a correction each leaving of the field writes the date at once, with no
// separate save.
void ReservationWindow::dateLeft()
{
    const QDate datum = kit::checkDocumentDate(this, dateEdit);
    if (!isCorrection())
        return;
    try {
        kit::BusyCursor busy;
        const ProgramState &s = state();
        promijeniDatumRezervacije(database(), s.SifraSkladista, s.GodinaKnjizenja, numberEdit->text().toInt(), datum);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ReservationWindow::enterLines()
{
    dateEdit->setEnabled(false);
    std::optional<QString> refusal;
    try {
        refusal = ProvjeriRezervaciju(database(), customerCombo->boundValue(), conditionCombo->boundValue());
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    if (refusal) {
        kit::inform(this, *refusal);
        return;
    }
    const ProgramState &s = state();
    // The dialog gets the number and the condition as they stand now. It is modal and may write
    // several lines, so the signal, not the return of exec(), is what refreshes the grid after
    // each one.
    ReservationLineDialog dialog(
        s.SifraSkladista, s.GodinaKnjizenja, numberEdit->text().toInt(), conditionCombo->boundValue().toInt(), this);
    connect(&dialog, &ReservationLineDialog::lineWritten, this, &ReservationWindow::linesAdded);
    dialog.exec();
}

void ReservationWindow::deleteCurrentLine()
{
    // With no current cell the index is invalid and its row is -1, which is the case the button
    // has to catch; the Delete key has tested it before.
    const int row = linesGrid->currentIndex().row();
    if (row < 0) {
        kit::inform(this, QStringLiteral("Nema označenog artikla za brisanje."));
        return;
    }
    // Reads a cell of the chosen row by column name from the model, because the key columns are
    // not among those the grid was given to show.
    const auto value = [&](const char *column) {
        return lineRows->index(row, kit::columnNamed(lineRows, QLatin1String(column))).data().toInt();
    };
    try {
        obrisiPrivremenuStavkuRezervacije(
            database(), state().MultiuserSifra, value("SKLADISTE"), value("GODINA"), value("SIFRA_ARTIKLA"));
        readLines();
    } catch (const Error &) {
        // A line gone already needs no deleting.
    }
}

void ReservationWindow::post()
{
    const ProgramState &s = state();
    int broj = 0;
    try {
        kit::BusyCursor busy;
        // The values follow the field order of NovaRezervacija. Customer and condition are both
        // QVariant, so swapping them would still compile. The number goes in as text because
        // KnjiziRezervaciju does the checking.
        broj = KnjiziRezervaciju(database(),
            { s.SifraSkladista, s.GodinaKnjizenja, numberEdit->text(), core::parseDate(dateEdit->text()),
                customerCombo->boundValue(), conditionCombo->boundValue(), s.MultiuserSifra });
    } catch (const core::PostingError &failure) {
        kit::showPostingError(this, failure);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    } catch (const Error &error) {
        // A number refused before the transaction arrives here, a failed posting in the handler
        // above. Both return before close(), so the window stays open with its lines and the
        // posting can be tried again.
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    if (printAfterPosting->isChecked())
        reports::IspisRezervacije(s.SifraSkladista, broj, 1);
    // The field may hold 12 while 12 was taken meanwhile and the posting returned 13; 12 and 13
    // differ, so the user is told 13. The print above uses the returned number for the same
    // reason.
    if (numberEdit->text().trimmed().toInt() != broj)
        kit::inform(this, QStringLiteral("Rezervacija je proknjižena pod brojem %1").arg(broj));
    close();
}

void ReservationWindow::print()
{
    reports::IspisRezervacije(state().SifraSkladista, numberEdit->text().toInt(), 0);
}

void ReservationWindow::newCustomer()
{
    masterdata::NewPartnerDialog dialog(this);
    const QVariant added = dialog.addRow();
    // Taken before the list is read again, since the new rows replace those the choice was made
    // from.
    const QString chosen = customerCombo->boundText();
    try {
        bind(customers, isCorrection() ? everyPartnerSql() : core::customerListSql());
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // A correction keeps its customer; a cancelled dialog keeps the choice.
    if (!isCorrection() && added.isValid())
        chooseRow(*customerCombo, { added.toInt(), dialog.addedName() });
    else
        customerCombo->setBoundValue(chosen);
}

void ReservationWindow::newCondition()
{
    masterdata::NewSalesConditionDialog dialog(this);
    // The result is not used: a new condition is added to the list but not chosen, unlike a new
    // customer.
    dialog.addRow();
    const QString chosen = conditionCombo->boundText();
    try {
        bind(conditions, core::salesConditionListSql());
        conditionCombo->setBoundValue(chosen);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// A date field without the focus has been left already, and dateLeft ran then; the focus test
// keeps the same date from being written twice.
void ReservationWindow::closeEvent(QCloseEvent *event)
{
    // A date just typed is stored before a posted reservation's window goes.
    if (isCorrection() && dateEdit->hasFocus())
        dateLeft();
    kit::DocumentWindow::closeEvent(event);
}

void ZapocniRezervaciju()
{
    // The functions capture nothing and read state() when they run, so they follow the warehouse,
    // year and multiuser code of that moment. The cast holds because the window comes from the
    // creating function in this same list.
    stock::zapocniDokument(
        { QStringLiteral(" Knjiženje rezervacije"), QStringLiteral("Form94"), [] { return new ReservationWindow; },
            [](db::Database &db) {
                core::ObrisiPrivremene(db, core::PrivremeneStavke::Rezervacije, state().MultiuserSifra);
            },
            [](kit::DocumentWindow &w) { static_cast<ReservationWindow &>(w).bindNew(); },
            [](db::Database &db) { return NoviBrojRezervacije(db, state().SifraSkladista, state().GodinaKnjizenja); } },
        {});
}

} // namespace velto::sales
