#pragma once

#include "reports/browser/postednumberchooser.h"

class QLabel;

namespace velto::stock {

// "Izbor inventure" (Form52): the posted stock-takings of the current
// warehouse and year by number, with the chosen one's date. "Prihvati"
// opens it in a stock-taking window of its own; "Izbriši" deletes it with
// the lots given back.
class PostedStocktakingsWindow : public reports::PostedNumberChooser
{
    Q_OBJECT
public:
    explicit PostedStocktakingsWindow(QWidget *parent = nullptr);

    // "Pregledi" / "Inventure" of the main menu.
    static void showList();

    QLabel *dateLabel;
    QPushButton *deleteButton;

    void acceptChoice() override;
    void deleteChoice();

protected:
    std::optional<kit::PagedList> pagedNumbers() const override;
    // A number without a stock-taking leaves the date shown.
    void showChosenNote() override;
};

} // namespace velto::stock
