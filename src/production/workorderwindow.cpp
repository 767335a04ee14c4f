/*
 * Shows an order being entered from rows marked with two codes of the program state, one for its
 * products and one for its materials and costs. Loading a stored order or deleting a product ends
 * in OsvjeziRadniNalog, which reads the grids again under those codes. workOrder() gathers the
 * header from the widgets at the moment it is called, and posting and deletion hand the result to
 * the functions that work on the database. A window opened for correction shows a posted order
 * instead, so it offers no stored orders, prints by number and closes without a question.
 */
#include "production/workorderwindow.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "production/billwindow.h"
#include "production/opendocumentpicker.h"
#include "production/unfinishedworkorders.h"
#include "production/workorderproductdialog.h"
#include "production/workorders.h"
#include "reports/prints/workorderprints.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>


namespace velto::production {

namespace {

// The one parameter is MultiuserSifra, which keeps rows written to the same temporary table under
// other codes out of the grid. The inner join drops a row whose SIFRA_ARTIKLA has no match in
// ARTIKLI.
const QString materialsOfWorkOrder
    = QStringLiteral("SELECT ARTIKLI.NAZIV AS artikal, ARTIKLI.OPIS AS \"šifra\", S.KOLICINA AS \"količina\", "
                     "S.NABAVNA_CIJENA AS \"nabavna cijena\", S.NABAVNA_VRIJEDNOST AS \"nabavna vrijednost\", "
                     "S.PRODAJNA_CIJENA AS \"prodajna cijena\", S.PRODAJNA_VRIJEDNOST AS \"prodajna vrijednost\" "
                     "FROM STAVKE_RADNIH_NALOGA_PRIVREMENO S INNER JOIN ARTIKLI ON S.SIFRA_ARTIKLA = ARTIKLI.SIFRA "
                     "WHERE S.Multiuser_sifra = ?");
// Needs no join, because a cost row carries its own description in OPIS. It takes the same code as
// the materials query.
const QString costsOfWorkOrder
    = QStringLiteral("SELECT OPIS AS opis, KOLICINA AS \"količina\", CIJENA AS \"cijena troška\", "
                     "VRIJEDNOST AS \"vrijednost troška\" FROM STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO "
                     "WHERE Multiuser_sifra = ?");

} // namespace

WorkOrderWindow::WorkOrderWindow(QWidget *parent)
    : OrderWindow(QStringLiteral("Form57"), QStringLiteral("Radni nalog"), QStringLiteral("Radni nalog br. :"),
          radniNalog(), parent)
    , descriptionEdit(kit::lineEdit(this, "Text2", "Upišite opis radnog naloga"))
    , newWarehouseButton(kit::button(this, "Command3", "...", "Ovdje kliknite za upis novog skladišta"))
    , entryButton(kit::button(this, "Command2", "Upis", "Ovdje kliknite za upis stavki radnog naloga"))
    , postButton(kit::button(this, "Command1", "Proknjiži", "Ovdje kliknite za knjiženje radnog naloga"))
    , deleteButton(kit::button(this, "Command6", "Brisanje", "Ovdje kliknite za brisanje stavke radnog naloga"))
    , printButton(kit::button(this, "Command4", "Ispis", "Ovdje kliknite za ispis radnog naloga"))
    , billsButton(
          kit::button(this, "Command5", "Sastavnice", "Ovdje kliknite za formiranje sastavnica gotovih proizvoda"))
    , printCheck(kit::checkBox(this, "Check1", " Ispis dokumenta",
          "Ovdje kliknite za ispis radnog naloga odmah nakon proknjižavanja"))
    , loadButton(kit::button(this, "Command7", "Učitaj otvoreni dokument"))
{
    // Posting stays off until OsvjeziRadniNalog has run once, so a window just opened has nothing
    // to post.
    postButton->setEnabled(false);
    // Hidden until offerStoredOrders finds something to load.
    loadButton->hide();
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label4", "Opis :"), 0.78, 0.02, 0.05)
        .place(descriptionEdit, 0.83, 0.02, 0.15)
        .place(newWarehouseButton, 0.41, 0.02, 0.03)
        .place(printCheck, 0.02, 0.93, 0.13)
        .place(billsButton, 0.16, 0.93, 0.15)
        .place(printButton, 0.32, 0.93, 0.15)
        .place(deleteButton, 0.49, 0.93, 0.15)
        .place(entryButton, 0.66, 0.93, 0.15)
        .place(postButton, 0.83, 0.93, 0.15)
        .place(loadButton, 0.66, 0.67, 0.32);
    auto *destination = destinationCombo();
    kit::setTabOrder({ dateField(), descriptionEdit, destination, entryButton, postButton, printCheck, printButton,
        billsButton, numberField() });
    followHeader(descriptionEdit, entryButton);
    connect(entryButton, &QPushButton::clicked, this, &WorkOrderWindow::enterProduct);
    connect(postButton, &QPushButton::clicked, this, &WorkOrderWindow::post);
    connect(printButton, &QPushButton::clicked, this, &WorkOrderWindow::print);
    connect(deleteButton, &QPushButton::clicked, this, &WorkOrderWindow::deleteProduct);
    connect(loadButton, &QPushButton::clicked, this, &WorkOrderWindow::loadStoredOrder);
    // The one bills-of-materials window, left open beside the order: a bill
    // changed there serves the next product entered.
    connect(billsButton, &QPushButton::clicked, this, [] {
        BillWindow::open();
        kit::setStatusText(QStringLiteral(" Sastavnice za radni nalog"));
    });
    offerNewWarehouse(newWarehouseButton);
}

WorkOrderWindow *WorkOrderWindow::otvoriZaIspravak(int broj)
{
    // The downcast rests on the factory passed here, which makes a WorkOrderWindow. A null result
    // passes through the cast as null.
    return static_cast<WorkOrderWindow *>(openForCorrection(broj, [] { return new WorkOrderWindow; }));
}

OrderWindow::PostedOrder WorkOrderWindow::postedOrder()
{
    // These are not the _PRIVREMENO tables that showLines reads, since a correction works on an
    // order already posted.
    return { QStringLiteral("STAVKE_RADNOG_NALOGA"), { 2, 3 }, QStringLiteral("STAVKE_RADNOG_NALOGA_TROSKOVI"),
        QStringLiteral("Radni nalog br.%1 - %2"), descriptionEdit, { postButton, entryButton, deleteButton },
        { billsButton, printCheck, newWarehouseButton } };
}

NewWorkOrder WorkOrderWindow::workOrder() const
{
    NewWorkOrder order;
    fillOrder(order, descriptionEdit, state().MultiuserSifraProizvodnje);
    // Carries the number of the stored order this one was loaded from, or 0 for an order begun in
    // the window, so that the posting function receives it with the header.
    order.otvoreniBroj = m_ucitaniBroj;
    return order;
}

void WorkOrderWindow::showLines()
{
    // Both reads use MultiuserSifra, while the products are read under MultiuserSifraProizvodnje.
    // Errors are not caught here; OsvjeziRadniNalog catches them for its own call, and another
    // caller has to do the same.
    bind(consumedLines(), materialsOfWorkOrder, { state().MultiuserSifra });
    bind(costLines(), costsOfWorkOrder, { state().MultiuserSifra });
}

void WorkOrderWindow::OsvjeziRadniNalog()
{
    try {
        // The products come first, and an error in any of the reads skips the ones after it.
        showProducts(state().MultiuserSifraProizvodnje, state().VidljiveNabavneCijene);
        showLines();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    postButton->setEnabled(true);
}

void WorkOrderWindow::offerStoredOrders()
{
    try {
        // The correction test stands first, so a correction window does not query the store at
        // all.
        loadButton->setVisible(!isCorrection()
            && ImaOtvorenihDokumenata(database(), state().SifraSkladista, state().GodinaKnjizenja, otvoreniRadniNalog));
    } catch (const Error &) {
        // A failed check shows no message: the order can still be entered without the offer, so
        // the button just stays away.
        loadButton->hide();
    }
}

void WorkOrderWindow::loadStoredOrder()
{
    const ProgramState &s = state();
    OpenDocumentPicker picker(database(), this);
    picker.Skladiste = s.SifraSkladista;
    picker.Godina = s.GodinaKnjizenja;
    picker.setDokument(otvoreniRadniNalog);
    // 0 stands for nothing picked. The dialog's result code is not looked at, so the number has to
    // be cleared before exec() for a cancelled choice to be told from a real one.
    picker.Broj = 0;
    picker.exec();
    if (picker.Broj != 0)
        UcitajOtvoreniDokument(s.SifraSkladista, s.GodinaKnjizenja, picker.Broj);
}

void WorkOrderWindow::UcitajOtvoreniDokument(int skladiste, int godina, int broj)
{
    const ProgramState &s = state();
    StoredWorkOrderHeader header;
    try {
        kit::BusyCursor busy;
        // The header is read before a single widget is changed, so a failure leaves the window as
        // it was. Both codes are passed along because OsvjeziRadniNalog below reads the grids
        // under them.
        header = UcitajOtvoreniRadniNalog(
            database(), skladiste, godina, broj, s.MultiuserSifra, s.MultiuserSifraProizvodnje);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    numberField()->setText(QString::number(header.broj));
    dateField()->setText(core::formatDate(header.datum));
    descriptionEdit->setText(header.opis);
    auto *destination = destinationCombo();
    destination->setBoundValue(header.odrediste);
    OsvjeziRadniNalog();
    // From here on workOrder() reports this number as otvoreniBroj.
    m_ucitaniBroj = header.broj;
}

void WorkOrderWindow::enterProduct()
{
    // The number is locked from the first attempt at entry, also when one of the checks below ends
    // it.
    numberField()->setEnabled(false);
    // A destination of 0 means that none has been chosen. The whole order is built just to read
    // this, in the same way as for posting.
    if (workOrder().odrediste == 0) {
        kit::inform(this, nijeIzabranoOdrediste);
        return;
    }
    // A description of 255 characters passes and one of 256 is refused. QString counts UTF-16
    // units, so letters such as š and č count as one.
    if (descriptionEdit->text().size() > 255) {
        kit::inform(this, QStringLiteral("Opis je duži od 255 znakova !"));
        return;
    }
    WorkOrderProductDialog dialog(*this);
    dialog.exec();
}

void WorkOrderWindow::post()
{
    // Taken once, so finishPosting gets the very order that was posted and not one read again from
    // the widgets.
    const NewWorkOrder order = workOrder();
    int broj = 0;
    try {
        kit::BusyCursor busy;
        broj = ProknjiziRadniNalog(database(), order);
    } catch (const Error &error) {
        // The return keeps finishPosting from running for an order that has no posted number; the
        // window stays open with its entries.
        kit::showFailedPosting(this, error);
        return;
    }
    // The print function is passed as a pointer together with the check box, so the choice to
    // print at once is settled after the posting.
    finishPosting(order, broj, printCheck, &reports::IspisRadnogNaloga,
        QStringLiteral("Radni nalog je proknjižen pod brojem "));
}

void WorkOrderWindow::print()
{
    kit::BusyCursor busy;
    // An order still being entered has no posted number to print by, so it goes to a report of its
    // own. A posted one is found by warehouse and the number in its field.
    if (!isCorrection()) {
        reports::IspisRadnogNalogaUIzradi(0);
        return;
    }
    const ProgramState &s = state();
    const int broj = numberField()->text().toInt();
    reports::IspisRadnogNaloga(s.SifraSkladista, broj, 0);
    printProductsNote(broj);
}

void WorkOrderWindow::deleteProduct()
{
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati stavku ?")))
        return;
    const int row = productGrid()->currentIndex().row();
    try {
        // With no current cell the row is -1. Throwing here sends the message through the same
        // catch as a database error, and no deletion is tried.
        if (row < 0)
            throw Error(QStringLiteral("Nema označenog artikla za brisanje."));
        kit::BusyCursor busy;
        // The article code is taken from the model's SIFRA column at the selected row, so the
        // products query has to keep a column of that name.
        ObrisiProizvod(database(), workOrder(), products()->record(row).value(QStringLiteral("SIFRA")).toInt());
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // Stands outside the try because the refresh reports its own errors, and is reached only after
    // a deletion that succeeded.
    OsvjeziRadniNalog();
}

void WorkOrderWindow::closeEvent(QCloseEvent *event)
{
    // Comes first so that a description still being typed is not lost when the window closes
    // without its field having been left.
    saveWhatIsBeingTyped(descriptionEdit);
    // A correction has no temporary lines to give up, and while Knjizenje() holds the window
    // closes without asking.
    if (!isCorrection() && !Knjizenje()) {
        if (!kit::ask(this, QStringLiteral("Želite li odustati od radnog naloga ?"))) {
            // Ignoring the event is what keeps the window open when the user decides to go on.
            event->ignore();
            return;
        }
        try {
            // Clears the lines under both codes. An error is shown but does not hold the window
            // open, because the closing goes on below.
            OdustaniOdRadnogNaloga(database(), state().MultiuserSifra, state().MultiuserSifraProizvodnje);
        } catch (const Error &error) {
            kit::showError(this, error);
        }
    }
    OrderWindow::closeEvent(event);
}

} // namespace velto::production
