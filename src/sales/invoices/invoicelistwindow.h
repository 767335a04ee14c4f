#pragma once

#include "core/salesdocument.h"
#include "reports/browser/postednumberchooser.h"
#include "sales/invoices/choseninvoice.h"

#include <memory>

class QCheckBox;
class QLabel;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
}

namespace velto::sales {

// "Izbor računa": the posted invoices of the working warehouse and year in
// one book of outgoing invoices by number, or, with " detaljno" ticked,
// the detailed till receipts; the chosen invoice's date, customer and
// sales condition beside the list, and the commands on it. It is modal
// over the main window and closes when another window of the program
// takes the activation.
class InvoiceListWindow : public reports::PostedNumberChooser
{
    Q_OBJECT
public:
    explicit InvoiceListWindow(QWidget *parent = nullptr);
    ~InvoiceListWindow() override;

    // "Pregledi" / "Računi" of the main menu; a user the company does not
    // know is told so and gets no list.
    static void showList();

    kit::BoundCombo *const bookCombo;
    QCheckBox *const detailedCheck;
    QLabel *const dateLabel;
    QLabel *const customerLabel;
    QLabel *const conditionLabel;
    QLabel *const summedLabel;
    QPushButton *const stornoButton;
    QPushButton *const deleteButton;
    QPushButton *const tableButton;

    // The user's right to delete invoices read, and "Izbriši" shown by it;
    // false, once the user was told why, when the user has no row in
    // KORISNICI or the right cannot be read.
    bool readRights();

    // What the cancellation works on, as the window shows it now.
    ChosenInvoice chosenInvoice() const;

    // "Prihvati": the chosen invoice (or till receipt) opens for
    // correction and the list closes.
    void acceptChoice() override;
    // "Izbriši": the chosen invoice deleted, after a question; the list is
    // read again.
    void deleteChoice();
    // "Tablično": the invoices of the book in a new document browser; the
    // list closes.
    void showTable();

public slots:
    // Nothing more to cancel or delete until an invoice is chosen again.
    void disableInvoiceActions();
    // The numbers read again with nothing chosen: the labels empty.
    void refreshList();

protected:
    std::optional<kit::PagedList> pagedNumbers() const override;
    // The labels and the commands' states of the typed number.
    void showChosenNote() override;

private slots:
    void cancelChoice();

private:
    core::SalesDocument listed() const;
    int chosenBook() const;
    // The numbers of the book or mode now chosen, the typed number kept.
    void reloadList();
    void switchMode();
    // Told to the user when it cannot be read.
    std::optional<bool> brisanjeRacuna();

    std::unique_ptr<db::Database> m_db; // the books' rows
    QSqlQueryModel *const m_books;
    bool m_brisanjeRacuna = false;
    bool m_unknownUser = false; // KORISNICI has no row of the logged-on user
    bool m_found = false;
};

} // namespace velto::sales
