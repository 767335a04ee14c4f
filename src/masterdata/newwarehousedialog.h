#pragma once

#include "masterdata/entrydialog.h"

namespace velto::masterdata {

// "Upis novog skladišta": adds one warehouse and reloads the main window's
// warehouse list, so that the new warehouse can be chosen at once. Its
// openers refresh their own lists afterwards.
class Form51 : public EntryDialog
{
    Q_OBJECT
public:
    explicit Form51(QWidget *parent = nullptr);

    QLineEdit *const Text2;
    QLineEdit *const Text3;
    QLineEdit *const Text4;
    QCheckBox *const Check1;
    QCheckBox *const Check2;
    QCheckBox *const Check3;
    QCheckBox *const Check4;

protected:
    bool store() override;
};

} // namespace velto::masterdata
