/*
 * Shows the entries of the book chosen in bookCombo and leaves the linking of entries and payments
 * to the base class. start reads the books and picks book 1, bindBook builds a fresh rows model
 * for the chosen book, and sortBy reorders that same model; both pass it to showInvoices, which
 * brings the payments along. The current entry is named by its year, book and number, both for
 * reading its payments and for entering a new one.
 */
#include "ledgers/incominginvoicepaymentswindow.h"

#include "db/catalog.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/tablemodel.h"
#include "kit/boundcolumns.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "ledgers/incominginvoicepaymentdialog.h"
#include "ledgers/supplierpayments.h"
#include "reports/limits/invoicebooklimitsdialog.h"
#include "reports/prints/paymentorderprint.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QPushButton>
#include <QSqlError>
#include <QSqlQueryModel>

namespace velto::ledgers {

namespace {

// Also ends the other orders made in sortBy, so that rows with equal values keep a fixed sequence.
const QString entryOrder = QStringLiteral("GODINA, RBR");

} // namespace

IncomingInvoicePaymentsWindow::IncomingInvoicePaymentsWindow(QWidget *parent)
    : IncomingInvoicePaymentsBase(parent)
    , bookCombo(kit::boundCombo(this, "DBCombo1", "Izaberite knjigu URA"))
    , printButton(kit::button(this, "Command3", "Virmani", "Kliknite ovdje za ispis virmana"))
    , m_books(new QSqlQueryModel(this))
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form78"));
    setWindowTitle(QStringLiteral("Plaćanja ulaznih računa"));
    // URA has no column here, yet the model must deliver it: paymentsOfInvoice and enterPayment
    // read it through invoiceValue.
    invoiceGrid->setColumns({ kit::wholeColumn("GODINA", "Godina"), kit::wholeColumn("RBR", "Rbr"),
        kit::textColumn("BROJ", "Broj"), kit::nameColumn("Dobavljač", "Dobavljač"), kit::dateColumn("DATUM", "Datum"),
        kit::dateColumn("Dospijeće", "Dospijeće"), kit::amountColumn("IZNOS", "Iznos"),
        kit::textColumn("Tip računa", "Tip računa") });
    (new kit::Proportions(this))
        ->place(bookCombo, 0.01, 0.01, 0.685)
        .place(kit::label(this, "Label1", "Ulazni računi"), 0.01, 0.05, 0.685)
        .place(invoiceGrid, 0.01, 0.08, 0.685, 0.83)
        .place(kit::label(this, "Label2", "Plaćanja"), 0.705, 0.01, 0.285)
        .place(paymentGrid, 0.705, 0.05, 0.285, 0.86)
        .place(printButton, 0.01, 0.94, 0.15)
        .place(deleteButton, 0.68, 0.94, 0.15)
        .place(newButton, 0.84, 0.94, 0.15);
    connect(invoiceGrid, &kit::BoundGrid::headerClicked, this, &IncomingInvoicePaymentsWindow::sortBy);
    // activated comes from the user's choice, not from a value set in code, so start has to call
    // bindBook itself.
    connect(bookCombo, &QComboBox::activated, this, [this] {
        kit::BusyCursor busy;
        bindBook();
    });
    connect(printButton, &QPushButton::clicked, this, &IncomingInvoicePaymentsWindow::printOrders);
    start();
}

// This body runs before the base class is destroyed, while its m_db still exists; m_books, a child
// object, would otherwise outlive the connection.
IncomingInvoicePaymentsWindow::~IncomingInvoicePaymentsWindow()
{
    // The rows go before the connection they were read on.
    delete m_rows;
    m_books->clear();
}

void IncomingInvoicePaymentsWindow::open()
{
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form78"), &IncomingInvoicePaymentsWindow::start);
}

void IncomingInvoicePaymentsWindow::start()
{
    if (!database())
        return;
    try {
        kit::showRows(m_books,
            database()->select(QStringLiteral("SELECT SIFRA, NAZIV FROM KNJIGE_URA ORDER BY ")
                + db::croatianKey(QStringLiteral("NAZIV"))));
        // A later start refills the same m_books, so the combo is bound just once.
        if (bookCombo->model() != m_books)
            bookCombo->bind(m_books, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        bookCombo->setBoundValue(1);
        bindBook();
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

int IncomingInvoicePaymentsWindow::ura() const
{
    return bookCombo->boundValue().toInt();
}

void IncomingInvoicePaymentsWindow::bindBook()
{
    if (!database())
        return;
    try {
        // Built and selected apart from the rows on show, so the grid keeps the former book until
        // the new one has been read. Each new model begins in entryOrder: a sort chosen by a
        // header does not carry over to another book.
        auto *rows = new db::SelectedTableRows(
            this, database()->connection(), QStringLiteral("URA = ?"), { ura() }, entryOrder);
        rows->setTable(db::modelTableName(database()->connection(), QStringLiteral("Query ulazni računi s iznosima")));
        if (!rows->select()) {
            // Taken before rows is deleted, as the error belongs to it.
            const QString detail = rows->lastError().text();
            delete rows;
            throw db::DbError(QStringLiteral("Plaćanja ulaznih računa se ne mogu pročitati."), detail);
        }
        // The grid must move to the new model before the old one is deleted. The payments read
        // inside this call are already those of the new book, because invoiceValue goes by the
        // grid's model and not by m_rows.
        showInvoices(rows);
        delete m_rows;
        m_rows = rows;
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

void IncomingInvoicePaymentsWindow::sortBy(int column)
{
    if (!m_rows || !invoiceGrid->isColumnVisible(column))
        return;
    const QString name = kit::columnName(m_rows, column);
    const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');
    // A click on IZNOS orders by "IZNOS", GODINA, RBR, so equal amounts stand by year and number.
    // The quotes are needed for names with a space, such as Tip računa. No direction is kept: a
    // second click on the same header gives the same order.
    if (name.compare(u"GODINA", Qt::CaseInsensitive) == 0)
        m_rows->setOrder(entryOrder);
    else if (name.compare(u"Dobavljač", Qt::CaseInsensitive) == 0)
        m_rows->setOrder(db::croatianKey(quoted) + QStringLiteral(", ") + entryOrder);
    else
        m_rows->setOrder(quoted + QStringLiteral(", ") + entryOrder);
    kit::BusyCursor busy;
    // A header click says nothing; the rows stay as they were read.
    if (m_rows->select())
        showInvoices(m_rows);
}

IncomingInvoicePaymentsBase::Payments IncomingInvoicePaymentsWindow::paymentsOfInvoice() const
{
    // The values stand in the order of the ? marks: entry 15 of book 1 in 2024 binds 2024, 1, 15.
    // RBR of the entry is matched with "Redni broj knjige UFA" of the payment.
    return { QStringLiteral("PLACANJA"), QStringLiteral("GODINA = ? AND URA = ? AND \"Redni broj knjige UFA\" = ?"),
        { invoiceValue(QStringLiteral("GODINA")), invoiceValue(QStringLiteral("URA")),
            invoiceValue(QStringLiteral("RBR")) } };
}

void IncomingInvoicePaymentsWindow::enterPayment()
{
    // Without a current entry invoiceValue throws before the dialog is built, and the base shows
    // the error. The result of exec is not needed, since the base reads the payments again whether
    // one was written or not.
    IncomingInvoicePaymentDialog dialog(*database(), invoiceValue(QStringLiteral("URA")).toInt(),
        invoiceValue(QStringLiteral("GODINA")).toInt(), invoiceValue(QStringLiteral("RBR")).toInt(),
        invoiceValue(QStringLiteral("BROJ")).toString(), this);
    dialog.exec();
}

void IncomingInvoicePaymentsWindow::deletePayment(int sifra, bool asked)
{
    ObrisiPlacanjeUlaznogRacuna(*database(), sifra, asked);
}

void IncomingInvoicePaymentsWindow::printOrders()
{
    if (!database())
        return;
    reports::BookNumbers numbers;
    numbers.knjiga = ura();
    // Without limits nothing is printed.
    if (const std::optional<reports::InvoiceBookLimits> limits
        = reports::InvoiceBookLimitsDialog::ask(reports::InvoiceBook::Incoming, numbers, this))
        reports::IspisVirmanaOdDo(*limits);
}

} // namespace velto::ledgers
