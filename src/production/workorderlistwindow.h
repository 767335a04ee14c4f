#pragma once

#include "production/orderlistwindow.h"

namespace velto::production {

// "Izbor radnog naloga": the posted work orders of the working warehouse
// and year, the chosen one's date and description, "Prihvati" (the work
// order opens for correction in a window of its own and the list closes)
// and "Izbriši" (the work order is cancelled after a question, as if it had
// never been posted).
class WorkOrderListWindow : public OrderListWindow
{
    Q_OBJECT
public:
    explicit WorkOrderListWindow(QWidget *parent = nullptr);

    // "Pregledi" / "Radni nalozi" of the main menu.
    static void showWorkOrders();

    void acceptChoice() override;
};

} // namespace velto::production
