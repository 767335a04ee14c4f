/*
 * Runs the register where invoices of a book are paid and their closings removed. Control passes
 * downwards: choosing a book reads its invoices, and a change of the current invoice reads its
 * closings. The invoice grid switches between a paged model for the first order and a second model
 * for a sorted one, so rows must be taken from the model the grid shows. The key of the current
 * invoice is not stored but built anew from the current row and the chosen book for each action.
 */
#include "ledgers/outgoinginvoicepaymentswindow.h"

#include "core/firstlastnumbers.h"
#include "core/saleslists.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcolumns.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/captioned.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/pagedrows.h"
#include "kit/proportions.h"
#include "ledgers/outgoinginvoicepaymentdialog.h"
#include "ledgers/outgoinginvoicepayments.h"
#include "reports/limits/invoicebooklimitsdialog.h"
#include "reports/limits/reportlimitsdialog.h"
#include "reports/prints/paymentorderprint.h"
#include "reports/prints/retailinvoicerange.h"
#include "sales/correction/documentcorrection.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QPushButton>
#include <QSqlError>
#include <QSqlQueryModel>

namespace velto::ledgers {

namespace {

const QString noClosingMessage = QStringLiteral("Nema označene stavke plaćanja za brisanje.");

// QSqlQueryModel reports a failed query only through lastError(), so the failure is turned into an
// exception here for the callers' catch blocks to handle.
void readInto(QSqlQueryModel *model, QSqlQuery &&rows)
{
    model->setQuery(std::move(rows));
    if (model->lastError().isValid())
        throw db::DbError(QStringLiteral("Podaci se ne mogu pročitati."), model->lastError().text());
}

// Looking the column up by name frees callers from the order of the SELECT and also reaches
// columns the grid does not show, such as SifraSkladista and Red.
QVariant valueAt(const QAbstractItemModel *model, int row, const QString &column)
{
    return model->index(row, kit::columnNamed(model, column)).data();
}

} // namespace

OutgoingInvoicePaymentsWindow::OutgoingInvoicePaymentsWindow(QWidget *parent)
    : QWidget(parent)
    , bookCombo(kit::boundCombo(this, "DBCombo1"))
    , invoiceGrid(new kit::BoundGrid(this))
    , closingGrid(new kit::BoundGrid(this))
    , payButton(kit::button(this, "Command1", "Upis", "Kliknite ovdje za upis naplate izabranog računa"))
    , removeButton(kit::button(this, "Command2", "Brisanje"))
    , ordersButton(kit::button(this, "Command3", "Virmani", "Kliknite ovdje za ispis virmana za izlazne račune"))
    , slipsButton(kit::button(this, "Command4", "Uplatnice", "Kliknite ovdje za ispis uplatnica za izlazne račune"))
    , m_books(new QSqlQueryModel(this))
    , m_invoicePages(new kit::PagedRows(this))
    , m_invoices(new QSqlQueryModel(this))
    , m_closings(new QSqlQueryModel(this))
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form91"));
    setWindowTitle(QStringLiteral("Naplata izlaznih računa"));
    invoiceGrid->setObjectName(QStringLiteral("DBGrid1"));
    closingGrid->setObjectName(QStringLiteral("DBGrid2"));
    for (kit::BoundGrid *grid : { invoiceGrid, closingGrid }) {
        grid->setStyleSheet(QStringLiteral("QTableView { background-color: rgb(255, 255, 192); }"));
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        // Invoices go by their numbers, payments by their dates.
        grid->setRowNumbersShown(false);
    }
    invoiceGrid->setColumns({ kit::textColumn("Skladiste", "Skladište"), kit::wholeColumn("Godina", "Godina"),
        kit::wholeColumn("Broj", "Broj"), kit::nameColumn("Kupac", "Kupac"), kit::dateColumn("Datum", "Datum"),
        kit::dateColumn("Dospijeće", "Dospijeće"), kit::amountColumn("Iznos", "Iznos") });
    closingGrid->setColumns({ kit::dateColumn("Datum", "Datum"), kit::amountColumn("Iznos", "Iznos"),
        kit::textColumn("Vrsta plaćanja", "Vrsta plaćanja"), kit::nameColumn("Dokument", "Dokument") });
    closingGrid->setModel(m_closings);
    kit::fetchEarlierAtTop(invoiceGrid);

    (new kit::Proportions(this))
        ->place(bookCombo, 0.01, 0.01, 0.685)
        .place(kit::captioned(this, QStringLiteral("Izlazni računi"), invoiceGrid), 0.01, 0.08, 0.685, 0.83)
        .place(kit::captioned(this, QStringLiteral("Naplata"), closingGrid), 0.705, 0.01, 0.285, 0.9)
        .place(ordersButton, 0.01, 0.94, 0.15)
        .place(slipsButton, 0.17, 0.94, 0.15)
        .place(removeButton, 0.68, 0.94, 0.15)
        .place(payButton, 0.84, 0.94, 0.15);

    // The grid gets its model before anything is read, so the selection signal that loads the
    // closings is connected by the time start() makes the first invoice current.
    showInvoices(m_invoicePages);
    connect(invoiceGrid, &kit::BoundGrid::headerClicked, this, &OutgoingInvoicePaymentsWindow::sortBy);
    connect(invoiceGrid, &QAbstractItemView::doubleClicked, this, &OutgoingInvoicePaymentsWindow::openForCorrection);
    // Every choice in the list reads the book again, the same one too.
    connect(bookCombo, &QComboBox::activated, this, [this] { readInvoices(); });
    connect(payButton, &QPushButton::clicked, this, &OutgoingInvoicePaymentsWindow::pay);
    // The two ways of removing differ: the button removes only the closing and asks nothing, while
    // the Delete key in the closings also goes for the payment and asks first.
    connect(removeButton, &QPushButton::clicked, this, [this] { removeClosing(false); });
    kit::deleteKeyRuns(closingGrid, [this] { removeClosing(true); });
    connect(ordersButton, &QPushButton::clicked, this, &OutgoingInvoicePaymentsWindow::printOrders);
    connect(slipsButton, &QPushButton::clicked, this, &OutgoingInvoicePaymentsWindow::printSlips);
    // When the database cannot be opened, the error is shown and m_db stays empty. The window
    // still appears, and the methods that use m_db test it before reading or removing.
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(m_books, m_db->select(core::iraBookListSql()));
        bookCombo->bind(m_books, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    } catch (const Error &e) {
        kit::showError(this, e);
    }
    start();
}

// The models are children of the window and would be destroyed only in the base destructor, after
// m_db, so they are emptied here by hand.
OutgoingInvoicePaymentsWindow::~OutgoingInvoicePaymentsWindow()
{
    // The rows go before the connection they were read on.
    m_invoicePages->clear();
    for (QSqlQueryModel *model : { m_closings, m_invoices, m_books })
        model->clear();
}

// The factory runs only when a new window is needed, and made records that. A new window has
// already called start() in its constructor; one that was open is taken back to its starting book
// here, so neither reads twice.
void OutgoingInvoicePaymentsWindow::open()
{
    kit::BusyCursor busy;
    bool made = false;
    QWidget *window = showSingleChildWindow(QStringLiteral("Form91"), [&made] {
        made = true;
        return new OutgoingInvoicePaymentsWindow;
    });
    if (!made)
        if (auto *view = qobject_cast<OutgoingInvoicePaymentsWindow *>(window))
            view->start();
}

void OutgoingInvoicePaymentsWindow::start()
{
    // Qt emits activated only for a choice made by the user, so setting the book from code needs
    // the explicit read that follows.
    bookCombo->setBoundValue(1);
    readInvoices();
}

// An empty order reads the book by pages in its first order; any other reads the sorted query into
// m_invoices. A failure is shown only for the empty order. Without a connection or a chosen book
// nothing changes.
void OutgoingInvoicePaymentsWindow::readInvoices(const QString &order)
{
    const std::optional<int> ira = bookCombo->boundCode();
    if (!m_db || !ira)
        return;
    kit::BusyCursor busy;
    try {
        QAbstractItemModel *rows = m_invoicePages;
        if (order.isEmpty()) {
            m_invoicePages->read(*m_db, racuniKnjige(*ira));
        } else {
            readInto(m_invoices, racuniKnjigeSIznosima(*m_db, *ira, order));
            rows = m_invoices;
        }
        // Reached only when the read has succeeded, so a failed sort does not switch the grid to
        // the other model. It must come before setCurrentIndex, because the index belongs to these
        // rows and the signal that loads the closings comes from their selection model.
        showInvoices(rows);
        // The first invoice's closings follow as it becomes current; a book
        // without invoices shows none.
        invoiceGrid->setCurrentIndex(rows->index(0, kit::columnNamed(rows, QStringLiteral("Skladiste"))));
        if (rows->rowCount() == 0)
            m_closings->clear();
    } catch (const Error &e) {
        if (order.isEmpty())
            kit::showError(this, e);
    }
}

// Setting a model gives the view a new selection model without deleting the old one, so the old
// one is deleted here and the signal connected again. The early return for the same model keeps
// the connection single; a second one would read the closings twice for each change of row.
void OutgoingInvoicePaymentsWindow::showInvoices(QAbstractItemModel *rows)
{
    if (invoiceGrid->model() == rows)
        return;
    QItemSelectionModel *shown = invoiceGrid->selectionModel();
    invoiceGrid->setModel(rows);
    delete shown;
    connect(invoiceGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &OutgoingInvoicePaymentsWindow::readClosings);
}

void OutgoingInvoicePaymentsWindow::sortBy(int column)
{
    // A header click says nothing of a failure: the rows stay as read.
    const QString order = redoslijedRacuna(column);
    // An empty order must stop here, since readInvoices would take it as a request for the first,
    // paged order. Column 0 is such a case.
    if (!order.isEmpty())
        readInvoices(order);
}

// The warehouse, year and number come from the current row, but the book comes from the combo.
// Warehouse 2, year 2020 and number 15 under book 1 give the key 2, 1, 2020, 15. The result is
// empty when no row is current or no book is chosen.
std::optional<KljucRacuna> OutgoingInvoicePaymentsWindow::currentInvoice() const
{
    const QModelIndex current = invoiceGrid->currentIndex();
    const std::optional<int> ira = bookCombo->boundCode();
    if (!current.isValid() || !ira)
        return std::nullopt;
    const int row = current.row();
    const QAbstractItemModel *rows = invoiceGrid->model();
    return KljucRacuna { valueAt(rows, row, QStringLiteral("SifraSkladista")).toInt(), *ira,
        valueAt(rows, row, QStringLiteral("Godina")).toInt(), valueAt(rows, row, QStringLiteral("Broj")).toInt() };
}

// The throwing form of currentInvoice(), for actions of the user that must answer with a message;
// readClosings uses the silent one.
KljucRacuna OutgoingInvoicePaymentsWindow::chosenInvoice() const
{
    const std::optional<KljucRacuna> racun = currentInvoice();
    if (!racun)
        throw Error(noInvoiceChosenMessage);
    return *racun;
}

// Runs on every change of the current invoice and directly after a payment or a removal. With no
// current invoice it leaves the closings alone, which is why readInvoices clears them itself for
// an empty book.
void OutgoingInvoicePaymentsWindow::readClosings()
{
    const std::optional<KljucRacuna> racun = currentInvoice();
    if (!m_db || !racun)
        return;
    kit::BusyCursor busy;
    try {
        readInto(m_closings, zatvaranjaRacuna(*m_db, *racun));
        closingGrid->setCurrentIndex(m_closings->index(0, kit::columnNamed(m_closings, QStringLiteral("Datum"))));
    } catch (const Error &) {
        // The closings shown stay as they were read.
    }
}

void OutgoingInvoicePaymentsWindow::pay()
{
    try {
        // The result is not used: the closings are read again even after a cancelled dialog. The
        // dialog writes over its own connection, so this window sees a new payment only by
        // reading.
        upisiNaplatuRacuna(this, chosenInvoice());
        readClosings();
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

void OutgoingInvoicePaymentsWindow::removeClosing(bool withPayment)
{
    const QModelIndex current = closingGrid->currentIndex();
    const std::optional<KljucRacuna> racun = currentInvoice();
    if (!m_db || !racun || !current.isValid()) {
        kit::inform(this, noClosingMessage);
        return;
    }
    if (withPayment && !kit::ask(this, QStringLiteral("Želite li izbrisati plaćanje ?")))
        return;
    try {
        // Declared inside the try block so that the busy cursor is gone before the catch block
        // shows its message.
        kit::BusyCursor busy;
        const ProgramState &s = state();
        // The row is named by both its identity and its payment, read from the closings shown. The
        // year passed is the posting year, not that of the invoice, which is already in the key.
        ObrisiNaplatu(*m_db, *racun, valueAt(m_closings, current.row(), QStringLiteral("Red")),
            valueAt(m_closings, current.row(), QStringLiteral("Sifra uplate")), withPayment, s.GodinaKnjizenja,
            s.FormatBrojeva);
    } catch (const Error &e) {
        kit::showError(this, e);
    }
    // Read after a failure too, so the list is brought up to date whatever the outcome.
    readClosings();
}

// Works on the current row of the invoice grid; with none, chosenInvoice() throws and the message
// is shown instead.
void OutgoingInvoicePaymentsWindow::openForCorrection()
{
    try {
        const KljucRacuna racun = chosenInvoice();
        sales::OtvoriRacunZaIspravak(racun.skladiste, racun.ira, racun.godina, racun.broj, core::SalesDocument::Racun);
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

void OutgoingInvoicePaymentsWindow::printOrders()
{
    const ProgramState &s = state();
    try {
        // Declared outside the inner block so that the limits outlive the local connection, which
        // stays open while the dialog is shown and closes before printing starts. An empty value
        // ends the method without printing.
        std::optional<reports::InvoiceBookLimits> limits;
        {
            db::Database db(s.PutanjaBaze);
            const QString vrsta = QStringLiteral("Veleprodajni račun");
            // The proposed numbers are the first and last of this document kind for the warehouse
            // and posting year of the program state; the invoice current in the grid plays no
            // part.
            limits = reports::InvoiceBookLimitsDialog::ask(reports::InvoiceBook::Outgoing,
                { reports::BookNumbers::Preset::Given,
                    core::PrviBrojDokumenta(db, s.SifraSkladista, s.GodinaKnjizenja, vrsta),
                    core::ZadnjiBrojDokumenta(db, s.SifraSkladista, s.GodinaKnjizenja, vrsta) },
                this);
        }
        if (!limits)
            return;
        reports::IspisVirmanaIzlaznihRacuna({ s.SifraSkladista, limits->knjiga, s.GodinaKnjizenja, limits->brojOd,
            limits->brojDo, limits->datumOdCR, limits->datumDoCR });
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

void OutgoingInvoicePaymentsWindow::printSlips()
{
    try {
        reports::ReportLimitsDialog dialog(this);
        // The range is filled in before the dialog is run, so the user starts from a proposal.
        reports::fillRetailInvoiceRange(dialog);
        dialog.exec();
        // The outcome is taken from accepted() and not from the result of exec(); when it is
        // empty, nothing is printed.
        const std::optional<reports::LimitDialog::Limits> limits = dialog.accepted();
        if (!limits)
            return;
        const ProgramState &s = state();
        // Here the dates still have to pass through datumCR, whereas the limits in printOrders
        // already carry them in that form.
        reports::IspisUplatnicaIzlaznihRacuna({ s.SifraSkladista, 0, s.GodinaKnjizenja, limits->brojOd,
            limits->brojDo, reports::datumCR(limits->datumOd), reports::datumCR(limits->datumDo) });
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

} // namespace velto::ledgers
