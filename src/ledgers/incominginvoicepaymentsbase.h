#pragma once

#include <QVariantList>
#include <QWidget>

#include <memory>

class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundGrid;
}

namespace velto::ledgers {

// What the windows of the payments of incoming invoices share: the
// invoices in one grid, the payments of the current one beside them, read
// again whenever another invoice becomes current; the first of each list
// read is its current row. "Upis" enters a payment
// of the current invoice and reads its payments again; "Brisanje" deletes
// the current payment at once, the Delete key in the payments after
// "Želite li izbrisati plaćanje ?". A failure is told.
class IncomingInvoicePaymentsBase : public QWidget
{
    Q_OBJECT
public:
    ~IncomingInvoicePaymentsBase() override;

    kit::BoundGrid *const invoiceGrid; // DBGrid1
    kit::BoundGrid *const paymentGrid; // DBGrid2
    QPushButton *const deleteButton; // Command2 "Brisanje"
    QPushButton *const newButton; // Command1 "Upis"

protected:
    // The company is opened here; a failure is told and leaves the window
    // empty.
    explicit IncomingInvoicePaymentsBase(QWidget *parent);

    db::Database *database() const { return m_db.get(); }

    // The invoices now in the grid (a model of rows already read, or the
    // same one read again): the first becomes current with its payments.
    void showInvoices(QAbstractItemModel *rows);
    // A column of the current invoice; velto::Error when there is none.
    QVariant invoiceValue(const QString &column) const;
    void readPayments();

    // Where the payments of the current invoice are kept (PLACANJA or
    // PLACANJA_VP, whose payment columns are alike) and the condition that
    // picks them.
    struct Payments
    {
        QString table;
        QString where;
        QVariantList values;
    };
    virtual Payments paymentsOfInvoice() const = 0;
    // A payment of the current invoice, entered in its dialog.
    virtual void enterPayment() = 0;
    // Deletes the payment, asked or at once by "Brisanje".
    virtual void deletePayment(int sifra, bool asked) = 0;

private:
    void deleteCurrentPayment(bool asked);

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const m_payments;
};

} // namespace velto::ledgers
