#pragma once

#include "masterdata/entrydialog.h"

namespace velto::masterdata {

// "Upis novog skladišta": adds one warehouse and reloads the main window's
// warehouse list, so that the new warehouse can be chosen at once. Its
// openers refresh their own lists afterwards.
class NewWarehouseDialog : public EntryDialog
{
    Q_OBJECT
public:
    explicit NewWarehouseDialog(QWidget *parent = nullptr);

    QLineEdit *const nameEdit;
    QLineEdit *const addressEdit;
    QLineEdit *const phoneEdit;
    QCheckBox *const retailCheck;
    QCheckBox *const allInvoicesCheck;
    QCheckBox *const consignmentCheck;
    QCheckBox *const pricesFromArticlesCheck;

protected:
    bool store() override;
};

} // namespace velto::masterdata
