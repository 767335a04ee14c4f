#pragma once

#include "stock/documents/describednumberchooser.h"
#include "stock/notes/stocknotes.h"

namespace velto::stock {

// "Izdatnice" / "Povratnice": the posted issue or return notes of the
// working warehouse and year, the chosen note's date and description, and
// "Prihvati" (the note opens for correction in a window of its own and the
// list closes) and "Izbriši" (the note is deleted after a question, its
// stock effects taken back).
class StockNoteListWindow : public DescribedNumberChooser
{
    Q_OBJECT
public:
    StockNoteListWindow(StockNote kind, QWidget *parent = nullptr);

    // "Pregledi" / "Izdatnice" and "Povratnice" of the main menu.
    static void showIssueNotes();
    static void showReturnNotes();

    void acceptChoice() override;
    void deleteChoice() override;

protected:
    std::optional<kit::PagedList> pagedNumbers() const override;
    std::optional<Described> described(db::Database &db, int broj) override;

private:
    StockNote m_kind;
};

} // namespace velto::stock
