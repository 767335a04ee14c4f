#pragma once

#include "reports/browser/postednumberchooser.h"

class QLabel;

namespace velto::sales {

// "Izbor rezervacije": the posted reservations of the working warehouse
// and year by number, the chosen one's date, customer and sales
// condition, "Prihvati" (the reservation opens for correction in a window
// of its own and the list closes) and "Izbriši" (the reservation is
// deleted after a question and its quantities are no longer reserved).
class ReservationListWindow : public reports::PostedNumberChooser
{
    Q_OBJECT
public:
    explicit ReservationListWindow(QWidget *parent = nullptr);

    QLabel *const dateLabel; // Label3
    QLabel *const customerLabel; // Label4
    QLabel *const conditionLabel; // Label6
    QPushButton *const deleteButton; // Command2 "Izbriši"

    // "Pregledi" / "Rezervacije" of the main menu, modal.
    static void showList();

    void acceptChoice() override;

protected:
    std::optional<kit::PagedList> pagedNumbers() const override;
    // A number that names no reservation leaves the labels as they were.
    void showChosenNote() override;

private:
    void deleteChoice();
};

} // namespace velto::sales
