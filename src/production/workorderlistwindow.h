#pragma once

#include "stock/documents/describednumberchooser.h"

namespace velto::production {

// "Izbor radnog naloga": the posted work orders of the working warehouse
// and year, the chosen one's date and description, and "Prihvati" (the
// work order opens for correction in a window of its own and the list
// closes).
class WorkOrderListWindow : public stock::DescribedNumberView
{
    Q_OBJECT
public:
    explicit WorkOrderListWindow(QWidget *parent = nullptr);

    // "Pregledi" / "Radni nalozi" of the main menu.
    static void showWorkOrders();

    void acceptChoice() override;

protected:
    QList<int> numbers(db::Database &db) override;
    std::optional<Described> described(db::Database &db, int broj) override;
};

} // namespace velto::production
