#pragma once

#include "masterdata/entrydialog.h"

namespace velto::stock {

// "Upis nove grupe artikla". Its openers (the group and article windows,
// the new-article dialog, line-entry and report-limit windows) read their
// groups again after it; the new group is not chosen for them.
class NewArticleGroupDialog : public masterdata::EntryDialog
{
    Q_OBJECT
public:
    explicit NewArticleGroupDialog(QWidget *parent = nullptr);

    QLineEdit *const nameEdit;
    QLineEdit *const wholesaleMarginEdit;
    QLineEdit *const retailMarginEdit;

protected:
    bool store() override;
};

} // namespace velto::stock
