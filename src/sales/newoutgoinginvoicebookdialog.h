#pragma once

#include "masterdata/entrydialog.h"

namespace velto::sales {

// "Upis nove knjige IRA": a new book of outgoing invoices with its print
// text and whether its invoices take the goods off stock. Its openers (the
// book list and the sales document window) read their books again after it.
class NewOutgoingInvoiceBookDialog : public masterdata::EntryDialog
{
    Q_OBJECT
public:
    explicit NewOutgoingInvoiceBookDialog(QWidget *parent = nullptr);

    QLineEdit *const nameEdit;
    QLineEdit *const printTextEdit; // "Tekst na ispisu računa :"
    QCheckBox *const takesStockCheck; // SKIDA

protected:
    bool store() override;
};

} // namespace velto::sales
