#pragma once

#include "masterdata/entrydialog.h"

namespace velto::masterdata {

// "Upis nove valute". Its openers (the currency list, the article windows
// and the receiving note) read their currencies again after it.
class Form133 : public EntryDialog
{
    Q_OBJECT
public:
    explicit Form133(QWidget *parent = nullptr);

    QLineEdit *const Text1;

protected:
    bool store() override;
};

} // namespace velto::masterdata
