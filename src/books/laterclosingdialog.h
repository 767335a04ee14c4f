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
} // namespace velto::kit

namespace velto::books {

// Form124 "Naknadno zatvaranje ulaznih računa": closes an entry of the
// chosen supplier, of any book and year, later by a part of one of the
// supplier's earlier payments. The two lists show what each payment closed
// and what each entry still owes; the current rows of both are closed by
// the amount typed.
class LaterClosingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LaterClosingDialog(QWidget *parent = nullptr);
    ~LaterClosingDialog() override;

    kit::BoundCombo *const supplierCombo; // DBCombo1
    kit::BoundGrid *const paymentGrid; // DBGrid1
    kit::BoundGrid *const invoiceGrid; // DBGrid2
    QLineEdit *const amountEdit; // Text2
    QPushButton *const acceptButton; // Command1
    QPushButton *const cancelButton; // Command2

private:
    void showLists();
    void prihvati();

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *m_partners;
    QSqlQueryModel *m_payments;
    QSqlQueryModel *m_invoices;
};

// Shows the dialog modally.
void naknadnoZatvoriUlazneRacune(QWidget *parent);

} // namespace velto::books
