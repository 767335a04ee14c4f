#pragma once

#include "production/orderlistwindow.h"

namespace velto::production {

// "Izbor radnog naloga dorada": the posted rework orders of the working
// warehouse and year, the chosen one's date and description, "Prihvati"
// (the order opens for correction in a window of its own and the list
// closes) and "Izbriši" (the order is reversed after a question, as if it
// had never been posted).
class ReworkOrderListWindow : public OrderListWindow
{
    Q_OBJECT
public:
    explicit ReworkOrderListWindow(QWidget *parent = nullptr);

    // "Pregledi" / "Radni nalozi dorada" of the main menu.
    static void showReworkOrders();

    void acceptChoice() override;
};

} // namespace velto::production
