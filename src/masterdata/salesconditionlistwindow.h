#pragma once

#include "masterdata/codelistwindow.h"

namespace velto::masterdata {

class TipOporezivanjaOkvir;

// "Uvjeti prodaje": the sales conditions with their tax treatment and the
// numbering of their invoices. The built-in conditions 1 to 7 keep their
// name and treatment and cannot be deleted; their starting number, and for
// all but the retail condition their own numbering, can be changed.
class SalesConditionListWindow : public CodeListWindow
{
    Q_OBJECT
public:
    explicit SalesConditionListWindow(QWidget *parent = nullptr);

    QLineEdit *const nameEdit; // name
    TipOporezivanjaOkvir *const taxationFrame;
    QLineEdit *const firstInvoiceNumberEdit; // starting number of the invoices
    QCheckBox *const ownNumberingCheck; // own numbering

    // The menu item "Uvjeti prodaje": the one window of the list.
    static void open();

protected:
    QVariant showEntryDialog() override;
    void rowChanged() override;
    std::optional<QString> refusedDeletion() override;
};

} // namespace velto::masterdata
