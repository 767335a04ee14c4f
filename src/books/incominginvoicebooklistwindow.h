#pragma once

#include "masterdata/namelist.h"

namespace velto::books {

// The books of incoming invoices as a list of names.
const masterdata::NameList &knjigeUra();

// "Knjige URA": the books of incoming invoices by name. Books 1 to 5 are
// neither renamed nor deleted, nor is a book that still holds entries.
class IncomingInvoiceBookListWindow : public masterdata::NameListWindow
{
    Q_OBJECT
public:
    explicit IncomingInvoiceBookListWindow(QWidget *parent = nullptr);

    // nameEdit (Text1) is open only for the books added.

    // The menu item "Knjige URA": the one window of the list.
    static void open();

protected:
    QVariant showEntryDialog() override;
    std::optional<QString> refusedDeletion() override;
    std::optional<QString> refusedEdit(db::Database &db, const QString &column, const QVariant &value) override;
    void rowChanged() override;
};

// "Upis nove knjige URA": a new book of incoming invoices by its name;
// Enter in the name goes to "Prihvati".
class NewIncomingInvoiceBookDialog : public masterdata::NewNameDialog
{
    Q_OBJECT
public:
    explicit NewIncomingInvoiceBookDialog(QWidget *parent = nullptr);
};

} // namespace velto::books
