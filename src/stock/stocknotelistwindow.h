#pragma once

#include "stock/postednumberchooser.h"
#include "stock/stocknotes.h"

class QLabel;

namespace velto::stock {

// "Izdatnice" / "Povratnice": the posted issue or return notes of the
// working warehouse and year, the chosen note's date and description, and
// "Prihvati" (the note opens for correction in a window of its own and the
// list closes) and "Izbriši" (the note is deleted after a question, its
// stock effects taken back).
class StockNoteListWindow : public PostedNumberChooser
{
    Q_OBJECT
public:
    StockNoteListWindow(StockNote kind, QWidget *parent = nullptr);

    // "Pregledi" / "Izdatnice" and "Povratnice" of the main menu.
    static void showIssueNotes();
    static void showReturnNotes();

    QLabel *const dateLabel; // Label3
    QLabel *const descriptionLabel; // Label4
    QPushButton *const deleteButton; // Command2 "Izbriši"

    void acceptChoice() override;
    void deleteChoice();

protected:
    QList<int> numbers(db::Database &db) override;
    void showChosenNote() override;

private:
    StockNote m_kind;
};

} // namespace velto::stock
