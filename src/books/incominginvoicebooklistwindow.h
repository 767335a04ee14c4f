#pragma once

#include "masterdata/codelistwindow.h"
#include "masterdata/entrydialog.h"

namespace velto::books {

// "Knjige URA": the books of incoming invoices by name. Books 1 to 5 are
// neither renamed nor deleted, nor is a book that still holds entries.
class IncomingInvoiceBookListWindow : public masterdata::CodeListWindow
{
    Q_OBJECT
public:
    explicit IncomingInvoiceBookListWindow(QWidget *parent = nullptr);

    QLineEdit *const nameEdit; // Text1, open only for the books added

    // The menu item "Knjige URA": the one window of the list.
    static void open();

protected:
    QVariant showEntryDialog() override;
    std::optional<QString> refusedDeletion() override;
    std::optional<QString> refusedEdit(db::Database &db, const QString &column, const QVariant &value) override;
    void rowChanged() override;
};

// "Upis nove knjige URA": a new book of incoming invoices by its name.
class NewIncomingInvoiceBookDialog : public masterdata::EntryDialog
{
    Q_OBJECT
public:
    explicit NewIncomingInvoiceBookDialog(QWidget *parent = nullptr);

    QLineEdit *const nameEdit;

protected:
    bool store() override;
};

} // namespace velto::books
