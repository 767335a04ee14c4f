#pragma once

#include "ledgers/partnerpaymentdialog.h"

namespace velto::ledgers {

// Form122 "Upis uplate dobavljaču": a payment to a supplier applied to no
// entry yet, or a supplier's opening balance owed or claimed, of the year
// being posted.
class SupplierPaymentDialog : public PartnerPaymentDialog
{
    Q_OBJECT
public:
    explicit SupplierPaymentDialog(QWidget *parent = nullptr);
};

// Shows the dialog modally.
void upisiUplatuDobavljacu(QWidget *parent);

} // namespace velto::ledgers
