#pragma once

#include "masterdata/entrydialog.h"

namespace velto::masterdata {

// "Upis nove valute". Its openers (the currency list, the article windows
// and the receiving note) read their currencies again after it.
class NewCurrencyDialog : public EntryDialog
{
    Q_OBJECT
public:
    explicit NewCurrencyDialog(QWidget *parent = nullptr);

    QLineEdit *const nameEdit;

protected:
    bool store() override;
};

} // namespace velto::masterdata
