#pragma once

#include "masterdata/namelist.h"

namespace velto::masterdata {

// "Načini isporuke": the delivery methods. A method that a partner names
// is not deleted; documents keep the name they copied.
class DeliveryMethodListWindow : public NameListWindow
{
    Q_OBJECT
public:
    explicit DeliveryMethodListWindow(QWidget *parent = nullptr);

    // The menu item "Načini isporuke": the one window of the list.
    static void open();
};

} // namespace velto::masterdata
