#pragma once

#include "reports/browser/postednumberchooser.h"

#include <functional>

class QLabel;

namespace velto::sales {

// "Izbor specifikacije": the posted specifikacije of the working warehouse
// and year by number, cancelled ones too, the chosen one's date and
// invoice; "Prihvati" opens it for correction, "Storno" cancels it on a
// typed date and "Izbriši" deletes it as if it had never been posted,
// the last two only for one that is not cancelled. Modal over the main
// window; it closes when another window takes the activation.
class ItemisationListWindow : public reports::PostedNumberChooser
{
    Q_OBJECT
public:
    explicit ItemisationListWindow(QWidget *parent = nullptr);

    // "Pregledi" / "Specifikacije" of the main menu.
    static void showList();

    QLabel *const dateLabel; // Label3
    QLabel *const invoiceLabel; // Label4
    QPushButton *const cancelButton; // Command2 "Storno"
    QPushButton *const deleteButton; // Command3 "Izbriši"

    // "Prihvati": the specifikacija opens for correction and the list
    // closes; a number with none is told and the list stays.
    void acceptChoice() override;
    // "Storno" after the question and the date; the list stays open.
    void cancelChoice();
    // "Izbriši" after the question; the list stays open.
    void deleteChoice();

protected:
    std::optional<kit::PagedList> pagedNumbers() const override;
    void showChosenNote() override;

private:
    // The change in its own connection; a refusal told, a failure told as
    // rolled back. After it the numbers are read again, the number left as
    // typed and the labels emptied: nothing is shown as chosen.
    void change(const std::function<void(db::Database &)> &work);
};

} // namespace velto::sales
