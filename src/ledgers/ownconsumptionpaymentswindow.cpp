/*
 * Lists the invoices for own consumption and fits their payments into the payments window shared
 * with other incoming invoices. readInvoices fills the invoice grid, both from the constructor and
 * through open. The overrides tell the base which table and condition hold the payments, and how
 * one is entered or deleted; the invoice is found by the Rbr that the list selects.
 */
#include "ledgers/ownconsumptionpaymentswindow.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "ledgers/ownconsumptionpaymentdialog.h"
#include "ledgers/ownconsumptionpayments.h"
#include "state/childwindows.h"

#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::ledgers {

OwnConsumptionPaymentsWindow::OwnConsumptionPaymentsWindow(QWidget *parent)
    : IncomingInvoicePaymentsBase(parent)
    , m_invoices(new QSqlQueryModel(this))
{
    kit::BusyCursor busy;
    // open looks for the window under this same name, so the two must change together.
    setObjectName(QStringLiteral("Form81"));
    setWindowTitle(QStringLiteral("Plaćanja ulaznih računa za vlastitu potrošnju"));
    // The names bind to the columns of the SELECT in readInvoices.
    invoiceGrid->setColumns({ kit::wholeColumn("Rbr", "Rbr"), kit::textColumn("Broj", "Broj"),
        kit::nameColumn("Dobavljač", "Dobavljač"), kit::dateColumn("Datum", "Datum"),
        kit::amountColumn("Iznos", "Iznos") });
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Ulazni računi za vlastitu potrošnju"), 0.01, 0.01, 0.685)
        .place(invoiceGrid, 0.01, 0.05, 0.685, 0.86)
        .place(kit::label(this, "Label2", "Plaćanja"), 0.705, 0.01, 0.285)
        .place(paymentGrid, 0.705, 0.05, 0.285, 0.86)
        .place(deleteButton, 0.68, 0.94, 0.15)
        .place(newButton, 0.84, 0.94, 0.15);
    readInvoices();
}

OwnConsumptionPaymentsWindow::~OwnConsumptionPaymentsWindow()
{
    // The rows go before the connection they were read on.
    m_invoices->clear();
}

void OwnConsumptionPaymentsWindow::open()
{
    kit::setStatusText(QStringLiteral(" Plaćanja ulaznih računa za vlastitu potrošnju"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form81"), &OwnConsumptionPaymentsWindow::readInvoices);
}

void OwnConsumptionPaymentsWindow::readInvoices()
{
    if (!database())
        return;
    try {
        const QString sql = QStringLiteral("SELECT Rbr, Broj, \"Dobavljač\", Datum, Iznos "
                                           "FROM \"Query ulazni računi za vlastitu potrošnju\" ORDER BY Rbr");
        // A failing select throws before showRows is entered, so the model keeps the rows it had.
        kit::showRows(m_invoices, database()->select(sql), sql);
        showInvoices(m_invoices);
    } catch (const Error &e) {
        // The error ends here as a message, because the constructor calls this too and an
        // exception leaving it would leave no window.
        kit::showError(this, e);
    }
}

IncomingInvoicePaymentsBase::Payments OwnConsumptionPaymentsWindow::paymentsOfInvoice() const
{
    // One placeholder, one value: the condition and the list must keep the same count.
    return { QStringLiteral("PLACANJA_VP"), QStringLiteral("\"Redni broj knjige UFA VP\" = ?"),
        { invoiceValue(QStringLiteral("Rbr")) } };
}

void OwnConsumptionPaymentsWindow::enterPayment()
{
    OwnConsumptionPaymentDialog dialog(*database(), invoiceValue(QStringLiteral("Rbr")).toInt(),
        invoiceValue(QStringLiteral("Broj")).toString(), this);
    dialog.exec();
}

// The flag is not used, as the payment is a single row of PLACANJA_VP and is deleted the same way
// in either case.
void OwnConsumptionPaymentsWindow::deletePayment(int sifra, bool)
{
    ObrisiPlacanjeZaVlastituPotrosnju(*database(), sifra);
}

} // namespace velto::ledgers
