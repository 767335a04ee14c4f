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

namespace velto::books {

class PaymentFields;

// Form122 "Upis uplate dobavljaču": a payment to a supplier applied to no
// entry yet, or a supplier's opening balance owed or claimed, of the year
// being posted. It stays open for the next entry, the supplier cleared and
// the amount 0.
class SupplierPaymentDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SupplierPaymentDialog(QWidget *parent = nullptr);
    ~SupplierPaymentDialog() override;

    PaymentFields &fields() const { return *m_fields; }
    kit::BoundCombo *const supplierCombo; // dbcombo1
    QComboBox *const entryKindCombo; // Combo2
    QPushButton *const acceptButton; // Command1
    QPushButton *const cancelButton; // Command2

private:
    void prihvati();

    std::unique_ptr<db::Database> m_db;
    PaymentFields *m_fields;
    QSqlQueryModel *m_partners;
};

// Shows the dialog modally.
void upisiUplatuDobavljacu(QWidget *parent);

} // namespace velto::books
