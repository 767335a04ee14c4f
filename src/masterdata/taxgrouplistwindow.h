#pragma once

#include "masterdata/codelistwindow.h"

namespace velto::masterdata {

// "Grupe poreza": the tax groups. A group's rate can be changed only while
// none of its articles has moved on stock; its name always. A group that
// articles or services still name is not deleted, "PDV" and "Neoporezivo"
// alike; any other is.
class TaxGroupListWindow : public CodeListWindow
{
    Q_OBJECT
public:
    explicit TaxGroupListWindow(QWidget *parent = nullptr);

    QLineEdit *const nameEdit; // name
    QLineEdit *const rateEdit; // rate

    // The menu item "Grupe poreza": the one window of the list.
    static void open();

protected:
    QVariant showEntryDialog() override;
    void rowChanged() override;
};

} // namespace velto::masterdata
