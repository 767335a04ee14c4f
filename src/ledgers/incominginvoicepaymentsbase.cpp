/*
 * Keeps two grids in step: when another row of the invoice grid becomes current, readPayments asks
 * the derived window for a table, a condition and its values, and fills the payment grid from
 * them. Entering and deleting are handed to the derived window's virtual methods, and the payments
 * are read again afterwards. The derived window has to supply the invoices through showInvoices,
 * since nothing here calls it. When the database could not be opened m_db stays null, and
 * readPayments and both buttons return at once.
 */
#include "ledgers/incominginvoicepaymentsbase.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/boundcolumns.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "state/programstate.h"

#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::ledgers {

IncomingInvoicePaymentsBase::IncomingInvoicePaymentsBase(QWidget *parent)
    : QWidget(parent)
    , invoiceGrid(new kit::BoundGrid(this))
    , paymentGrid(new kit::BoundGrid(this))
    , deleteButton(kit::button(this, "Command2", "Brisanje", "Kliknite ovdje za brisanje izabranog plaćanja"))
    , newButton(kit::button(this, "Command1", "Upis", "Kliknite ovdje za upis plaćanja izabranog računa"))
    , m_payments(new QSqlQueryModel(this))
{
    invoiceGrid->setObjectName(QStringLiteral("DBGrid1"));
    invoiceGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    invoiceGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    paymentGrid->setObjectName(QStringLiteral("DBGrid2"));
    paymentGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    paymentGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    paymentGrid->setColumns({ kit::dateColumn("Datum", "Datum"), kit::amountColumn("Iznos", "Iznos"),
        kit::textColumn("Vrsta plaćanja", "Vrsta plaćanja"), kit::textColumn("Dokument", "Dokument"),
        kit::nameColumn("Svrha doznake", "Svrha doznake") });
    paymentGrid->setModel(m_payments);
    kit::deleteKeyRuns(paymentGrid, [this] { deleteCurrentPayment(true); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { deleteCurrentPayment(false); });
    connect(newButton, &QPushButton::clicked, this, [this] {
        if (!m_db)
            return;
        // enterPayment may throw, for instance when no invoice is current; the error is shown here
        // because a Qt slot must not let an exception out.
        try {
            enterPayment();
            readPayments();
        } catch (const Error &e) {
            kit::showError(this, e);
        }
    });
    // Opened last, so that the grids and buttons already exist when a failure is shown.
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

// m_payments is a child object, which QObject would destroy only after the member m_db was gone.
IncomingInvoicePaymentsBase::~IncomingInvoicePaymentsBase()
{
    // The rows go before the connection they were read on.
    m_payments->clear();
}

void IncomingInvoicePaymentsBase::showInvoices(QAbstractItemModel *rows)
{
    // A new model brings a new selection model, so the connection is made anew; for the same model
    // it still stands, and a second one would read the payments twice for each move.
    if (invoiceGrid->model() != rows) {
        invoiceGrid->setModel(rows);
        connect(invoiceGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &IncomingInvoicePaymentsBase::readPayments);
    }
    if (rows->rowCount() > 0)
        invoiceGrid->setCurrentIndex(rows->index(0, invoiceGrid->currentIndex().isValid()
                ? invoiceGrid->currentIndex().column()
                : kit::columnNamed(rows, QStringLiteral("Broj"))));
    // An empty list makes no row current, so no signal can be relied on; this call then clears the
    // payments of the former invoice.
    readPayments();
}

QVariant IncomingInvoicePaymentsBase::invoiceValue(const QString &column) const
{
    const QModelIndex current = invoiceGrid->currentIndex();
    if (!current.isValid())
        throw Error(QStringLiteral("Nije izabran ulazni račun."));
    const QAbstractItemModel *rows = invoiceGrid->model();
    return rows->index(current.row(), kit::columnNamed(rows, column)).data(Qt::EditRole);
}

void IncomingInvoicePaymentsBase::readPayments()
{
    if (!m_db)
        return;
    kit::BusyCursor busy;
    try {
        if (invoiceGrid->currentIndex().isValid()) {
            const Payments payments = paymentsOfInvoice();
            // Sifra must stay the first column: deleteCurrentPayment takes the key from column 0,
            // while the grid has no column for it. The condition goes in as text, but its values
            // are bound to the ? marks in their order.
            const QString sql = QStringLiteral("SELECT Sifra, Datum, Iznos, Tip AS \"Vrsta plaćanja\", "
                                               "\"Opis dokumenta\" AS Dokument, \"Svrha doznake\" FROM %1 "
                                               "WHERE %2 ORDER BY Datum, Sifra")
                                    .arg(payments.table, payments.where);
            kit::showRows(m_payments, m_db->select(sql, payments.values), sql);
            // As the invoices, the payments read stand on their first.
            if (m_payments->rowCount() > 0)
                paymentGrid->setCurrentIndex(m_payments->index(0, 1));
        } else
            m_payments->clear();
    } catch (const Error &) {
        // The payments stay as they were read; the next move reads them again.
    }
}

void IncomingInvoicePaymentsBase::deleteCurrentPayment(bool asked)
{
    if (!m_db)
        return;
    const QModelIndex current = paymentGrid->currentIndex();
    if (!current.isValid()) {
        if (!asked)
            kit::inform(this, QStringLiteral("Nema označene stavke plaćanja za brisanje."));
        return;
    }
    if (asked && !kit::ask(this, QStringLiteral("Želite li izbrisati plaćanje ?")))
        return;
    try {
        kit::BusyCursor busy;
        deletePayment(m_payments->index(current.row(), 0).data().toInt(), asked);
    } catch (const Error &e) {
        kit::showError(this, e);
    }
    // Read again after a failed deletion too, so that the grid shows what the table now holds.
    readPayments();
}

} // namespace velto::ledgers
