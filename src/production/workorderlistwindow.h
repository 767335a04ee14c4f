#pragma once

#include "stock/documents/describednumberchooser.h"

namespace velto::production {

// "Izbor radnog naloga": the posted work orders of the working warehouse
// and year, the chosen one's date and description, "Prihvati" (the work
// order opens for correction in a window of its own and the list closes)
// and "Izbriši" (the work order is cancelled after a question, as if it had
// never been posted).
class WorkOrderListWindow : public stock::DescribedNumberChooser
{
    Q_OBJECT
public:
    explicit WorkOrderListWindow(QWidget *parent = nullptr);

    // "Pregledi" / "Radni nalozi" of the main menu.
    static void showWorkOrders();

    void acceptChoice() override;
    void deleteChoice() override;

protected:
    std::optional<kit::PagedList> pagedNumbers() const override;
    std::optional<Described> described(db::Database &db, int broj) override;
};

} // namespace velto::production
