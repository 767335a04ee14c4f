#pragma once

#include "masterdata/entrydialog.h"

namespace velto::masterdata {

class TipOporezivanjaOkvir;

// "Upis novog uvjeta prodaje". Its openers (the sales-condition list, the
// sales document window and its line dialogs, reservations and the till)
// read their conditions again after it.
class NewSalesConditionDialog : public EntryDialog
{
    Q_OBJECT
public:
    explicit NewSalesConditionDialog(QWidget *parent = nullptr);

    QLineEdit *const nameEdit; // name
    TipOporezivanjaOkvir *const taxationFrame;
    QLineEdit *const firstInvoiceNumberEdit; // starting number of the invoices
    QCheckBox *const ownNumberingCheck; // own numbering

protected:
    bool store() override;

private:
};

} // namespace velto::masterdata
