#pragma once

#include "masterdata/codelistwindow.h"

namespace velto::masterdata {

// "Načini isporuke": the delivery methods. A method that a partner names
// is not deleted; documents keep the name they copied.
class DeliveryMethodListWindow : public CodeListWindow
{
    Q_OBJECT
public:
    explicit DeliveryMethodListWindow(QWidget *parent = nullptr);

    QLineEdit *const nameEdit;

    // The menu item "Načini isporuke": the one window of the list.
    static void open();

protected:
    QVariant showEntryDialog() override;
};

} // namespace velto::masterdata
