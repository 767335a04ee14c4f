#pragma once

#include "ledgers/customerpayments.h"
#include "ledgers/invoicechoice.h"

#include <QDialog>

#include <memory>

class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::ledgers {

class CustomerPaymentFields;

// Form103 "Upis uplate i zatvaranje izlaznog računa": a customer's payment
// closing one invoice in the same step. The invoice is chosen among all
// invoices or, once a customer is chosen, among the customer's open ones in
// the chosen book; it brings its customer and what is still owed. Each
// accepted payment leaves the dialog open for the next, its customer and
// invoice cleared.
class CustomerClosingPaymentDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CustomerClosingPaymentDialog(QWidget *parent = nullptr);
    ~CustomerClosingPaymentDialog() override;

    CustomerPaymentFields &fields() const { return *m_fields; }
    kit::BoundCombo *const customerCombo; // DBCombo1
    kit::BoundCombo *const invoiceCombo; // DBCombo2
    kit::BoundCombo *const bookCombo; // DBCombo3
    QPushButton *const acceptButton; // Command1
    QPushButton *const cancelButton; // Command2

private:
    void readCustomers();
    void showInvoices(const QList<RacunZaUplatu> &racuni);
    void showOpenInvoices();
    void invoiceChosen();
    void prihvati();

    std::unique_ptr<db::Database> m_db;
    CustomerPaymentFields *m_fields;
    QSqlQueryModel *m_customers;
    QSqlQueryModel *m_books;
    InvoiceChoice<RacunZaUplatu> m_invoices;
    // While the invoice list is filled or an invoice sets its customer,
    // neither choice acts on the other.
    bool m_settling = false;
};

// Shows the dialog modally.
void upisiUplatuIZatvaranjeRacuna(QWidget *parent);

} // namespace velto::ledgers
