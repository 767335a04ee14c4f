#pragma once

#include "masterdata/codelistwindow.h"

namespace velto::masterdata {

// "Načini isporuke": the delivery methods. A method that a partner names
// is not deleted; documents keep the name they copied.
class Form157 : public CodeListWindow
{
    Q_OBJECT
public:
    explicit Form157(QWidget *parent = nullptr);

    QLineEdit *const Text1;

    // The menu item "Načini isporuke": the one window of the list.
    static void Sifarnici_nacini_isporuke_Click();

protected:
    void showEntryDialog() override;
};

} // namespace velto::masterdata
