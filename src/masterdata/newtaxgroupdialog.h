#pragma once

#include "masterdata/entrydialog.h"

namespace velto::masterdata {

// "Upis nove grupe poreza". Its openers (the tax-group list, and the
// article and service windows) read their groups again after it.
class NewTaxGroupDialog : public EntryDialog
{
    Q_OBJECT
public:
    explicit NewTaxGroupDialog(QWidget *parent = nullptr);

    QLineEdit *const nameEdit; // name
    QLineEdit *const rateEdit; // rate

protected:
    bool store() override;
};

} // namespace velto::masterdata
