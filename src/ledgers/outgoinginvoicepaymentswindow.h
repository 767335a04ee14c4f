#pragma once

#include "ledgers/customerpayments.h"

#include <QWidget>

#include <memory>
#include <optional>

class QAbstractItemModel;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
class BoundGrid;
class PagedRows;
}

namespace velto::ledgers {

// Form91 "Naplata izlaznih računa": the invoices of one book of outgoing
// invoices with their totals (a page at a time in their first order, all
// at once in the order of a header clicked) and, beside them, the closings
// of the current one. "Upis" pays it through Form92; "Brisanje" removes the
// current closing, the Delete key in the closings the closing with its
// payment when the payment was made for it alone (after a question); a
// double-click opens the invoice for correction; "Virmani" and
// "Uplatnice" print payment orders and slips for a range of invoices.
class OutgoingInvoicePaymentsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit OutgoingInvoicePaymentsWindow(QWidget *parent = nullptr);
    ~OutgoingInvoicePaymentsWindow() override;

    // The menu item "Upis plaćanja izlaznih računa": the one window, on
    // book 1 and its first invoice however it was left.
    static void open();
    void start();

    kit::BoundCombo *const bookCombo; // DBCombo1
    kit::BoundGrid *const invoiceGrid; // DBGrid1
    kit::BoundGrid *const closingGrid; // DBGrid2
    QPushButton *const payButton; // Command1
    QPushButton *const removeButton; // Command2
    QPushButton *const ordersButton; // Command3
    QPushButton *const slipsButton; // Command4

private:
    void readInvoices(const QString &order = {});
    // Puts the rows read in the grid, the closings following its current row.
    void showInvoices(QAbstractItemModel *rows);
    void sortBy(int column);
    void readClosings();
    std::optional<KljucRacuna> currentInvoice() const;
    KljucRacuna chosenInvoice() const;
    void pay();
    void removeClosing(bool withPayment);
    void openForCorrection();
    void printOrders();
    void printSlips();

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const m_books;
    kit::PagedRows *const m_invoicePages;
    QSqlQueryModel *const m_invoices;
    QSqlQueryModel *const m_closings;
};

} // namespace velto::ledgers
