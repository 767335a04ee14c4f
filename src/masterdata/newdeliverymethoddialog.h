#pragma once

#include "masterdata/entrydialog.h"

namespace velto::db {
class Database;
}

namespace velto::masterdata {

// Adds a delivery method of this name, exactly as typed; returns its code.
int upisiNacinIsporuke(db::Database &db, const QString &naziv);

// "Upis novog načina isporuke". Its openers (the delivery-method list, the
// partner list and the new-partner dialog) read their rows again after it.
class NewDeliveryMethodDialog : public EntryDialog
{
    Q_OBJECT
public:
    explicit NewDeliveryMethodDialog(QWidget *parent = nullptr);

    QLineEdit *const nameEdit;

protected:
    bool store() override;
};

} // namespace velto::masterdata
