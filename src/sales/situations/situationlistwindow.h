#pragma once

#include "stock/documents/describednumberchooser.h"

namespace velto::sales {

// "Izbor situacije": the situations of the working warehouse and year by
// number, the chosen one's date, partner and description; "Prihvati"
// opens it for correction, "Izbriši" deletes it, "Tablično" shows them
// all in the document browser. Modal; it closes when another window takes
// the activation.
class SituationListWindow : public stock::DescribedNumberChooser
{
    Q_OBJECT
public:
    explicit SituationListWindow(QWidget *parent = nullptr);

    // "Pregledi" / "Situacije" of the main menu.
    static void showList();

    QPushButton *const tableButton; // Command3 "Tablično"

    void acceptChoice() override;
    // After the question; the list is read again and stays open.
    void deleteChoice() override;
    // The list closes and the browser opens.
    void showTable();

protected:
    std::optional<kit::PagedList> pagedNumbers() const override;
    std::optional<Described> described(db::Database &db, int broj) override;
};

} // namespace velto::sales
