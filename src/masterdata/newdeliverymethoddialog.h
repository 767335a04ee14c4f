#pragma once

#include "masterdata/namelist.h"

namespace velto::masterdata {

// The delivery methods as a list of names.
const NameList &naciniIsporuke();

// Adds a delivery method of this name, exactly as typed; returns its code.
int upisiNacinIsporuke(db::Database &db, const QString &naziv);

// "Upis novog načina isporuke". Its openers (the delivery-method list, the
// partner list and the new-partner dialog) read their rows again after it.
class NewDeliveryMethodDialog : public NewNameDialog
{
    Q_OBJECT
public:
    explicit NewDeliveryMethodDialog(QWidget *parent = nullptr);
};

} // namespace velto::masterdata
