#pragma once

#include "reports/browser/postednumberchooser.h"

#include <optional>

class QLabel;

namespace velto::stock {

// "Izbor izmjene cijena": the posted price changes of the working
// warehouse and year by number (digits only; Enter or a double click
// opens), the date of the one whose number is typed, "Prihvati" that opens
// it in a window of its own and "Izbriši" that deletes it under its
// guards.
class PostedPriceChangesDialog : public reports::PostedNumberChooser
{
    Q_OBJECT
public:
    explicit PostedPriceChangesDialog(QWidget *parent = nullptr);

    QLabel *const dateLabel;
    QPushButton *const deleteButton;

    // The main menu's "Izmjene cijena" under "Pregledi".
    static void showList();

    void acceptChoice() override;

protected:
    std::optional<kit::PagedList> pagedNumbers() const override;
    // A number that names no change leaves the date shown.
    void showChosenNote() override;

private:
    void deleteChosen();
    // The date of the posted change of the typed number; none when there
    // is no such change.
    std::optional<QString> postedDate() const;
};

} // namespace velto::stock
