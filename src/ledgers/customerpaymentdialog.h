#pragma once

#include "ledgers/partnerpaymentdialog.h"

namespace velto::ledgers {

class CustomerPaymentFields;

// Form104 "Upis uplate kupca": a customer's payment applied to no invoice
// yet, or an opening balance owed or claimed, of the current warehouse and
// the year being posted.
class CustomerPaymentDialog : public PartnerPaymentDialog
{
    Q_OBJECT
public:
    explicit CustomerPaymentDialog(QWidget *parent = nullptr);

    CustomerPaymentFields &fields() const;
    kit::BoundCombo *const customerCombo; // DBCombo1
};

// Shows the dialog modally.
void upisiUplatuKupca(QWidget *parent);

} // namespace velto::ledgers
