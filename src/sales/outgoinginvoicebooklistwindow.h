#pragma once

#include "masterdata/codelistwindow.h"

namespace velto::sales {

// "Knjige IRA": the books of outgoing invoices with the text their invoices
// print and whether they take the goods off stock. Books 1 to 3 are never
// deleted, nor a book that documents or payments still name; whether a
// book takes goods off stock is kept while its receipts wait for the day's
// end.
class OutgoingInvoiceBookListWindow : public masterdata::CodeListWindow
{
    Q_OBJECT
public:
    explicit OutgoingInvoiceBookListWindow(QWidget *parent = nullptr);

    QLineEdit *const nameEdit;
    QLineEdit *const printTextEdit; // written on every key
    QCheckBox *const takesStockCheck; // SKIDA

    // The menu item "Knjige IRA": the one window of the list.
    static void open();

protected:
    QVariant showEntryDialog() override;
    std::optional<QString> refusedDeletion() override;
    std::optional<QString> refusedEdit(db::Database &db, const QString &column, const QVariant &value) override;
};

} // namespace velto::sales
