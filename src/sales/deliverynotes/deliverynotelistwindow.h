#pragma once

#include "reports/browser/postednumberchooser.h"

class QLabel;

namespace velto::sales {

// "Otpremnice": the posted delivery notes of the working warehouse and
// year by number, the chosen one's date and customer, and what can be done
// with it: opened for correction, deleted as if never posted, shown with
// the others as a table; "Računi" turns the open notes into invoices.
// Modal over the main window; it closes when another window takes the
// activation.
class DeliveryNoteListWindow : public reports::PostedNumberChooser
{
    Q_OBJECT
public:
    explicit DeliveryNoteListWindow(QWidget *parent = nullptr);

    // "Pregledi" / "Otpremnice" of the main menu.
    static void showList();

    QLabel *const dateLabel; // Label3
    QLabel *const customerLabel; // Label4
    QPushButton *const deleteButton; // Command2 "Izbriši"
    QPushButton *const invoicesButton; // Command3 "Računi"
    QPushButton *const tableButton; // Command4 "Tablično"

    // "Prihvati": the list closes and the note opens for correction.
    void acceptChoice() override;
    // "Izbriši", after the question; the list is read again and stays open.
    void deleteChoice();
    // "Računi": the list closes and the invoicing dialog opens.
    void makeInvoices();
    // "Tablično": the notes in a new document browser; the list closes.
    void showTable();

protected:
    std::optional<kit::PagedList> pagedNumbers() const override;
    void showChosenNote() override;
};

} // namespace velto::sales
