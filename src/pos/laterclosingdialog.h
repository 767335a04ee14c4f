#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
class BoundGrid;
}

namespace velto::pos {

// Form106 "Naknadno zatvaranje izlaznih računa": closes one of a
// customer's invoices of the chosen book, wholly or in part, from one of
// the customer's earlier payments (ZatvoriRacunUplatom). The payments show
// what their closings took, the invoices what is still owed; each closing
// reads both again and leaves the dialog ready for the next.
class LaterClosingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LaterClosingDialog(QWidget *parent = nullptr);
    ~LaterClosingDialog() override;

    kit::BoundCombo *const customerCombo; // DBCombo1
    kit::BoundCombo *const bookCombo; // DBCombo2
    kit::BoundGrid *const paymentGrid; // DBGrid1
    kit::BoundGrid *const invoiceGrid; // DBGrid2
    QLineEdit *const amountEdit; // Text2
    QPushButton *const acceptButton; // Command1
    QPushButton *const cancelButton; // Command2

private:
    void readLists();
    void prihvati();
    void clearAmount();

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const m_customers;
    QSqlQueryModel *const m_books;
    QSqlQueryModel *const m_payments;
    QSqlQueryModel *const m_invoices;
};

// Shows the dialog modally.
void naknadnoZatvoriRacun(QWidget *parent);

} // namespace velto::pos
