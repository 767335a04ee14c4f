#pragma once

#include "masterdata/entrydialog.h"

namespace velto::stock {

// "Upis nove grupe artikla". Its openers (the group and article windows,
// the new-article dialog, line-entry and report-limit windows) read their
// groups again after it; the new group is not chosen for them.
class Form10 : public masterdata::EntryDialog
{
    Q_OBJECT
public:
    explicit Form10(QWidget *parent = nullptr);

    QLineEdit *const Text2; // name
    QLineEdit *const Text3; // wholesale margin
    QLineEdit *const Text4; // retail margin

protected:
    bool store() override;
};

} // namespace velto::stock
