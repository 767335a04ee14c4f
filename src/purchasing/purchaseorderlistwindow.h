#pragma once

#include "reports/browser/postednumberchooser.h"

class QLabel;

namespace velto::purchasing {

// "Izbor narudžbenice": the posted purchase orders of the working warehouse
// and year by number, the chosen one's date, supplier, way of payment and
// use; "Prihvati" opens it for change in a window of its own, "Izbriši"
// deletes it with its lines after a question, and "Nova" starts a new order
// with its lines and supplier.
class PurchaseOrderListWindow : public reports::PostedNumberChooser
{
    Q_OBJECT
public:
    explicit PurchaseOrderListWindow(QWidget *parent = nullptr);

    QLabel *const dateLabel; // Label3
    QLabel *const supplierLabel; // Label4
    QLabel *const useLabel; // Label5
    QLabel *const paymentLabel; // Label6
    QPushButton *const deleteButton; // Command2 "Izbriši"
    QPushButton *const newButton; // Command3 "Nova"

    // "Pregledi" / "Narudžbenice" of the main menu, modal.
    static void showList();

    void acceptChoice() override;

protected:
    std::optional<kit::PagedList> pagedNumbers() const override;
    // A number that names no order leaves the labels as they were.
    void showChosenNote() override;

private:
    void deleteChoice();
    void copyChoice();
    QString notPosted() const;
};

} // namespace velto::purchasing
