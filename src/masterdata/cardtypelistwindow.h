#pragma once

#include "masterdata/namelist.h"

namespace velto::masterdata {

// "Tipovi kreditnih kartica": the kinds of payment card. A type that a
// customer payment or a payment of a document still names is not deleted.
class CardTypeListWindow : public NameListWindow
{
    Q_OBJECT
public:
    explicit CardTypeListWindow(QWidget *parent = nullptr);

    // The menu item "Tipovi kartica": the one window of the list.
    static void open();
};

} // namespace velto::masterdata
