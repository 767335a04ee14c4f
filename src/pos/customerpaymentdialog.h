#pragma once

#include <QDialog>

#include <memory>

class QComboBox;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
}

namespace velto::pos {

class PaymentEntryFields;

// Form104 "Upis uplate kupca": a customer's payment applied to no invoice
// yet, or an opening balance owed or claimed, of the current warehouse and
// the year being posted. It stays open for the next entry, the customer
// cleared and the amount 0.
class CustomerPaymentDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CustomerPaymentDialog(QWidget *parent = nullptr);
    ~CustomerPaymentDialog() override;

    PaymentEntryFields &fields() const { return *m_fields; }
    kit::BoundCombo *const customerCombo; // DBCombo1
    QComboBox *const entryKindCombo; // Combo2
    QPushButton *const acceptButton; // Command1
    QPushButton *const cancelButton; // Command2

private:
    void prihvati();

    std::unique_ptr<db::Database> m_db;
    PaymentEntryFields *m_fields;
    QSqlQueryModel *m_customers;
};

// Shows the dialog modally.
void upisiUplatuKupca(QWidget *parent);

} // namespace velto::pos
