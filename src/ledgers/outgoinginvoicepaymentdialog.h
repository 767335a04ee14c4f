#pragma once

#include "ledgers/customerpayments.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace velto::db {
class Database;
}

namespace velto::ledgers {

class CustomerPaymentFields;

// Form92 "Upis naplate računa": one payment of one posted outgoing
// invoice, closing it by the same amount. It proposes what is still owed
// of the invoice (nothing for one paid up) and today's date; "Prihvati"
// records the payment (refused past the invoice's total), carries it into the book of receipts and expenditures
// of an "R-2" firm and closes; a refusal keeps the entry for correction.
class OutgoingInvoicePaymentDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OutgoingInvoicePaymentDialog(const KljucRacuna &racun, QWidget *parent = nullptr);
    ~OutgoingInvoicePaymentDialog() override;

    CustomerPaymentFields &fields() const { return *m_fields; }
    QPushButton *const acceptButton; // Command1
    QPushButton *const cancelButton; // Command2

private:
    void prihvati();

    const KljucRacuna m_racun;
    std::unique_ptr<db::Database> m_db;
    CustomerPaymentFields *m_fields;
};

// Opens the dialog for the invoice and waits; whether a payment was
// recorded.
bool upisiNaplatuRacuna(QWidget *parent, const KljucRacuna &racun);

} // namespace velto::ledgers
