#pragma once

#include "reports/browser/postednumberchooser.h"

class QLabel;

namespace velto::admin {

// "Izbor dopisa": the saved letters of the working warehouse and year by
// number, the chosen one's date and partner; "Prihvati" opens it for
// correction, "Izbriši" deletes it after a question and "Tablično" shows
// every letter in the document browser. Modal over the main window; it
// closes when another window takes the activation.
class LetterListWindow : public reports::PostedNumberChooser
{
    Q_OBJECT
public:
    explicit LetterListWindow(QWidget *parent = nullptr);

    // "Pregledi" / "Dopisi" of the main menu.
    static void showList();

    QLabel *const dateLabel; // Label3
    QLabel *const partnerLabel; // Label4
    QPushButton *const tableButton; // Command4 "Tablično"
    QPushButton *const deleteButton; // Command2 "Izbriši"
    QPushButton *const circularButton; // Command3 "Cirkular"

    void acceptChoice() override;
    void deleteChoice();
    void showTable();
    // The letter's text to the partners chosen in "Izbor partnera", each
    // on a page of its own, in a new preview; a cancelled choice prints
    // nothing.
    void sendCircular();

protected:
    std::optional<kit::PagedList> pagedNumbers() const override;
    void showChosenNote() override;
};

} // namespace velto::admin
