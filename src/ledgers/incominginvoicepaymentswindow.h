#pragma once

#include "ledgers/incominginvoicepaymentsbase.h"

class QSqlQueryModel;

namespace velto::db {
class SelectedTableRows;
}

namespace velto::kit {
class BoundCombo;
}

namespace velto::ledgers {

// "Plaćanja ulaznih računa": the entries of every year of the chosen book
// with their totals, sorted by a column's header, and the payments of the
// current entry. "Upis" pays the entry in its payment dialog; the Delete
// key deletes a payment with the supplier payment made for it alone,
// "Brisanje" the payment alone; "Virmani" asks a range of the book's
// entries and payment dates and shows their payment orders.
class IncomingInvoicePaymentsWindow : public IncomingInvoicePaymentsBase
{
    Q_OBJECT
public:
    explicit IncomingInvoicePaymentsWindow(QWidget *parent = nullptr);
    ~IncomingInvoicePaymentsWindow() override;

    // The menu item "Upis plaćanja ulaznih računa": the one window, on
    // book 1 in year and entry order however it was left.
    static void open();

    // The books read again; book 1 in year and entry order.
    void start();

    kit::BoundCombo *const bookCombo; // DBCombo1
    QPushButton *const printButton; // Command3 "Virmani"

protected:
    Payments paymentsOfInvoice() const override;
    void enterPayment() override;
    void deletePayment(int sifra, bool asked) override;

private:
    int ura() const;
    void bindBook();
    void sortBy(int column);
    void printOrders();

    QSqlQueryModel *const m_books;
    db::SelectedTableRows *m_rows = nullptr;
};

} // namespace velto::ledgers
