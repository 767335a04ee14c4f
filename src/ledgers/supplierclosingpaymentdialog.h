#pragma once

#include "ledgers/invoicechoice.h"
#include "ledgers/supplierpayments.h"

#include <QDialog>

#include <memory>

class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::ledgers {

class PaymentFields;

// Form123 "Upis uplate i zatvaranje ulaznog računa": a payment to a
// supplier closing one of the supplier's open entries, of any book and
// year, in the same step. Choosing the entry proposes what is still owed.
// Each accepted payment leaves the dialog open for the next, its supplier
// and entry cleared.
class SupplierClosingPaymentDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SupplierClosingPaymentDialog(QWidget *parent = nullptr);
    ~SupplierClosingPaymentDialog() override;

    PaymentFields &fields() const { return *m_fields; }
    kit::BoundCombo *const supplierCombo; // dbcombo1
    kit::BoundCombo *const invoiceCombo; // DBCombo2
    QPushButton *const acceptButton; // Command1
    QPushButton *const cancelButton; // Command2

private:
    void showOpenInvoices();
    void invoiceChosen();
    void prihvati();

    std::unique_ptr<db::Database> m_db;
    PaymentFields *m_fields;
    QSqlQueryModel *m_partners;
    InvoiceChoice<UlazniRacunZaPlacanje> m_invoices;
};

// Shows the dialog modally.
void upisiUplatuIZatvaranjeUlaznogRacuna(QWidget *parent);

} // namespace velto::ledgers
