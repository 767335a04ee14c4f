#pragma once

#include "masterdata/codelistwindow.h"

namespace velto::masterdata {

// "Tipovi kreditnih kartica": the kinds of payment card. A type that a
// customer payment or a payment of a document still names is not deleted.
class CardTypeListWindow : public CodeListWindow
{
    Q_OBJECT
public:
    explicit CardTypeListWindow(QWidget *parent = nullptr);

    QLineEdit *const nameEdit;

    // The menu item "Tipovi kartica": the one window of the list.
    static void open();

protected:
    QVariant showEntryDialog() override;
};

} // namespace velto::masterdata
