#pragma once

#include "books/partnerpaymentdialog.h"

namespace velto::pos {

class PaymentEntryFields;

// Form104 "Upis uplate kupca": a customer's payment applied to no invoice
// yet, or an opening balance owed or claimed, of the current warehouse and
// the year being posted.
class CustomerPaymentDialog : public books::PartnerPaymentDialog
{
    Q_OBJECT
public:
    explicit CustomerPaymentDialog(QWidget *parent = nullptr);

    PaymentEntryFields &fields() const;
    kit::BoundCombo *const customerCombo; // DBCombo1
};

// Shows the dialog modally.
void upisiUplatuKupca(QWidget *parent);

} // namespace velto::pos
