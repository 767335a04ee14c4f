#pragma once

#include "masterdata/entrydialog.h"

namespace velto::masterdata {

// "Upis nove grupe poreza". Its openers (the tax-group list, and the
// article and service windows) read their groups again after it.
class Form28 : public EntryDialog
{
    Q_OBJECT
public:
    explicit Form28(QWidget *parent = nullptr);

    QLineEdit *const Text1; // name
    QLineEdit *const Text2; // rate

protected:
    bool store() override;
};

} // namespace velto::masterdata
